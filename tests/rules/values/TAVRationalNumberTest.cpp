/*
 * Checks arithmetic on numbers whose flags say that the true value may lie above (G) or below (S)
 * the stored one. expectResults() reads two operands from text, applies one operation and compares
 * the printed result, so a wrong flag fails just like a wrong value.
 */
#include <gtest/gtest.h>

#include "rules/values/TAVRationalNumber.h"
#include "tests/support/Values.h"

namespace sivrelrules_54_0 {
namespace {

using Number = TAVRationalNumber;

struct Case {
  const char *x, *y, *result;
};

// Taking a std::function lets standard functors and static members such as Number::max share this
// loop.
void expectResults(const std::function<Number(Number, Number)>& operation, std::initializer_list<Case> cases) {
  for (const Case& c : cases) EXPECT_EQ(show(operation(number(c.x), number(c.y))), c.result) << c.x << ", " << c.y;
}

TEST(TAVRationalNumber, SumsAndDifferencesCarryTheBounds) {
  expectResults(std::plus(),
                {{"0 GN", "5", "5 G"}, {"0 GN", "0 SN", "0 GSN"}, {"1.5", "0 I", "1.5 I"}, {"0 GI", "NaN", "NaN"}});
  // Subtraction turns the second operand's bound round: 5 minus something that may exceed 0 may
  // fall below 5.
  expectResults(std::minus(), {{"5", "0 GN", "5 S"}, {"5 S", "7 S", "-2 GS"}});
}

// An exact 0 as factor removes the bounds, since nothing can move the product. For a quotient it
// matters whether the divisor can cross zero: 1 / (4 G) can only shrink, but 4 S may sink through
// zero, leaving the result open both ways.
TEST(TAVRationalNumber, ANegativeFactorTurnsTheBoundsRound) {
  expectResults(std::multiplies(), {{"100 G", "0.19", "19 G"},
                                    {"-2", "100 G", "-200 S"},
                                    {"100 S", "-2", "-200 G"},
                                    {"0 GSN", "0", "0"},
                                    {"0 GN", "0 GN", "0 GN"},
                                    {"0 S", "0 S", "0 G"},
                                    {"0 G", "0 S", "0 S"}});
  expectResults(std::divides(), {{"1", "4 G", "0.25 S"},
                                 {"1", "4 S", "0.25 GS"},
                                 {"1", "-4 G", "-0.25 GS"},
                                 {"1 G", "-4", "-0.25 S"},
                                 {"1 I", "0 G", "NaN"}});
}

// max(3 S, 7) is plain 7, because a smaller 3 changes nothing. In max(7 S, 3 G) the 7 may sink and
// the 3 may overtake it, so both flags appear.
TEST(TAVRationalNumber, AnExtremeKeepsOnlyTheBoundsThatCanMoveIt) {
  expectResults(Number::max, {{"3 S", "7", "7"}, {"7 S", "3 G", "7 GS"}, {"7", "7 S", "7"}, {"NaN", "1", "NaN"}});
  expectResults(Number::min, {{"3", "7 G", "3"}, {"7 S", "3 G", "3 GS"}, {"3 G", "3 G", "3 G"}});
}

// The flags follow from where base and exponent may move. (-2 S)^2 can only grow, giving 4 G, but
// -2 G may cross zero and gives 4 GS. A base of 0.5 shrinks as its exponent grows. For -1 to the 3
// G, the next exponent already yields 1, hence -1 G. Fractional exponents and 1001 give NaN.
TEST(TAVRationalNumber, Powers) {
  expectResults(
      Number::power,
      {
          {"2", "10", "1024"},       {"2 G", "-1", "0.5 S"},     {"2", "2.5", "NaN"},      {"2", "1001", "NaN"},
          {"0", "-1", "NaN"},        {"2 GS", "0", "1"},         {"-2 S", "3", "-8 S"},    {"-2 S", "2", "4 G"},
          {"-2 G", "2", "4 GS"},     {"0 GN", "2", "0 GN"},      {"2 G", "2 G", "4 G"},    {"2 G", "2 S", "4 GS"},
          {"2", "2 S", "4 S"},       {"1", "2 GS", "1"},         {"0.5", "2 G", "0.25 S"}, {"0", "2 S", "0 G"},
          {"0", "2 G", "0"},         {"0", "0 G", "1 S"},        {"-1", "2 GS", "1 S"},    {"-1", "3 G", "-1 G"},
          {"-0.5", "1 G", "-0.5 G"}, {"-0.5", "1 S", "-0.5 GS"}, {"-2", "2 S", "4 S"},     {"-2", "2 G", "4 GS"},
      });
}

TEST(TAVRationalNumber, IsMadeFromAWholeNumber) {
  EXPECT_EQ(show(Number(0)), "0");
  EXPECT_EQ(show(Number(std::int64_t{1} << 40, {.mayBeGreater = true})), "1099511627776 G");
}

TEST(TAVRationalNumber, MagnitudeAndRounding) {
  EXPECT_EQ(show(number("-3 S").abs()), "3 G");
  // -3 G may rise to zero, lowering the magnitude, or far past it, raising it.
  EXPECT_EQ(show(number("-3 G").abs()), "3 GS");
  EXPECT_EQ(show(number("-2.345").round(2)), "-2.35");
  // Up and down follow the number line, not the magnitude: -2.345 goes up to -2.34.
  EXPECT_EQ(show(number("-2.345").roundUp(2)), "-2.34");
  EXPECT_EQ(show(number("-2.341 I").roundDown(2)), "-2.35 I");
  EXPECT_EQ(show(Number::empty().round(0)), "0 GS");
}

TEST(TAVRationalNumber, ComparesWithoutFlagsAndNeverWithNaN) {
  EXPECT_TRUE(number("1 G") == number("1.0") && number("1") != number("2") && number("1") <= number("1 S"));
  const Number nan = Number::nan();
  // With NaN even != is false, so it cannot be written as the negation of ==.
  EXPECT_FALSE(nan == nan || nan != number("1") || nan < number("1") || number("1") >= nan);
}

}  // namespace
}  // namespace sivrelrules_54_0
