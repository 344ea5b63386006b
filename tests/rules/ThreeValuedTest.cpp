/*
 * Checks the results of & and | on ThreeValued against the rank False, Unknown, True, for all nine
 * pairs.
 */
#include <gmock/gmock.h>

#include "rules/ThreeValued.h"
#include "tests/support/Values.h"

namespace sivrelrules_54_0 {
namespace {

using enum ThreeValued;

TEST(ThreeValued, AndTakesTheLessTrueAndOrTheMoreTrue) {
  const ThreeValued rising[] = {False, Unknown, True};
  for (int a = 0; a < 3; ++a) {
    for (int b = 0; b < 3; ++b) {
      EXPECT_EQ(rising[a] & rising[b], rising[std::min(a, b)]);
      EXPECT_EQ(rising[a] | rising[b], rising[std::max(a, b)]);
    }
  }
  // 3 is none of the three values; both operators must throw, even beside True, which could settle
  // | by itself.
  const auto refused = testing::ThrowsMessage<std::invalid_argument>("Invalid validation result type.");
  EXPECT_THAT([] { return True & ThreeValued{3}; }, refused);
  EXPECT_THAT([] { return True | ThreeValued{3}; }, refused);
}

}  // namespace
}  // namespace sivrelrules_54_0
