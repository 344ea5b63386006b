/*
 * Calculates with exact fractions, in 64-bit integers as long as they suffice and in Boost's big
 * numbers beyond that. Operations try the small path first with overflow-checked helpers; if a
 * step overflows, they repeat the calculation from the untouched operands as Big. The constructor
 * from Big turns a result back into a small one when its lowest terms fit. A denominator above 0
 * marks a small value; 0 means big, or NaN if there is no big value either. NaN has to be sorted
 * out before toBig() is called.
 */
#include "rules/values/RationalNumber.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include <boost/multiprecision/cpp_int.hpp>

#include "rules/Exceptions.h"
#include "rules/values/Ascii.h"
#include "rules/values/Strings.h"

namespace sivrelrules_54_0 {
namespace {

using boost::multiprecision::cpp_int;
using boost::multiprecision::cpp_rational;

constexpr std::int64_t kLargestSmall = std::numeric_limits<std::int64_t>::max();
// Any 18 digits fit 64 bits, and so does 10 to the power of 18.
constexpr std::size_t kSmallDigits = std::numeric_limits<std::int64_t>::digits10;

// These are true if the result is small: it fits, and so does its negation.
bool add(std::int64_t a, std::int64_t b, std::int64_t& sum) {
  return !__builtin_add_overflow(a, b, &sum) && sum >= -kLargestSmall;
}

bool multiply(std::int64_t a, std::int64_t b, std::int64_t& product) {
  return !__builtin_mul_overflow(a, b, &product) && product >= -kLargestSmall;
}

bool exponentiate(std::int64_t base, unsigned exponent, std::int64_t& power) {
  // Stops at the first overflow and then leaves a partial power, which callers must not use. For
  // base 10, exponent 18 still succeeds and 19 fails.
  for (power = 1; exponent > 0; --exponent) {
    if (!multiply(power, base, power)) return false;
  }
  return true;
}

cpp_int bigPower(const cpp_int& base, unsigned exponent) { return boost::multiprecision::pow(base, exponent); }

template <typename Integer>
Integer appendDigits(Integer value, std::string_view digits) {
  for (const char digit : digits) value = value * 10 + (digit - '0');
  return value;
}

// The denominator is positive.
template <typename Integer>
Integer roundedQuotient(const Integer& numerator, const Integer& denominator, RoundingMode mode) {
  const int sign = numerator < 0 ? -1 : 1;
  const Integer truncated = numerator / denominator;
  // Division truncates and the remainder has the numerator's sign, so this makes the rest
  // non-negative. For -7/2 the quotient is -3 and the rest 1.
  const Integer rest = numerator % denominator * sign;
  // One step away from zero, unless the division was exact. Naming Integer as the result turns
  // Boost's lazy expression into a value.
  const auto awayIf = [&](bool away) { return Integer(truncated + (away && rest != 0 ? sign : 0)); };
  switch (mode) {
    // Compares the doubled rest with the denominator without doubling it, which could overflow.
    // For 7/2 that is 1 >= 2 - 1, so 3 becomes 4.
    case RoundingMode::halfAwayFromZero: return awayIf(rest >= denominator - rest);
    case RoundingMode::awayFromZero: return awayIf(true);
    case RoundingMode::towardZero: return awayIf(false);
    case RoundingMode::ceiling: return awayIf(sign > 0);
    case RoundingMode::floor: return awayIf(sign < 0);
  }
  // Reached by a number cast to RoundingMode that names no mode.
  throw std::runtime_error("Fehlerhafter Aufruf: Ungueltige Angabe fuer rounding.");
}

template <typename Integer>
std::int32_t clampToInt(const Integer& value) {
  using Limits = std::numeric_limits<std::int32_t>;
  // Limited before the cast, so 3000000000 becomes 2147483647 instead of wrapping around.
  return static_cast<std::int32_t>(std::clamp<Integer>(value, Limits::min(), Limits::max()));
}

[[noreturn]] void throwUnexpectedCharacter(std::string_view text, std::size_t position) {
  char code[sizeof "0000"];
  // Without the cast to unsigned, a byte above 7F could be widened as a negative number and
  // overrun the four digits.
  std::snprintf(code, sizeof code, "%04X", static_cast<unsigned char>(text[position]));
  throw std::runtime_error(concat("RationalNumber(\"", escape(text, '"'), "\"): unexpected character '",
                                  escape(text.substr(position, 1), '\''), "' (U+", std::string_view(code),
                                  ") at index ", position, "."));
}

struct DecimalDigits {
  bool negative = false;
  std::string_view whole;
  std::string_view fraction;
};

DecimalDigits splitDecimal(std::string_view text) {
  // The parts are views into `text`, which must outlive them. "-007,50" yields negative, "7" and
  // "5"; dropping the idle zeros lets more texts take the small path.
  DecimalDigits digits{.negative = text.starts_with('-')};
  std::size_t position = digits.negative ? 1 : 0;
  const auto takeDigits = [&] {
    const std::size_t start = position;
    while (position < text.size() && isAsciiDigit(text[position])) ++position;
    return text.substr(start, position - start);
  };
  digits.whole = takeDigits();
  if (position < text.size() && (text[position] == '.' || text[position] == ',')) {
    ++position;
    digits.fraction = takeDigits();
  }
  // A second separator ends up here too: "1.2.3" fails at index 3.
  if (position < text.size()) throwUnexpectedCharacter(text, position);

  while (digits.whole.starts_with('0')) digits.whole.remove_prefix(1);
  while (digits.fraction.ends_with('0')) digits.fraction.remove_suffix(1);
  return digits;
}

}  // namespace

struct RationalNumber::Big {
  cpp_rational value;

  cpp_int numerator() const { return boost::multiprecision::numerator(value); }
  cpp_int denominator() const { return boost::multiprecision::denominator(value); }

  // The denominator must not be 0. Its sign moves to the numerator, because the constructor from
  // Big tests the denominator only against the upper limit.
  static Big fraction(const cpp_int& numerator, const cpp_int& denominator) {
    return {denominator < 0 ? cpp_rational(-numerator, -denominator) : cpp_rational(numerator, denominator)};
  }
};

RationalNumber::RationalNumber(Big value) {
  const cpp_int numerator = value.numerator();
  const cpp_int denominator = value.denominator();
  // Boost keeps the value in lowest terms, so an overflow need not last: 10^12/10^9 squared
  // exceeds 64 bits as 10^24/10^18 but is stored as 1000000/1.
  if (numerator >= -kLargestSmall && numerator <= kLargestSmall && denominator <= kLargestSmall) {
    numerator_ = static_cast<std::int64_t>(numerator);
    denominator_ = static_cast<std::int64_t>(denominator);
  } else {
    denominator_ = 0;
    big_ = std::make_shared<const Big>(std::move(value));
  }
}

RationalNumber::Big RationalNumber::toBig() const { return big_ ? *big_ : Big::fraction(numerator_, denominator_); }

// Starts as NaN and stays so for a zero denominator. Otherwise the sign goes to the numerator:
// 3/-4 becomes -3/4.
RationalNumber::RationalNumber(std::int64_t numerator, std::int64_t denominator, Small) : denominator_(0) {
  if (denominator == 0) return;
  // INT64_MIN cannot be negated, so it takes the way through Big, which may reduce it: INT64_MIN/2
  // becomes small again.
  if (numerator < -kLargestSmall || denominator < -kLargestSmall) {
    *this = RationalNumber(Big::fraction(numerator, denominator));
    return;
  }
  numerator_ = denominator < 0 ? -numerator : numerator;
  denominator_ = denominator < 0 ? -denominator : denominator;
}

RationalNumber::RationalNumber(const BigInteger& numerator, const BigInteger& denominator) : denominator_(0) {
  if (denominator == 0) return;
  // The same symmetric range as for small results, so the conversions below lose nothing.
  const auto fits = [](const BigInteger& part) { return part >= -kLargestSmall && part <= kLargestSmall; };
  *this = fits(numerator) && fits(denominator)
              ? RationalNumber(static_cast<std::int64_t>(numerator), static_cast<std::int64_t>(denominator), Small{})
              : RationalNumber(Big::fraction(numerator, denominator));
}

RationalNumber::RationalNumber(std::string_view decimal) {
  const DecimalDigits digits = splitDecimal(decimal);
  const int sign = digits.negative ? -1 : 1;
  const auto decimals = static_cast<unsigned>(digits.fraction.size());
  if (digits.whole.size() + decimals <= kSmallDigits) {
    // The digits on both sides of the separator form one integer over a power of ten: "12,50"
    // becomes 125/10. With at most 18 digits neither part can overflow, so the result of
    // exponentiate() needs no test.
    numerator_ = sign * appendDigits(appendDigits(std::int64_t{0}, digits.whole), digits.fraction);
    exponentiate(10, decimals, denominator_);
  } else {
    const cpp_int magnitude = appendDigits(appendDigits(cpp_int(0), digits.whole), digits.fraction);
    *this = RationalNumber(Big::fraction(sign * magnitude, bigPower(10, decimals)));
  }
}

bool RationalNumber::isInteger() const {
  // A small fraction may be unreduced, such as 10/5, and needs the remainder; a big one is in
  // lowest terms, where the denominator tells.
  return isSmall() ? numerator_ % denominator_ == 0 : big_ && big_->denominator() == 1;
}

std::int32_t RationalNumber::getInt() const {
  if (isNaN()) throw DivisionByZero("RationalNumber::getInt() called on NaN.");
  // Integer division drops the fraction: -7/2 gives -3.
  if (isSmall()) return clampToInt(numerator_ / denominator_);
  return clampToInt<cpp_int>(big_->numerator() / big_->denominator());
}

RationalNumber RationalNumber::reciprocal() const {
  // A big value is never 0, since 0 would have been stored as small, so its numerator can become
  // the denominator.
  if (big_) return RationalNumber(Big::fraction(big_->denominator(), big_->numerator()));
  // Zero gives a zero denominator and thus NaN, which is also how division by zero ends.
  return isNaN() ? nan() : RationalNumber(denominator_, numerator_);
}

// NaN counts as less than 0 and is negated too, which leaves it NaN.
RationalNumber RationalNumber::abs() const { return *this < 0 ? -*this : *this; }

RationalNumber RationalNumber::pow(std::int32_t exponent) const {
  const RationalNumber base = exponent < 0 ? reciprocal() : *this;
  if (base.isNaN()) return nan();
  const Big big = base.toBig();
  // Widened first, because the smallest 32-bit exponent has no positive counterpart in 32 bits.
  const auto times = static_cast<unsigned>(std::abs(std::int64_t{exponent}));
  return RationalNumber(Big::fraction(bigPower(big.numerator(), times), bigPower(big.denominator(), times)));
}

RationalNumber RationalNumber::round(unsigned digits, RoundingMode mode, std::int32_t base) const {
  if (isNaN()) return nan();
  // Scales, rounds to an integer and puts that over the scale. For 2345/1000 and 2 digits,
  // 234500/1000 is 234 with rest 500, so half away from zero gives 235/100. With base 2, 3 digits
  // round to eighths.
  if (std::int64_t scale, scaled;
      isSmall() && exponentiate(base, digits, scale) && multiply(numerator_, scale, scaled)) {
    return {roundedQuotient(scaled, denominator_, mode), scale};
  }
  const Big big = toBig();
  const cpp_int scale = bigPower(base, digits);
  return RationalNumber(
      Big::fraction(roundedQuotient<cpp_int>(big.numerator() * scale, big.denominator(), mode), scale));
}

std::string RationalNumber::toString(unsigned digits, RoundingMode mode, char separator) const {
  if (isNaN()) return "NaN";
  std::string text;
  if (std::int64_t scale, scaled; isSmall() && exponentiate(10, digits, scale) && multiply(numerator_, scale, scaled)) {
    // Only the scaled integer is written here; the separator is set into its digits below. A value
    // that rounds to 0 therefore carries no minus sign.
    text = std::to_string(roundedQuotient(scaled, denominator_, mode));
  } else {
    const Big big = toBig();
    text = roundedQuotient<cpp_int>(big.numerator() * bigPower(10, digits), big.denominator(), mode).str();
  }
  if (digits == 0) return text;

  const std::size_t signLength = text.starts_with('-') ? 1 : 0;
  const std::size_t shortest = signLength + 1 + digits;
  // Fills up so that one digit stands before the separator: for -0.05 with 2 digits, "-5" becomes
  // "-005" and then "-0.05".
  if (text.size() < shortest) text.insert(signLength, shortest - text.size(), '0');
  text.insert(text.size() - digits, 1, separator);
  return text;
}

RationalNumber RationalNumber::operator-() const {
  // Neither form can overflow, as no small numerator is INT64_MIN. NaN has a zero denominator here
  // and stays NaN.
  return big_ ? RationalNumber(Big{-big_->value}) : RationalNumber(-numerator_, denominator_);
}

RationalNumber operator+(const RationalNumber& a, const RationalNumber& b) {
  if (a.isSmall() && b.isSmall()) {
    // Of two decimal denominators one divides the other, so a sum of amounts keeps a small one.
    const bool aIsFiner = a.denominator_ >= b.denominator_;
    const RationalNumber& fine = aIsFiner ? a : b;
    const RationalNumber& coarse = aIsFiner ? b : a;
    // If one denominator divides the other, only the coarser fraction is scaled: 150/100 + 25/10
    // becomes (150 + 250)/100. Otherwise both are: 1/3 + 1/2 becomes (2 + 3)/6.
    const bool divides = fine.denominator_ % coarse.denominator_ == 0;
    const std::int64_t fineFactor = divides ? 1 : coarse.denominator_;
    const std::int64_t coarseFactor = divides ? fine.denominator_ / coarse.denominator_ : fine.denominator_;
    if (std::int64_t left, right, sum, denominator;
        multiply(fine.numerator_, fineFactor, left) && multiply(coarse.numerator_, coarseFactor, right) &&
        add(left, right, sum) && multiply(fine.denominator_, fineFactor, denominator)) {
      return {sum, denominator};
    }
  }
  // NaN is never small, so testing for it this late spares ordinary sums the check.
  if (a.isNaN() || b.isNaN()) return RationalNumber::nan();
  return RationalNumber(RationalNumber::Big{a.toBig().value + b.toBig().value});
}

RationalNumber operator*(const RationalNumber& a, const RationalNumber& b) {
  if (a.isNaN() || b.isNaN()) return RationalNumber::nan();
  if (std::int64_t numerator, denominator; a.isSmall() && b.isSmall() &&
                                           multiply(a.numerator_, b.numerator_, numerator) &&
                                           multiply(a.denominator_, b.denominator_, denominator)) {
    // Not reduced: 5/10 times 5/10 stays 25/100. Denominators grow with each product until an
    // overflow sends them through Big.
    return {numerator, denominator};
  }
  return RationalNumber(RationalNumber::Big{a.toBig().value * b.toBig().value});
}

std::strong_ordering operator<=>(const RationalNumber& a, const RationalNumber& b) {
  // The operands are swapped on purpose: if only `a` is NaN, false <=> true makes it the lesser.
  if (a.isNaN() || b.isNaN()) return b.isNaN() <=> a.isNaN();
  // Multiplying crosswise keeps the order because both denominators are positive. It also makes
  // unreduced fractions equal: 1/2 and 50/100 both give 100.
  if (std::int64_t left, right; a.isSmall() && b.isSmall() && multiply(a.numerator_, b.denominator_, left) &&
                                multiply(b.numerator_, a.denominator_, right)) {
    return left <=> right;
  }
  return a.toBig().value.compare(b.toBig().value) <=> 0;
}

}  // namespace sivrelrules_54_0
