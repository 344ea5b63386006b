/*
 * Trims, splits, joins, replaces, parses and escapes texts byte by byte, without state between
 * calls. The trimming functions and unquote return views into their argument, so the underlying
 * text must outlive the result; the other functions that yield text build new strings. Larger
 * functions rest on smaller ones, as isBlank does on trim and escape on concat.
 */
#include "rules/values/Strings.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include <boost/lexical_cast.hpp>

#include "rules/values/Ascii.h"

namespace sivrelrules_54_0 {

namespace {

char upperCase(char character) {
  return isAsciiLower(character) ? static_cast<char>(character - 'a' + 'A') : character;
}

}  // namespace

std::string_view ltrim(std::string_view text, std::string_view characters) {
  // When every character is to be trimmed, the search gives npos. The minimum turns that into the
  // end of the text, because substr throws for a start beyond it.
  return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view rtrim(std::string_view text, std::string_view characters) {
  return text.substr(0, text.find_last_not_of(characters) + 1);  // npos + 1 is 0
}

std::string_view trim(std::string_view text, std::string_view characters) {
  return ltrim(rtrim(text, characters), characters);
}

// The order of the passes matters: " \t " is blank, but "\t \t" is not, since its space is laid
// bare only after the pass for blanks.
bool isBlank(std::string_view text) { return trim(trim(trim(trim(text, " "), "\t"), "\n"), "\r").empty(); }

bool substringEquals(std::string_view text, std::string_view other, std::size_t position, std::size_t length) {
  // The position is checked first because substr throws beyond the end. A length that reaches too
  // far is cut, so "abc" from 1 with length 10 equals "bc".
  return position <= text.size() && text.substr(position, length) == other;
}

std::string join(std::span<const std::string> texts, std::string_view separator) {
  std::string joined;
  for (const std::string& text : texts) {
    // Comparing addresses singles out the first element even if it is an empty text: "" and "a"
    // joined by a comma give ",a".
    if (&text != texts.data()) joined += separator;
    joined += text;
  }
  return joined;
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string replaceChars(std::string_view text, std::string_view characters, std::string_view replacement) {
  std::string replaced;
  for (const char character : text) {
    if (characters.find(character) == characters.npos) {
      replaced += character;
    } else {
      replaced += replacement;
    }
  }
  return replaced;
}

std::string replaceChar(std::string_view text, char from, char to) {
  std::string replaced(text);
  std::ranges::replace(replaced, from, to);
  return replaced;
}

std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement) {
  std::string replaced;
  // An empty search text would be found at 0 again and again without shortening the text, so the
  // loop would not end.
  if (!search.empty()) {
    for (std::size_t at; (at = text.find(search)) != text.npos; text.remove_prefix(at + search.size())) {
      replaced.append(text.substr(0, at)).append(replacement);
    }
  }
  replaced += text;
  return replaced;
}

std::string_view unquote(std::string_view text) {
  return text.size() < 2 ? std::string_view() : text.substr(1, text.size() - 2);
}

std::string capitalize(std::string_view text) {
  return text.empty() ? std::string() : concat(upperCase(text[0]), text.substr(1));
}

std::string toUpper(std::string_view text) {
  std::string upper(text);
  std::ranges::transform(upper, upper.begin(), upperCase);
  return upper;
}

std::int32_t stringToLong(std::string_view text) {
  using Limits = std::numeric_limits<std::int32_t>;
  // The copy supplies the terminating null that strtoll needs. The wider type keeps an excess
  // visible to the clamp: "3000000000" becomes 2147483647.
  const long long number = std::strtoll(std::string(text).c_str(), nullptr, 10);
  return static_cast<std::int32_t>(std::clamp<long long>(number, Limits::min(), Limits::max()));
}

std::int32_t parseInteger(std::string_view text) { return boost::lexical_cast<std::int32_t>(std::string(text)); }

std::size_t countChar(std::string_view text, char character) { return std::ranges::count(text, character); }

std::int32_t indexOf(std::span<const std::string> texts, std::string_view text) {
  const auto found = std::ranges::find(texts, text);
  return found == texts.end() ? -1 : static_cast<std::int32_t>(found - texts.begin());
}

std::string escape(std::string_view text, char quote) {
  constexpr std::string_view kNamedControls = "abtnvfr";  // '\a' to '\r'
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  std::string escaped;
  for (const char character : text) {
    // Where char is signed, bytes of multi-byte UTF-8 sequences are negative and would pass for
    // control characters below.
    const auto byte = static_cast<unsigned char>(character);
    if (byte >= '\a' && byte <= '\r') {
      escaped += concat('\\', kNamedControls[byte - '\a']);
    } else if (byte == 0xFF) {
      escaped += "\\u007F";
    } else if (byte < ' ') {
      escaped += concat("\\u00", kHexDigits[byte / 16], kHexDigits[byte % 16]);
    } else {
      if (character == '\\' || character == quote) escaped += '\\';
      escaped += character;
    }
  }
  return escaped;
}

}  // namespace sivrelrules_54_0
