/*
 * Cleans up, checks, formats and parses numbers kept as text with a decimal comma. Most formatters
 * split a text into its minus, from minusOf, and the rest, from stripSign, change the rest and
 * join the two again. The parse functions check with isDecimal first and give 0 for what it
 * refuses, whereas textToInt and textToLong read whatever digits lead the text.
 */
#include "util/DecimalText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale>

#include "util/Concat.h"
#include "util/Conversions.h"
#include "util/Strings.h"
#include "util/Utf8.h"

namespace norv::util {
namespace {

constexpr std::size_t kNone = std::string::npos;

std::string_view minusOf(std::string_view text) { return trimLeft(text).starts_with('-') ? "-" : ""; }

// strtoll needs a terminated string, hence the copy. It stops at the first foreign character,
// gives 0 without digits and saturates on overflow.
std::int64_t leadingInteger(std::string_view text) { return std::strtoll(std::string(text).c_str(), nullptr, 10); }

}  // namespace

std::string removeLeadingSign(std::string_view text) {
  const std::string trimmed = trim(text);
  const bool hasSign = trimmed.starts_with('+') || trimmed.starts_with('-');
  // Only one sign goes, along with blanks after it: "- 5" gives "5", but "--5" gives "-5", which
  // isInteger then refuses.
  return trimLeft(std::string_view(trimmed).substr(hasSign ? 1 : 0));
}

std::string stripSign(std::string_view text) {
  const std::string rest = removeLeadingSign(text);
  return rest.empty() ? "0" : rest;
}

std::string stripSignAndPad(std::string_view text, std::size_t width) { return padLeft(stripSign(text), width, '0'); }

std::string normalizeIntegerSign(std::string_view text) { return concat(minusOf(text), stripSign(text)); }

std::string formatIntegerWidth(std::string_view text, std::size_t width) {
  // The minus is added after padding and does not count towards the width: "-5" in width 3 gives
  // "-005".
  return concat(minusOf(text), stripSignAndPad(text, width));
}

std::string formatIntegerWidth(std::int32_t number, std::size_t width) {
  return formatIntegerWidth(toString(number), width);
}

std::string normalizeSign(std::string_view text) {
  if (trim(text).empty()) return {};
  const std::string rest = stripSign(text);
  return concat(minusOf(text), isDigit(rest.front()) ? "" : "0", rest);
}

std::string normalizeNumber(std::string_view text) {
  std::string rest = stripSign(text);
  if (!rest.starts_with('0')) return concat(minusOf(text), rest);
  trimLeftInPlace(rest, "0");
  // Puts back the zero that trimming took too many: "000" gives "0" and "00,5" gives "0,5".
  return concat(minusOf(text), rest.empty() || rest.starts_with(',') ? "0" : "", rest);
}

std::string groupThousands(std::string_view text) {
  constexpr std::size_t kGroupSize = 3;
  std::string_view digits = text.substr(0, text.rfind(','));
  const std::string_view fraction = text.substr(digits.size());
  std::string out;
  // Whatever stands before the last sign is dropped, and the sign is kept out of the count.
  if (const std::size_t sign = digits.find_last_of("+-"); sign != kNone) {
    out += digits[sign];
    digits.remove_prefix(sign + 1);
  }
  for (std::size_t at = 0; at < digits.size(); ++at) {
    // A point goes where the number of digits left is a multiple of three: "1234567" gets them
    // before the 2 and the 5.
    if (at > 0 && (digits.size() - at) % kGroupSize == 0) out += '.';
    out += digits[at];
  }
  out += fraction;
  return out;
}

bool allDigits(std::string_view text) { return std::ranges::all_of(text, isDigit); }

bool isInteger(std::string_view text) {
  const std::string rest = removeLeadingSign(text);
  return !rest.empty() && allDigits(rest);
}

bool isDecimal(std::string_view text) {
  std::string rest = removeLeadingSign(text);
  if (const std::size_t comma = rest.find(','); comma != kNone) rest.erase(comma, 1);
  // allDigits holds for an empty text, so blank input needs its own check. Only one comma was
  // removed, so "1,2,3" fails, as does any point.
  return allDigits(rest) && !trim(text).empty();
}

bool hasTwoDecimals(std::string_view text) {
  const std::string trimmed = trim(text);
  // The size is tested first, as the subtraction would wrap around for shorter texts.
  return isDecimal(trimmed) && trimmed.size() > 2 && trimmed[trimmed.size() - 3] == ',';
}

double parseDouble(std::string_view text) { return isDecimal(text) ? toDouble(text, 0) : 0; }

float parseFloat(std::string_view text) {
  using Limits = std::numeric_limits<float>;
  const double value = parseDouble(text);
  // Converting a double beyond the range of float is undefined, so such values become infinity
  // here.
  if (std::abs(value) > Limits::max()) return value < 0 ? -Limits::infinity() : Limits::infinity();
  return static_cast<float>(value);
}

std::int64_t parseInt64(std::string_view text) {
  // Normalizing joins sign and digits, since strtoll would stop at the blank in "- 5". Decimals
  // are cut off, not rounded: "-12,9" gives -12.
  return isDecimal(text) ? leadingInteger(normalizeIntegerSign(text)) : 0;
}

std::int32_t textToInt(std::string_view text) {
  using Limits = std::numeric_limits<std::int32_t>;
  // Clamped in 64 bits before narrowing, so "3000000000" gives 2147483647.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(leadingInteger(text), Limits::min(), Limits::max()));
}

std::int32_t textToLong(std::string_view text) { return textToInt(text); }

bool parseBool(std::string_view text) { return toBool(text, false); }

std::string formatDecimal(double value, int decimals) {
  constexpr std::size_t kUsualSize = 32;
  // The asterisk takes its precision from the int before the value. The result has a comma whether
  // the C locale writes a point or a comma.
  return replaceAll(formatString(kUsualSize, "%.*f", decimals, value), ".", ",");
}

// Reads the global C++ locale at each call; the formatting above does not depend on it.
std::string localeDecimalPoint() { return concat(std::use_facet<std::numpunct<char>>(std::locale()).decimal_point()); }

}  // namespace norv::util
