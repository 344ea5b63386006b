/*
 * Calculates with exact numbers and works out, for each result, whether the true value may be
 * greater or smaller once empty fields are filled in. Each operation computes the plain value and
 * its Bounds, and most hand both to resultOf, which merges the remaining flags and turns NaN into
 * a result. Subtraction, division and min have no bounds rules of their own, but go through
 * negation, reciprocal and max.
 */
#include "rules/values/TAVRationalNumber.h"

#include "rules/formats/FormatDefinitionZahl.h"
#include "rules/values/TAVString.h"

namespace sivrelrules_54_0 {
namespace {

constexpr std::int32_t kLargestExponent = 1000;

// In which directions the true value may lie.
struct Bounds {
  bool greater = false;
  bool smaller = false;
};

Bounds boundsOf(const TAVRationalNumber& x) { return {.greater = x.mayBeGreater(), .smaller = x.mayBeSmaller()}; }

// True for 5 that may be smaller or -5 that may be greater. At 0 it is false, as each move leads
// away from zero.
bool mayMoveTowardZero(const TAVRationalNumber& x) {
  return (x.mayBeSmaller() && x.getValue() > 0) || (x.mayBeGreater() && x.getValue() < 0);
}

TAVRationalNumber resultOf(const TAVRationalNumber& x, const TAVRationalNumber& y, RationalNumber value,
                           Bounds bounds) {
  // NaN wins over all flags: nan() carries none, so even an invalid operand is no longer marked.
  if (x.isNaN() || y.isNaN() || value.isNaN()) return TAVRationalNumber::nan();
  return TAVRationalNumber(std::move(value), {.invalid = x.isInvalid() || y.isInvalid(),
                                              .mayBeGreater = bounds.greater,
                                              .mayBeSmaller = bounds.smaller,
                                              .noValue = !x.hasValue() && !y.hasValue()});
}

TAVRationalNumber resultOf(const TAVRationalNumber& x, RationalNumber value, Bounds bounds) {
  // Passing x twice makes the merged flags those of x itself.
  return resultOf(x, x, std::move(value), bounds);
}

// What the bounds of x do to x times an exact factor.
Bounds scaledBounds(const TAVRationalNumber& x, const RationalNumber& factor) {
  if (!x.isEmpty() || factor.isZero()) return {};
  // A negative factor turns the directions round: 2 that may be greater, times -3, is -6 that may
  // be smaller.
  return factor > 0 ? boundsOf(x) : Bounds{.greater = x.mayBeSmaller(), .smaller = x.mayBeGreater()};
}

// The exponent y is a whole number and not negative.
Bounds powerBounds(const TAVRationalNumber& x, const TAVRationalNumber& y) {
  constexpr Bounds kBoth{.greater = true, .smaller = true};
  const RationalNumber& base = x.getValue();
  const bool even = y.getValue().isEven();
  if (!y.isEmpty()) {
    if (!x.isEmpty() || y.getValue().isZero()) return {};
    // Even powers lose the sign. If 3 may be smaller, its square 9 may become 4 (from 2) or 16
    // (from -4), hence both directions. Odd powers rise with the base and keep its bounds.
    return even ? Bounds{.greater = true, .smaller = mayMoveTowardZero(x)} : boundsOf(x);
  }
  if (x.isEmpty()) return base > 1 && !x.mayBeSmaller() && !y.mayBeSmaller() ? Bounds{.greater = true} : kBoth;

  if (base > 1) return boundsOf(y);
  if (base == 1) return {};
  if (base > 0) return {.greater = y.mayBeSmaller(), .smaller = y.mayBeGreater()};
  if (base == 0) return y.mayBeSmaller() ? Bounds{.greater = true} : Bounds{.smaller = y.getValue().isZero()};
  // The sign alternates with the exponent, so growing magnitude opens both directions. Otherwise
  // the present value is an extreme: (-2)^2 = 4 with an exponent that may be smaller can only
  // fall, to -2 or 1.
  const bool magnitudeMayGrow = base > -1 ? y.mayBeSmaller() : base < -1 && y.mayBeGreater();
  return magnitudeMayGrow ? kBoth : Bounds{.greater = !even, .smaller = even};
}

}  // namespace

// An empty or invalid text is not parsed but counts as 0. Only an empty one gets bounds, and
// downward only if the format admits negative numbers.
TAVRationalNumber::TAVRationalNumber(const TAVString& text, const IFormatDefinition* format)
    : value_(text.isEmptyOrInvalid() ? RationalNumber() : RationalNumber(text.getText())),
      flags_{.invalid = text.isInvalid(),
             .mayBeGreater = text.isEmpty(),
             .mayBeSmaller = text.isEmpty() && allowsNegativeNumbers(format),
             .noValue = !text.hasValue()} {}

TAVRationalNumber TAVRationalNumber::min(const TAVRationalNumber& x, const TAVRationalNumber& y) {
  // Negation swaps the bounds on the way in and back on the way out: min(2, 5) is -max(-2, -5) =
  // 2.
  return -max(-x, -y);
}

TAVRationalNumber TAVRationalNumber::max(const TAVRationalNumber& x, const TAVRationalNumber& y) {
  const TAVRationalNumber& larger = y < x ? x : y;
  // Growth of either operand can raise the maximum. On a tie it falls only if both may fall, as
  // one that stays holds it up.
  return resultOf(x, y, larger.value_,
                  {.greater = x.mayBeGreater() || y.mayBeGreater(),
                   .smaller = x == y ? x.mayBeSmaller() && y.mayBeSmaller() : larger.mayBeSmaller()});
}

TAVRationalNumber TAVRationalNumber::power(const TAVRationalNumber& x, const TAVRationalNumber& y) {
  if (x.isNaN() || y.isNaN()) return nan();
  // Recurses once at most, as -y is positive: 2^-3 becomes (1/2)^3. The limit on the exponent
  // therefore holds for both signs.
  if (y.value_ < 0) return power(x.reciprocal(), -y);
  if (y.value_ > kLargestExponent || !y.value_.isInteger()) return nan();

  const RationalNumber value = x.value_.pow(y.getInt());
  const Bounds bounds = powerBounds(x, y);
  return TAVRationalNumber(value, {.invalid = x.isInvalid() || y.isInvalid(),
                                   .mayBeGreater = bounds.greater,
                                   .mayBeSmaller = bounds.smaller,
                                   .noValue = !x.hasValue() && value.isZero()});
}

TAVRationalNumber TAVRationalNumber::abs() const {
  return resultOf(*this, value_.abs(), {.greater = isEmpty(), .smaller = mayMoveTowardZero(*this)});
}

TAVRationalNumber TAVRationalNumber::reciprocal() const {
  // If 4 may be smaller, it may be 2 or -1, whose reciprocals 1/2 and -1 lie on both sides of 1/4.
  const bool mayChangeSign = mayMoveTowardZero(*this);
  return resultOf(*this, value_.reciprocal(),
                  {.greater = mayBeSmaller() || mayChangeSign, .smaller = mayBeGreater() || mayChangeSign});
}

TAVRationalNumber TAVRationalNumber::rounded(unsigned digits, RoundingMode mode) const {
  if (isNaN()) return nan();
  NumberFlags flags = flags_;
  // Bounds and the invalid flag survive rounding, but the result then reports a value even if the
  // operand had none.
  flags.noValue = false;
  return TAVRationalNumber(value_.round(digits, mode), flags);
}

TAVRationalNumber TAVRationalNumber::operator-() const {
  return resultOf(*this, -value_, {.greater = mayBeSmaller(), .smaller = mayBeGreater()});
}

TAVRationalNumber operator+(const TAVRationalNumber& x, const TAVRationalNumber& y) {
  return resultOf(x, y, x.value_ + y.value_,
                  {.greater = x.mayBeGreater() || y.mayBeGreater(), .smaller = x.mayBeSmaller() || y.mayBeSmaller()});
}

TAVRationalNumber operator*(const TAVRationalNumber& x, const TAVRationalNumber& y) {
  const Bounds byX = scaledBounds(x, y.value_);
  const Bounds byY = scaledBounds(y, x.value_);
  // Needed for two empty operands that are both 0: scaledBounds then reports nothing, although two
  // numbers that may be greater have a product that may be greater.
  const bool sameWay = (x.mayBeGreater() && y.mayBeGreater()) || (x.mayBeSmaller() && y.mayBeSmaller());
  const bool oppositeWays = (x.mayBeGreater() && y.mayBeSmaller()) || (x.mayBeSmaller() && y.mayBeGreater());
  return resultOf(
      x, y, x.value_ * y.value_,
      {.greater = sameWay || byX.greater || byY.greater, .smaller = oppositeWays || byX.smaller || byY.smaller});
}

bool allowsNegativeNumbers(const IFormatDefinition* format) {
  return !format || format->getTyp() != FormatTyp::zahl ||
         static_cast<const FormatDefinitionZahl*>(format)->isMitVorzeichen();
}

}  // namespace sivrelrules_54_0
