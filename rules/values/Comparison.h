#pragma once

#include <cstdint>
#include <string_view>

#include "rules/ThreeValued.h"
#include "rules/values/DateTime.h"
#include "rules/values/TAVDateRange.h"
#include "rules/values/TAVRationalNumber.h"

namespace sivrelrules_54_0 {

/// The operator of a comparison in a rule. One that does not suit the operands is a fault of the rule, which the
/// functions below throw as std::runtime_error.
enum class Comparison : std::uint32_t {
  greater = 0,
  notEqual = 1,
  less = 2,
  equal = 3,
  greaterOrEqual = 4,
  lessOrEqual = 5,
  differsByMoreThan10 = 8,  ///< The four tolerances are for numbers only.
  differsByMoreThan5 = 9,
  differsByMoreThan2 = 10,
  differsByMoreThan1 = 11,
  doesNotMatch = 12,  ///< For patterns only.
};

/// False if the test fails or an operand is NaN or invalid; Unknown if it holds but the flags could overturn it.
ThreeValued compareNumbers(Comparison comparison, const TAVRationalNumber& a, const TAVRationalNumber& b);

/// False if either is not-a-date-time.
bool compareDateTimes(Comparison comparison, DateTime a, DateTime b);

/// For `equal` and `notEqual` only; ignores the flags.
bool compareDateRanges(Comparison comparison, const TAVDateRange& a, const TAVDateRange& b);

/// For `equal` and `notEqual` only; false if either text is empty.
bool compareStrings(Comparison comparison, std::string_view a, std::string_view b);

}  // namespace sivrelrules_54_0
