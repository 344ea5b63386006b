#pragma once

#include <ostream>
#include <string>

#include <boost/date_time/posix_time/posix_time.hpp>

#include "rules/ThreeValued.h"
#include "rules/values/TAVDate.h"
#include "rules/values/TAVDateRange.h"
#include "rules/values/TAVRationalNumber.h"
#include "rules/values/TAVString.h"

// The values of rules as short texts, so that a table can state a value and its flags at once.
namespace sivrelrules_54_0 {

/// Reads "12.5", "NaN" or "0 GSN". The letters are the flags: Invalid, may be Greater, may be Smaller, No value.
inline TAVRationalNumber number(std::string_view text) {
  if (text == "NaN") return TAVRationalNumber::nan();
  const auto has = [text](char flag) { return text.find(flag) != std::string_view::npos; };
  return TAVRationalNumber(RationalNumber(text.substr(0, text.find(' '))), {has('I'), has('G'), has('S'), has('N')});
}

/// Reads "2024-02-29" or "2024-02-29 13:00:00".
inline DateTime dateTime(const std::string& text) {
  return boost::posix_time::time_from_string(text.find(' ') == std::string::npos ? text + " 00:00:00" : text);
}

/// Writes what number() reads, to six decimals.
inline std::string show(const TAVRationalNumber& value) {
  std::string text = value.getValue().toString(6, RoundingMode::towardZero, '.');
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  if (value.flags() != NumberFlags{}) text += ' ';
  if (value.isInvalid()) text += 'I';
  if (value.mayBeGreater()) text += 'G';
  if (value.mayBeSmaller()) text += 'S';
  if (!value.hasValue()) text += 'N';
  return text;
}

/// Writes what dateTime() reads, or "none".
inline std::string show(DateTime time) {
  if (time.is_not_a_date_time()) return "none";
  const std::string day = to_iso_extended_string(time.date());
  return time == DateTime(time.date()) ? day : day + ' ' + to_simple_string(time.time_of_day());
}

inline std::string show(ValueFlags flags) {
  return std::string(flags.empty ? " empty" : "") + (flags.invalid ? " invalid" : "");
}
inline std::string show(const TAVString& text) { return '\'' + text.getText() + '\'' + show(text.flags()); }
inline std::string show(const TAVDate& date) { return show(date.getDateTime()) + show(date.flags()); }
inline std::string show(const TAVDateRange& range) {
  return show(range.getStart()) + ".." + show(range.getEnd()) + show(range.flags());
}

inline void PrintTo(ThreeValued value, std::ostream* out) {
  *out << (value == ThreeValued::True ? "True" : value == ThreeValued::False ? "False" : "Unknown");
}

}  // namespace sivrelrules_54_0
