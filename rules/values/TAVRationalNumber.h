#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>
#include <utility>

#include "rules/values/RationalNumber.h"
#include "rules/values/TAVValue.h"

namespace sivrelrules_54_0 {

class IFormatDefinition;
class TAVString;

struct NumberFlags {
  bool invalid = false;       ///< A field with a formal error went into the number.
  bool mayBeGreater = false;  ///< An empty field went in as 0, and the true value may be greater.
  bool mayBeSmaller = false;  ///< Likewise smaller.
  bool noValue = false;       ///< The number only stands in for empty fields.

  friend bool operator==(const NumberFlags&, const NumberFlags&) = default;
};

/// An exact number that knows in which direction empty fields may have distorted it. Arithmetic carries the flags
/// along and never throws: what has no result is nan().
class TAVRationalNumber final : public TAVValue {
 public:
  /// Zero.
  TAVRationalNumber() = default;
  explicit TAVRationalNumber(RationalNumber value, NumberFlags flags = {}) : value_(std::move(value)), flags_(flags) {}
  /// Also spares TAVRationalNumber(0) the choice between a number and a text.
  template <std::signed_integral Integer>
  explicit TAVRationalNumber(Integer value, NumberFlags flags = {}) : value_(value), flags_(flags) {}

  /// Throws std::runtime_error for a text that is no decimal number.
  explicit TAVRationalNumber(std::string_view decimal) : value_(decimal) {}

  /// The number in a field of the given format, which may be null: 0 with flags if the text is empty or invalid.
  TAVRationalNumber(const TAVString& text, const IFormatDefinition* format);

  static TAVRationalNumber empty() {
    return TAVRationalNumber(0, {.mayBeGreater = true, .mayBeSmaller = true, .noValue = true});
  }
  static TAVRationalNumber invalid() { return TAVRationalNumber(0, {.invalid = true}); }
  static TAVRationalNumber nan() { return TAVRationalNumber(RationalNumber::nan()); }

  static TAVRationalNumber min(const TAVRationalNumber& x, const TAVRationalNumber& y);
  static TAVRationalNumber max(const TAVRationalNumber& x, const TAVRationalNumber& y);

  /// x to the power of y. NaN unless y is a whole number between -1000 and 1000.
  static TAVRationalNumber power(const TAVRationalNumber& x, const TAVRationalNumber& y);

  const RationalNumber& getValue() const { return value_; }
  std::int32_t getInt() const { return value_.getInt(); }
  bool isNaN() const { return value_.isNaN(); }

  NumberFlags flags() const { return flags_; }
  bool mayBeGreater() const { return flags_.mayBeGreater; }
  bool mayBeSmaller() const { return flags_.mayBeSmaller; }
  bool isInvalid() const override { return flags_.invalid; }
  bool isEmpty() const override { return flags_.mayBeGreater || flags_.mayBeSmaller; }
  bool hasValue() const override { return !flags_.noValue; }

  TAVRationalNumber abs() const;
  TAVRationalNumber reciprocal() const;

  TAVRationalNumber round(unsigned digits) const { return rounded(digits, RoundingMode::halfAwayFromZero); }
  TAVRationalNumber roundUp(unsigned digits) const { return rounded(digits, RoundingMode::ceiling); }
  TAVRationalNumber roundDown(unsigned digits) const { return rounded(digits, RoundingMode::floor); }

  TAVRationalNumber operator-() const;
  friend TAVRationalNumber operator+(const TAVRationalNumber& x, const TAVRationalNumber& y);
  friend TAVRationalNumber operator-(const TAVRationalNumber& x, const TAVRationalNumber& y) { return x + -y; }
  friend TAVRationalNumber operator*(const TAVRationalNumber& x, const TAVRationalNumber& y);
  friend TAVRationalNumber operator/(const TAVRationalNumber& x, const TAVRationalNumber& y) {
    return x * y.reciprocal();
  }

  /// These compare the numbers alone; compareNumbers heeds the flags. With a NaN all of them are false, even !=.
  friend std::partial_ordering operator<=>(const TAVRationalNumber& x, const TAVRationalNumber& y) {
    if (x.isNaN() || y.isNaN()) return std::partial_ordering::unordered;
    return x.value_ <=> y.value_;
  }
  friend bool operator==(const TAVRationalNumber& x, const TAVRationalNumber& y) { return std::is_eq(x <=> y); }
  friend bool operator!=(const TAVRationalNumber& x, const TAVRationalNumber& y) { return x < y || x > y; }

 private:
  TAVRationalNumber rounded(unsigned digits, RoundingMode mode) const;

  RationalNumber value_;
  NumberFlags flags_;
};

/// Whether a field of this format, which may be null, could hold a negative number: all but unsigned number formats.
bool allowsNegativeNumbers(const IFormatDefinition* format);

}  // namespace sivrelrules_54_0
