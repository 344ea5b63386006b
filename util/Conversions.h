#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

/// Numbers and truth values to text and back, whatever the locale.
namespace norv::util {

template <std::integral Integer>
std::string toString(Integer value) {
  return std::to_string(value);
}
/// "true" or "false".
std::string toString(bool value);
/// Four significant digits, with a decimal comma.
std::string toString(float value);
/// Thirteen significant digits, with a decimal comma.
std::string toString(double value);
std::string toString(const void* pointer);

/// Two digits for each byte of the type.
template <std::unsigned_integral Unsigned>
std::string toHexString(Unsigned value, bool upper) {
  const char* const digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string out(2 * sizeof value, '0');
  for (auto digit = out.rbegin(); value != 0; ++digit, value /= 16) *digit = digits[value % 16];
  return out;
}

// Each reader takes the whole text. It refuses one by throwing boost::bad_lexical_cast, or by returning the fallback.

/// "true", "yes", "ja", "ok", "1" or "false", "no", "nein", "0", in any case.
bool toBool(std::string_view text);
bool toBool(std::string_view text, bool fallback);

// An optional sign and digits, without blanks. The unsigned readers refuse every "-".
std::int32_t toInt(std::string_view text);
std::int32_t toInt(std::string_view text, std::int32_t fallback);
std::int32_t toLong(std::string_view text);
std::int32_t toLong(std::string_view text, std::int32_t fallback);
std::int64_t toLongLong(std::string_view text);
std::int64_t toLongLong(std::string_view text, std::int64_t fallback);
std::uint32_t toUnsignedInt(std::string_view text);
std::uint32_t toUnsignedInt(std::string_view text, std::uint32_t fallback);
std::uint32_t toUnsignedLong(std::string_view text);
std::uint32_t toUnsignedLong(std::string_view text, std::uint32_t fallback);
// As toInt and toUnsignedInt, but nothing for a text that they refuse.
std::optional<std::int32_t> tryToInt(std::string_view text);
std::optional<std::uint32_t> tryToUnsignedInt(std::string_view text);

// With a decimal comma or point; white space around the number is allowed.
float toFloat(std::string_view text);
float toFloat(std::string_view text, float fallback);
double toDouble(std::string_view text);
double toDouble(std::string_view text, double fallback);

}  // namespace norv::util
