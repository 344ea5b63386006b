#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// Numbers as German texts: an optional sign, digits and a decimal comma, with white space around them and behind the
/// sign. Nothing here throws for a text that is no number.
namespace norv::util {

/// " + 5 " gives "5".
std::string removeLeadingSign(std::string_view text);
/// As removeLeadingSign, but "0" when nothing is left.
std::string stripSign(std::string_view text);
std::string stripSignAndPad(std::string_view text, std::size_t width);
/// "+5" gives "5", "-" gives "-0", and the empty text "0".
std::string normalizeIntegerSign(std::string_view text);
/// Pads the digits with zeros: -5 in width 3 is "-005".
std::string formatIntegerWidth(std::string_view text, std::size_t width);
std::string formatIntegerWidth(std::int32_t number, std::size_t width);
/// "+5" gives "5" and "-,5" gives "-0,5"; the empty text stays empty.
std::string normalizeSign(std::string_view text);
/// Drops "+" and leading zeros: "-007,50" gives "-7,50".
std::string normalizeNumber(std::string_view text);
/// "-1234567,891" gives "-1.234.567,891". Does not trim.
std::string groupThousands(std::string_view text);

/// True for the empty text.
bool allDigits(std::string_view text);
bool isInteger(std::string_view text);
/// Digits with at most one comma; a lone sign or comma passes too.
bool isDecimal(std::string_view text);
bool hasTwoDecimals(std::string_view text);

// These give 0 for a text that is no number. An integer beyond its type's range gives the nearest that is within.
double parseDouble(std::string_view text);
float parseFloat(std::string_view text);
/// Cuts a fraction off.
std::int64_t parseInt64(std::string_view text);
/// Reads the number that the text starts with, as atoi does.
std::int32_t textToInt(std::string_view text);
std::int32_t textToLong(std::string_view text);
/// True for the words that toBool reads as true, else false.
bool parseBool(std::string_view text);

/// Fixed-point with a decimal comma, without grouping.
std::string formatDecimal(double value, int decimals);
/// That of the global locale.
std::string localeDecimalPoint();

}  // namespace norv::util
