#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "rules/formats/IFormatDefinition.h"
#include "rules/values/RationalNumber.h"

namespace sivrelrules_54_0 {

/// A field's value where equal values are looked for: "1,50" repeats "1,5" in a number field, but not in a text field.
using ComparableValue = std::variant<RationalNumber, std::string>;

/// Throws std::runtime_error if a number is asked for and the text is none.
inline ComparableValue comparableValue(std::string_view text, bool asNumber) {
  return asNumber ? ComparableValue(RationalNumber(text)) : ComparableValue(std::string(text));
}

inline bool isNumberFormat(const IFormatDefinition* format) { return format && format->getTyp() == FormatTyp::zahl; }

}  // namespace sivrelrules_54_0
