#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

/// UTF-8 texts character by character. Positions are byte offsets, with `std::string::npos` for none; counts are in
/// characters.
///
/// Code values have 16 bits, so a four-byte character does not decode and belongs to no set. Cutting never breaks it
/// up, though: it counts as one character there, as does each stray byte.
namespace norv::util {

using CodeValue = char16_t;
/// What an undecodable byte and the end of the text decode to.
inline constexpr CodeValue kNoCharacter = 0xFFFF;

constexpr bool isAscii(CodeValue code) { return code < 0x80; }
constexpr bool isDigit(CodeValue code) { return code >= '0' && code <= '9'; }
constexpr bool isAsciiLetter(CodeValue code) { return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z'); }
constexpr bool isAsciiAlnum(CodeValue code) { return isDigit(code) || isAsciiLetter(code); }

/// Decodes one character and steps behind it: over one byte when it does not decode, to npos from the end of the text.
/// Overlong forms and surrogates pass.
CodeValue decodeUtf8Next(std::size_t& position, std::string_view text);
/// The bytes of the character at the position: a whole sequence of up to four bytes, or one stray byte. Empty at the
/// end of the text.
std::string_view utf8CharAt(std::string_view text, std::size_t position);

/// Writes the bytes of any code point up to U+10FFFF and returns the end of what it wrote.
constexpr char* encodeUtf8(char32_t code, char* out) {
  constexpr unsigned kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
  int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
  *out++ = static_cast<char>(kLeadBits[following] | code >> 6 * following);
  while (following-- > 0) *out++ = static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
  return out;
}
/// Appends any code point up to U+10FFFF.
void appendUtf8(std::string& out, char32_t code);
void writeUtf8(std::ostream& out, CodeValue code);

/// Whether the text consists of one- to three-byte sequences. `position` receives the last byte looked at.
bool isValidUtf8(std::string_view text, std::size_t* position = nullptr);
/// The number of characters; the number of bytes if one of them does not decode.
std::size_t utf8Length(std::string_view text);
/// Steps by the length that the lead byte announces; npos from the end of the text.
std::size_t nextCharPos(std::size_t position, std::string_view text);
/// The start of the character before the position (npos for the end of the text); npos from the start.
std::size_t prevCharPos(std::size_t position, std::string_view text);

std::string utf8Left(std::string_view text, std::size_t count);
std::string utf8Right(std::string_view text, std::size_t count);
std::string utf8SkipLeft(std::string_view text, std::size_t count);
std::string utf8DropRight(std::string_view text, std::size_t count);
// These two return the characters and leave the rest in the text.
std::string takeLeft(std::string& text, std::size_t count);
std::string takeRight(std::string& text, std::size_t count);
std::string padLeft(std::string_view text, std::size_t width, CodeValue fill);
std::string padRight(std::string_view text, std::size_t width, CodeValue fill);
/// The position of the part within the first `count` characters.
std::size_t findInLeft(std::string_view text, std::string_view part, std::size_t count);

// Searches from `start` to the end of the text. Nothing is found with a set that is not valid UTF-8. The empty set
// gives npos, 0, 0 and the last character, in this order.
std::size_t utf8FindFirstOf(std::string_view text, std::string_view set, std::size_t start = 0);
std::size_t utf8FindFirstNotOf(std::string_view text, std::string_view set, std::size_t start = 0);
std::size_t utf8FindLastOf(std::string_view text, std::string_view set, std::size_t start = 0);
std::size_t utf8FindLastNotOf(std::string_view text, std::string_view set, std::size_t start = 0);

/// A set that is not valid UTF-8 removes nothing.
std::string removeChars(std::string_view text, std::string_view set);
std::string removeCodePoint(std::string_view text, CodeValue code);
std::string keepAsciiAlnum(std::string_view text);
/// The umlauts include "ß".
std::string keepAsciiAlnumAndUmlauts(std::string_view text);
std::string digitsOnly(std::string_view text);
int digitSum(std::string_view text);

// Between UTF-8 and UTF-16, over all of Unicode. Nothing for an ill-formed text.
std::optional<std::u16string> utf8ToUtf16(std::string_view text);
std::optional<std::string> utf16ToUtf8(std::u16string_view text);

}  // namespace norv::util
