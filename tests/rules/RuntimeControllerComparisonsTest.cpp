/*
 * Checks how the controller's static comparisons map values, flags and operators to True, False or
 * Unknown, and when they throw instead.
 */
#include <gmock/gmock.h>

#include "tests/rules/ControllerRun.h"

namespace sivrelrules_54_0::test {
namespace {

using enum Comparison;
using enum ThreeValued;
using Controller = RuntimeController;

TEST(ControllerComparisons, FlagsWeakenDatesAndRanges) {
  const DateTime day = dateTime("2024-01-01");
  // Both operands are the same day, so lessOrEqual holds until a flag weakens it, while less is
  // False whatever the flag.
  const std::pair<ValueFlags, ThreeValued> cases[] = {
      {{}, True}, {{.empty = true}, Unknown}, {{.invalid = true}, False}};
  for (const auto& [flags, expected] : cases) {
    EXPECT_EQ(Controller::compareDates(lessOrEqual, TAVDate(day, flags), TAVDate(day)), expected);
    EXPECT_EQ(Controller::compareDates(less, TAVDate(day, flags), TAVDate(day)), False);
    EXPECT_EQ(Controller::compareRanges(equal, {day, day}, {day, day, flags}), expected);
  }
  // Ranges refuse less even when one of them is invalid.
  EXPECT_THROW(Controller::compareRanges(less, TAVDateRange::invalid(), {}), std::runtime_error);
}

TEST(ControllerComparisons, AFlaggedTextComparesWithNothing) {
  const TAVString x("X");
  const TAVString flagged("Y", {.invalid = true});
  EXPECT_EQ(Controller::compareString(equal, x, "X"), True);
  EXPECT_EQ(Controller::compareString(notEqual, "Y", x), True);
  EXPECT_EQ(Controller::compareString(notEqual, x, flagged), False);
  EXPECT_EQ(Controller::compareString(greater, flagged, "X"), False);
  // The operator is refused between unflagged texts; above, the flag had already settled greater
  // as False.
  EXPECT_THROW(Controller::compareString(greater, x, "X"), std::runtime_error);
}

TEST(ControllerComparisons, Patterns) {
  // The whole text has to match, so ABc fails. An empty text is False both ways, although [A-Z]*
  // would accept it.
  const std::tuple<const char*, ThreeValued, ThreeValued> cases[] = {
      {"ABC", True, False}, {"ABc", False, True}, {"", False, False}};
  for (const auto& [text, matches, fails] : cases) {
    EXPECT_EQ(Controller::matchesPattern(equal, TAVString(text), "[A-Z]*"), matches) << text;
    EXPECT_EQ(Controller::matchesPattern(doesNotMatch, TAVString(text), "[A-Z]*"), fails) << text;
  }
}

}  // namespace
}  // namespace sivrelrules_54_0::test
