/*
 * Runs the comparison functions over tables of operands, operators and expected answers. Numbers
 * answer with a ThreeValued, because their flags can leave a test open, while dates, date ranges
 * and strings answer with a plain bool. The last test pins down which operators each function
 * refuses, and with which exact message.
 */
#include <gmock/gmock.h>

#include "rules/values/Comparison.h"
#include "tests/support/Values.h"

namespace sivrelrules_54_0 {
namespace {

using enum Comparison;
using enum ThreeValued;

// Flags turn a True into Unknown but leave a False alone. 5 > 0 holds, yet becomes Unknown when
// the 0 carries G and may really be larger; 3 G > 3 fails on the stored values and stays False,
// although a larger left side would pass. A flag pointing away from the limit costs nothing: 0 GN
// != -1 is True, since going up from 0 never reaches -1.
TEST(CompareNumbers, FlagsWeakenOnlyATestThatHolds) {
  const struct {
    const char* a;
    // The tolerance operators measure an absolute distance and exclude the limit itself: 100
    // against 110 is not more than 10 apart, 110.01 is.
    Comparison comparison;
    const char* b;
    // An invalid or NaN operand gives False here, even with Comparison{7}, which is refused below
    // for ordinary operands.
    ThreeValued result;
  } cases[] = {
      {"5 G", greater, "3 S", True},
      {"5", greater, "0 GN", Unknown},
      {"3 G", greater, "3", False},
      {"0 GN", greaterOrEqual, "0", True},
      {"0 GSN", greaterOrEqual, "0", Unknown},
      {"3", less, "5 S", Unknown},
      {"3", less, "3", False},
      {"4000 S", lessOrEqual, "4000 G", True},
      {"4000 G", lessOrEqual, "4000", Unknown},
      {"1.50", equal, "1,5", True},
      {"0", equal, "0 S", Unknown},
      {"0", notEqual, "0 GN", False},
      {"0 GN", notEqual, "1", Unknown},
      {"0 GN", notEqual, "-1", True},
      {"100", differsByMoreThan10, "110", False},
      {"100", differsByMoreThan10, "110.01", True},
      {"100", differsByMoreThan5, "95", False},
      {"100 S", differsByMoreThan5, "94", Unknown},
      {"100", differsByMoreThan2, "98", False},
      {"100 G", differsByMoreThan2, "97", True},
      {"1", differsByMoreThan1, "2", False},
      {"1", differsByMoreThan1, "2.5", True},
      {"0 I", Comparison{7}, "1", False},
      {"1", notEqual, "NaN", False},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(compareNumbers(c.comparison, number(c.a), number(c.b)), c.result) << c.a << ", " << c.b;
  }
}

TEST(Compare, WhatIsMissingNeitherEqualsNorDiffers) {
  const DateTime first = dateTime("2024-01-01");
  const DateTime last = dateTime("2024-12-31");
  EXPECT_TRUE(compareDateTimes(less, first, last));
  EXPECT_TRUE(compareDateRanges(equal, {first, last}, {first, last}));
  EXPECT_TRUE(compareDateRanges(notEqual, {first, last}, {first, first}));
  EXPECT_FALSE(compareDateRanges(equal, {first, last}, {first, first}));
  EXPECT_TRUE(compareStrings(notEqual, "x", "X"));
  // Both operators are tried because deriving notEqual by negating equal would turn a missing
  // operand into a difference.
  for (const Comparison comparison : {equal, notEqual}) {
    EXPECT_FALSE(compareDateTimes(comparison, {}, {}) || compareDateTimes(comparison, first, {}));
    EXPECT_FALSE(compareDateRanges(comparison, {first, last}, {first, {}}));
    EXPECT_FALSE(compareStrings(comparison, "", "") || compareStrings(comparison, "x", ""));
  }
  EXPECT_FALSE(compareStrings(greater, "", "x"));
}

TEST(Compare, RefusesAnOperatorThatDoesNotSuitTheOperands) {
  const DateTime day = dateTime("2024-01-01");
  const TAVDateRange range(day, day);
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[] { compareNumbers(Comparison{7}, {}, {}); }, "Unbekannter Vergleichsoperator <7>"},
      {[&] { compareDateTimes(differsByMoreThan10, day, day); }, "Unbekannter Vergleichsoperator <8>\n"},
      {[&] { compareDateRanges(differsByMoreThan5, range, range); }, "Unbekannter Vergleichsoperator <9>\n"},
      {[] { compareDateRanges(differsByMoreThan5, {}, {}); }, "Aufruf eines ToleranzVergleichs mit Date-Ranges"},
      {[&] { compareDateRanges(greater, range, range); },
       "Bei Date-Ranges sind nur die Vergleichsoperatoren '==' und '!=' erlaubt."},
      {[] { compareStrings(lessOrEqual, "a", "b"); },
       "Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt."},
      {[] { compareStrings(differsByMoreThan1, "a", "b"); }, "Aufruf eines ToleranzVergleichs mit Stringparametern"},
      {[] { compareStrings(Comparison{6}, "a", "b"); }, "Unbekannter Vergleichsoperator <6>\n"},
  };
  for (const auto& [compare, text] : cases) {
    // The whole message is compared, so the line break that ends some of the expected texts counts
    // too.
    EXPECT_THAT(compare, testing::ThrowsMessage<std::runtime_error>("Fehlerhafte Codeerzeugung: " + text));
  }
}

}  // namespace
}  // namespace sivrelrules_54_0
