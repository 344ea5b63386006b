/*
 * Checks how joining two strings combines their flags: both parts must be empty for an empty
 * result, one invalid part suffices, and the other's text survives.
 */
#include <gtest/gtest.h>

#include "rules/values/TAVString.h"
#include "tests/support/Values.h"

namespace sivrelrules_54_0 {
namespace {

TEST(TAVString, AConcatenationIsEmptyIfBothPartsAreAndInvalidIfEitherIs) {
  EXPECT_EQ(show(TAVString::concat(TAVString::empty(), "")), "'' empty");
  EXPECT_EQ(show(TAVString::concat(TAVString::empty(), "b")), "'b'");
  EXPECT_EQ(show(TAVString::concat(TAVString("a"), TAVString("b"))), "'ab'");
  EXPECT_EQ(show(TAVString::concat(TAVString("a"), TAVString::invalid())), "'a' invalid");
}

}  // namespace
}  // namespace sivrelrules_54_0
