/*
 * Turns numbers and truth values into text and back with a decimal comma, independent of the
 * global locale. The read functions return nothing for a text they refuse; each public reader then
 * either throws through orThrow, puts in the fallback or passes the empty optional on.
 */
#include "util/Conversions.h"

#include <charconv>
#include <iterator>
#include <locale>
#include <optional>
#include <sstream>

#include "util/DecimalText.h"
#include "util/Strings.h"
#include "util/Unicode.h"

namespace norv::util {
namespace {

constexpr int kFloatDigits = 4;
constexpr int kDoubleDigits = 13;

std::string writeFloating(double value, int significantDigits) {
  char text[32];
  // The general format turns to an exponent when the digits do not suffice: 12346 with four digits
  // becomes "1,235e+04".
  char* end = std::to_chars(text, std::end(text), value, std::chars_format::general, significantDigits).ptr;
  return replaceAll({text, end}, ".", ",");
}

std::optional<bool> readBool(std::string_view text) {
  const std::string word = toLowerCase(text);
  if (word == "true" || word == "yes" || word == "ja" || word == "ok" || word == "1") return true;
  if (word == "false" || word == "no" || word == "nein" || word == "0") return false;
  return std::nullopt;
}

template <typename Integer>
std::optional<Integer> readInteger(std::string_view text) {
  // from_chars knows no plus sign, so it is removed here. In "+-5" it stays, or the text would be
  // read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  const char* const end = text.data() + text.size();
  Integer value{};
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Refuses an empty text, a number out of range such as "2147483648" for 32 bits, and anything
  // left over as in "12a".
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

template <typename Floating>
std::optional<Floating> readFloating(std::string_view text) {
  // normalizeSign trims, drops a plus and supplies a missing zero, so " +,5" arrives as "0.5".
  std::istringstream in(replaceAll(normalizeSign(text), ",", "."));
  in.imbue(std::locale::classic());
  Floating value{};
  // The number must reach the end of the stream. "1.234,5" becomes "1.234.5", stops at the second
  // point and is refused, so grouped numbers cannot be read.
  if (!(in >> value) || !in.eof()) return std::nullopt;
  return value;
}

template <typename Value>
Value orThrow(std::optional<Value> value) {
  // The exception names std::string as source and the wanted type as target.
  if (!value) throw boost::bad_lexical_cast(typeid(std::string), typeid(Value));
  return *value;
}

}  // namespace

std::string toString(bool value) { return value ? "true" : "false"; }
std::string toString(float value) { return writeFloating(value, kFloatDigits); }
std::string toString(double value) { return writeFloating(value, kDoubleDigits); }
// Upper case, without "0x", and padded with zeros to the full width of a pointer.
std::string toString(const void* pointer) { return toHexString(reinterpret_cast<std::uintptr_t>(pointer), true); }

bool toBool(std::string_view text) { return orThrow(readBool(text)); }
bool toBool(std::string_view text, bool fallback) { return readBool(text).value_or(fallback); }

std::int32_t toInt(std::string_view text) { return orThrow(readInteger<std::int32_t>(text)); }
std::int32_t toInt(std::string_view text, std::int32_t fallback) {
  return readInteger<std::int32_t>(text).value_or(fallback);
}

// The "long" readers stay at 32 bits on every platform, whatever the size of the type long.
std::int32_t toLong(std::string_view text) { return toInt(text); }
std::int32_t toLong(std::string_view text, std::int32_t fallback) { return toInt(text, fallback); }

std::int64_t toLongLong(std::string_view text) { return orThrow(readInteger<std::int64_t>(text)); }
std::int64_t toLongLong(std::string_view text, std::int64_t fallback) {
  return readInteger<std::int64_t>(text).value_or(fallback);
}

std::uint32_t toUnsignedInt(std::string_view text) { return orThrow(readInteger<std::uint32_t>(text)); }
std::uint32_t toUnsignedInt(std::string_view text, std::uint32_t fallback) {
  return readInteger<std::uint32_t>(text).value_or(fallback);
}

std::uint32_t toUnsignedLong(std::string_view text) { return toUnsignedInt(text); }
std::uint32_t toUnsignedLong(std::string_view text, std::uint32_t fallback) { return toUnsignedInt(text, fallback); }

std::optional<std::int32_t> tryToInt(std::string_view text) { return readInteger<std::int32_t>(text); }
std::optional<std::uint32_t> tryToUnsignedInt(std::string_view text) { return readInteger<std::uint32_t>(text); }

float toFloat(std::string_view text) { return orThrow(readFloating<float>(text)); }
float toFloat(std::string_view text, float fallback) { return readFloating<float>(text).value_or(fallback); }

double toDouble(std::string_view text) { return orThrow(readFloating<double>(text)); }
double toDouble(std::string_view text, double fallback) { return readFloating<double>(text).value_or(fallback); }

}  // namespace norv::util
