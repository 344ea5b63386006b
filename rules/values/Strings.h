#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sivrelrules_54_0 {

// Functions on bytes; only ASCII letters have a case. A view that is returned points into the argument.

namespace detail {

inline void appendPart(std::string& text, std::string_view part) { text += part; }
inline void appendPart(std::string& text, char part) { text += part; }
void appendPart(std::string& text, std::integral auto number) { text += std::to_string(number); }

}  // namespace detail

/// Joins texts, characters and integers.
template <class... Parts>
std::string concat(const Parts&... parts) {
  std::string text;
  (detail::appendPart(text, parts), ...);
  return text;
}

std::string_view ltrim(std::string_view text, std::string_view characters);
std::string_view rtrim(std::string_view text, std::string_view characters);
std::string_view trim(std::string_view text, std::string_view characters = " \t\n\v\f\r");

/// Whether nothing is left after trimming blanks, then tabs, then LF, then CR, each once.
bool isBlank(std::string_view text);
inline bool startsWithBlank(std::string_view text) { return text.starts_with(' ') || text.starts_with('\t'); }
inline bool endsWithBlank(std::string_view text) { return text.ends_with(' ') || text.ends_with('\t'); }
inline bool startsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
inline bool endsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }
bool substringEquals(std::string_view text, std::string_view other, std::size_t position, std::size_t length);
inline bool isNull(std::string_view text) { return text.empty() || text == "null"; }

std::string join(std::span<const std::string> texts, std::string_view separator);
inline std::string joinWithChar(std::span<const std::string> texts, char separator) {
  return join(texts, {&separator, 1});
}

/// Always one piece more than there are separators.
std::vector<std::string> split(std::string_view text, char separator);

std::string replaceChars(std::string_view text, std::string_view characters, std::string_view replacement);
std::string replaceChar(std::string_view text, char from, char to);
/// From the left, without overlap; what was put in is not searched again.
std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement);

/// Drops the first and the last character, whatever they are.
std::string_view unquote(std::string_view text);
std::string capitalize(std::string_view text);
std::string toUpper(std::string_view text);

/// Reads a leading integer like strtol, clamped to 32 bits; 0 when there is none.
std::int32_t stringToLong(std::string_view text);
/// The whole text as an integer. Throws boost::bad_lexical_cast otherwise.
std::int32_t parseInteger(std::string_view text);

std::size_t countChar(std::string_view text, char character);
inline std::string prependChar(char character, std::string_view text) { return concat(character, text); }
/// -1 when there is none.
std::int32_t indexOf(std::span<const std::string> texts, std::string_view text);

/// Writes control characters, backslashes and the quote as escape sequences.
std::string escape(std::string_view text, char quote);

}  // namespace sivrelrules_54_0
