#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <boost/multiprecision/cpp_int.hpp>

namespace sivrelrules_54_0 {

/// An integer of any size.
using BigInteger = boost::multiprecision::cpp_int;

enum class RoundingMode : std::int32_t {
  halfAwayFromZero = 0,
  awayFromZero = 1,
  towardZero = 2,
  ceiling = 3,
  floor = 4,
};

/// An exact rational number of any size, or NaN. Whatever has no defined result, or a NaN operand, gives NaN.
///
/// A fraction whose parts fit 64 bits, as every ordinary amount does, is computed with machine integers and never
/// allocates.
class RationalNumber {
 public:
  /// Zero.
  RationalNumber() = default;

  template <std::signed_integral Integer>
  RationalNumber(Integer value) : numerator_(value) {
    if (numerator_ == INT64_MIN) *this = RationalNumber(numerator_, 1);
  }

  /// NaN if the denominator is 0.
  RationalNumber(const BigInteger& numerator, const BigInteger& denominator);
  /// The same for machine integers, without a detour through big ones.
  template <std::signed_integral Numerator, std::signed_integral Denominator>
  RationalNumber(Numerator numerator, Denominator denominator)
      : RationalNumber(std::int64_t{numerator}, std::int64_t{denominator}, Small{}) {}

  /// Reads an optional "-", then digits with at most one "." or ",". A text without digits is 0; any other character
  /// throws std::runtime_error.
  explicit RationalNumber(std::string_view decimal);
  explicit RationalNumber(const char* decimal) : RationalNumber(std::string_view(decimal ? decimal : "")) {}

  static RationalNumber nan() { return {0, 0}; }

  bool isNaN() const { return !isSmall() && !big_; }
  bool isZero() const { return isSmall() && numerator_ == 0; }
  bool isInteger() const;

  /// Truncated toward zero and limited to 32 bits. Throws DivisionByZero for NaN.
  std::int32_t getInt() const;

  /// Whether getInt() is even.
  bool isEven() const { return getInt() % 2 == 0; }

  RationalNumber reciprocal() const;
  RationalNumber abs() const;
  RationalNumber pow(std::int32_t exponent) const;

  /// Rounded to `digits` places. Throws std::runtime_error for an unknown mode.
  RationalNumber round(unsigned digits, RoundingMode mode, std::int32_t base = 10) const;

  /// Rounded and written with exactly `digits` decimals, such as "-0.05"; "NaN" for NaN.
  std::string toString(unsigned digits, RoundingMode mode, char separator) const;

  RationalNumber operator-() const;
  friend RationalNumber operator+(const RationalNumber& a, const RationalNumber& b);
  friend RationalNumber operator-(const RationalNumber& a, const RationalNumber& b) { return a + -b; }
  friend RationalNumber operator*(const RationalNumber& a, const RationalNumber& b);
  friend RationalNumber operator/(const RationalNumber& a, const RationalNumber& b) { return a * b.reciprocal(); }

  /// A total order, in which NaN equals NaN and lies below every number.
  friend std::strong_ordering operator<=>(const RationalNumber& a, const RationalNumber& b);
  friend bool operator==(const RationalNumber& a, const RationalNumber& b) { return std::is_eq(a <=> b); }

 private:
  struct Big;
  struct Small {};

  RationalNumber(std::int64_t numerator, std::int64_t denominator, Small);
  explicit RationalNumber(Big value);
  Big toBig() const;
  bool isSmall() const { return denominator_ > 0; }

  // A small fraction is not kept in lowest terms, which spares amounts in cents all division; it is reduced when it
  // overflows. The numerator is never INT64_MIN, so it can be negated.
  std::int64_t numerator_ = 0;
  std::int64_t denominator_ = 1;    // 0: the value is big_, or NaN without one.
  std::shared_ptr<const Big> big_;  // Only for a value that does not fit even in lowest terms.
};

}  // namespace sivrelrules_54_0
