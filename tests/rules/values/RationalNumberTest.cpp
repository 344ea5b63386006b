/*
 * Checks exact fractions whose parts may outgrow 64 bits: reading, building, arithmetic, rounding,
 * powers and NaN. The widest test repeats each operation with Boost's cpp_rational and compares
 * through equals(), which reads the result as digits rather than trusting the class's own
 * comparison. The remaining tests set small inputs against results worked out by hand.
 */
#include <array>

#include <boost/multiprecision/cpp_int.hpp>
#include <gmock/gmock.h>

#include "rules/Exceptions.h"
#include "rules/values/RationalNumber.h"

namespace sivrelrules_54_0 {
namespace {

using boost::multiprecision::cpp_int;
using boost::multiprecision::cpp_rational;
using testing::ThrowsMessage;

// Comma and point both serve as the decimal mark, and a text without digits reads as 0. In the
// last row the plain denominator, 10 to the 19th, is beyond a signed 64-bit integer, but the
// reduced fraction 1 / (2 * 10^18) fits.
TEST(RationalNumber, ReadsDecimalTexts) {
  const struct {
    const char* text;
    std::int64_t numerator, denominator;
  } cases[] = {
      {"12,50", 25, 2},
      {"12.5", 25, 2},
      {"-007", -7, 1},
      {",05", 1, 20},
      {"3.", 3, 1},
      {"-0,000", 0, 1},
      {"", 0, 1},
      {"-", 0, 1},
      {".", 0, 1},
      {nullptr, 0, 1},
      {"-9223372036854775808", INT64_MIN, 1},
      {"0.0000000000000000005", 1, 2'000'000'000'000'000'000},
  };
  for (const auto& c : cases) EXPECT_EQ(RationalNumber(c.text), RationalNumber(c.numerator, c.denominator)) << c.text;
}

TEST(RationalNumber, TakesNumeratorAndDenominatorOfAnySize) {
  const BigInteger huge = BigInteger(1) << 100;
  EXPECT_EQ(RationalNumber(huge, 1), RationalNumber("1267650600228229401496703205376"));
  // The common factor is cancelled and the sign leaves the denominator: 3h / -6h is -1/2.
  EXPECT_EQ(RationalNumber(huge * 3, huge * -6), RationalNumber(-1, 2));
  EXPECT_EQ(RationalNumber(1, huge) * RationalNumber(huge, 4), RationalNumber("0.25"));
  // Negating INT64_MIN gives 2^63, one more than a signed 64-bit integer holds. The next line
  // starts from the same value as an unsigned number, which must not be read as negative.
  EXPECT_EQ(RationalNumber(BigInteger(INT64_MIN), -1), RationalNumber("9223372036854775808"));
  EXPECT_EQ(RationalNumber(std::uint64_t{1} << 63, 1), RationalNumber("9223372036854775808"));
  EXPECT_TRUE(RationalNumber(huge, 0).isNaN());
}

// The index counts from 0, and quotes are escaped in the message. Only a second decimal mark is
// wrong, hence index 3 for 1.2.3. The lone byte E4 is named U+00E4, so it must be widened without
// its sign.
TEST(RationalNumber, NamesTheFirstCharacterItCannotRead) {
  const std::pair<const char*, const char*> cases[] = {
      {"12a", R"(RationalNumber("12a"): unexpected character 'a' (U+0061) at index 2.)"},
      {"1.2.3", R"(RationalNumber("1.2.3"): unexpected character '.' (U+002E) at index 3.)"},
      {"+5", R"(RationalNumber("+5"): unexpected character '+' (U+002B) at index 0.)"},
      {"-1'\"", R"(RationalNumber("-1'\""): unexpected character '\'' (U+0027) at index 2.)"},
      {"\xE4", "RationalNumber(\"\xE4\"): unexpected character '\xE4' (U+00E4) at index 0."},
  };
  for (const auto& c : cases) {
    EXPECT_THAT([&] { RationalNumber{c.first}; }, ThrowsMessage<std::runtime_error>(c.second));
  }
}

// Whether `actual` is exactly `expected`, judged by digits alone.
testing::AssertionResult equals(const RationalNumber& actual, const cpp_rational& expected) {
  // Scaling by the expected denominator makes a correct result whole, so floor and ceiling print
  // the same digits. A result slightly above 1/3, tested against 1/3, would scale to slightly
  // above 1; floor would still print 1, but ceiling prints 2 and exposes it.
  const RationalNumber scaled = actual * RationalNumber(denominator(expected).str());
  for (const RoundingMode mode : {RoundingMode::floor, RoundingMode::ceiling}) {
    if (scaled.toString(0, mode, '.') != numerator(expected).str()) {
      return testing::AssertionFailure() << actual.toString(40, mode, '.') << " is not " << expected;
    }
  }
  return testing::AssertionSuccess();
}

TEST(RationalNumber, StaysExactAcrossTheLimitsOfMachineIntegers) {
  // The largest integer whose square fits into a signed 64-bit integer; the square of the next one
  // does not.
  constexpr std::int64_t kRootOfMax = 3'037'000'499;
  std::vector<std::pair<RationalNumber, cpp_rational>> values;
  // Eleven numerators and six denominators make 66 values, and the loops below try all 4356
  // ordered pairs. The list type is spelled out because the elements differ in type and could not
  // be deduced.
  for (const std::int64_t n : std::initializer_list<std::int64_t>{0, 1, -1, 2, -250, kRootOfMax, -kRootOfMax - 1,
                                                                  INT64_MIN / 2, INT64_MAX, -INT64_MAX, INT64_MIN}) {
    for (const std::int64_t d : std::initializer_list<std::int64_t>{1, -3, 100, kRootOfMax + 1, INT64_MAX, INT64_MIN}) {
      values.emplace_back(RationalNumber(n, d), cpp_rational(n) / cpp_rational(d));
    }
  }
  for (const auto& [a, exactA] : values) {
    // Rounds the magnitude half up in integers and puts the sign back afterwards. For -5/2 that is
    // (500 + 1) / 2 = 250 cents, so -2.50; for -1/3 it is (100 + 1) / 3 = 33, so -0.33. The halved
    // odd denominator is cut, which is harmless because an exact half needs an even one.
    const cpp_int cents = (abs(numerator(exactA)) * 100 + denominator(exactA) / 2) / denominator(exactA);
    ASSERT_TRUE(equals(a.round(2, RoundingMode::halfAwayFromZero), cpp_rational(exactA.sign() * cents, 100)));
    ASSERT_TRUE(equals(a.abs(), abs(exactA)));
    ASSERT_EQ(a.isInteger(), denominator(exactA) == 1) << exactA;
    for (const auto& [b, exactB] : values) {
      ASSERT_TRUE(equals(a + b, exactA + exactB));
      ASSERT_TRUE(equals(a - b, exactA - exactB));
      ASSERT_TRUE(equals(a * b, exactA * exactB));
      ASSERT_TRUE(exactB == 0 ? testing::AssertionResult((a / b).isNaN()) : equals(a / b, exactA / exactB));
      ASSERT_TRUE((a <=> b) == (exactA.compare(exactB) <=> 0)) << exactA << " <=> " << exactB;
    }
  }
}

TEST(RationalNumber, RoundsInFiveModes) {
  const struct {
    const char* value;
    unsigned digits;
    // Indexed by the numeric value of RoundingMode: half away from zero, away from zero, toward
    // zero, ceiling, floor. Reordering the enum breaks the table. A result of zero loses its minus
    // sign, as -0.004 shows.
    std::array<const char*, 5> byMode;
  } cases[] = {
      {"2.5", 0, {"3", "3", "2", "3", "2"}},
      {"-2.5", 0, {"-3", "-3", "-2", "-2", "-3"}},
      {"-0.004", 2, {"0,00", "-0,01", "0,00", "0,00", "-0,01"}},
      {"0.05", 2, {"0,05", "0,05", "0,05", "0,05", "0,05"}},
      {"99999999999999999999.94",
       1,
       {"99999999999999999999,9", "100000000000000000000,0", "99999999999999999999,9", "100000000000000000000,0",
        "99999999999999999999,9"}},
  };
  for (const auto& c : cases) {
    for (int mode = 0; mode < 5; ++mode) {
      EXPECT_EQ(RationalNumber(c.value).toString(c.digits, RoundingMode{mode}, ','), c.byMode[mode]) << c.value;
      EXPECT_EQ(RationalNumber(c.value).round(c.digits, RoundingMode{mode}), RationalNumber(c.byMode[mode]));
    }
  }
  // The last argument is the base: two binary digits turn 1/3 into floor(4/3) / 4 = 1/4.
  EXPECT_EQ(RationalNumber(1, 3).round(2, RoundingMode::floor, 2), RationalNumber(1, 4));
  EXPECT_THAT([] { RationalNumber(1).round(0, RoundingMode{5}); },
              ThrowsMessage<std::runtime_error>("Fehlerhafter Aufruf: Ungueltige Angabe fuer rounding."));
}

// The fraction is cut toward zero, and values beyond 32 bits stop at the nearest limit instead of
// wrapping.
TEST(RationalNumber, TruncatesToThirtyTwoBits) {
  const std::pair<const char*, std::int32_t> cases[] = {
      {"3.5", 3}, {"-3.5", -3}, {"1000000000000", INT32_MAX}, {"-100000000000000000000", INT32_MIN}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(RationalNumber(text).getInt(), expected);
}

TEST(RationalNumber, RaisesToPowers) {
  // A negative exponent swaps the parts first: (-3/2)^3 = -27/8, with the sign back on the
  // numerator.
  EXPECT_EQ(RationalNumber(-2, 3).pow(-3), RationalNumber(-27, 8));
  EXPECT_EQ(RationalNumber(2).pow(70), RationalNumber("1180591620717411303424"));
  EXPECT_EQ(RationalNumber(0).pow(0), 1);
}

TEST(RationalNumber, NaNSpreadsAndSortsFirst) {
  const RationalNumber nan(1, 0);
  // NaN wins even where the other operand would settle the result, as in nan * 0 or nan.pow(0).
  for (const RationalNumber& result : {nan + 1, 1 - nan, nan * 0, 1 / nan, nan.abs(), nan.pow(0),
                                       RationalNumber().pow(-1), nan.round(0, RoundingMode::floor)}) {
    EXPECT_EQ(result.toString(2, RoundingMode::floor, '.'), "NaN");
  }
  // Unlike a floating-point NaN, this one equals itself and sorts below every number tried, which
  // keeps the order total.
  EXPECT_EQ(nan, RationalNumber::nan());
  EXPECT_LT(nan, INT64_MIN);
  EXPECT_THAT([&] { nan.getInt(); }, ThrowsMessage<DivisionByZero>("RationalNumber::getInt() called on NaN."));
}

}  // namespace
}  // namespace sivrelrules_54_0
