#pragma once

#include <cstddef>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

/// Searching, cutting, replacing, trimming, splitting and joining of UTF-8 texts. Positions are byte offsets, with
/// `std::string::npos` for none.
namespace norv::util {

inline constexpr std::string_view kWhitespace = " \t\r\n";
inline constexpr std::string_view kCrLf = "\r\n";
inline constexpr std::string_view kLf = "\n";

constexpr bool startsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
constexpr bool endsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }
constexpr bool contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
constexpr std::size_t lastIndexOf(std::string_view text, std::string_view part) { return text.rfind(part); }
/// Whether the text is longer than the pattern and ends with one of its occurrences, taken from the left without
/// overlap: "aaa" does not end with an occurrence of "aa".
bool endsWithOccurrence(std::string_view text, std::string_view pattern);
/// The marks of UTF-8, UTF-16, UTF-1, UTF-7 and UTF-EBCDIC. False for null.
bool startsWithByteOrderMark(const char* text);
/// Negative, zero or positive, by the bytes of the lower-cased texts.
int compareIgnoreCase(std::string_view a, std::string_view b);

// Each of these four gives the whole text when the part does not occur.
std::string substringBefore(std::string_view text, std::string_view part);
std::string substringBeforeLast(std::string_view text, std::string_view part);
std::string substringFrom(std::string_view text, std::string_view part);
std::string substringAfterLast(std::string_view text, std::string_view part);
/// Cuts at the first separator. Without one, `before` is the text and `after` is empty.
void splitOnce(std::string_view separator, std::string_view text, std::string& before, std::string& after);
std::string ensurePrefix(std::string_view text, std::string_view prefix);
std::string ensureSuffix(std::string_view text, std::string_view suffix);

struct Replacement {
  std::string_view from;
  std::string_view to;
};

/// From left to right; inserted text is not searched again. An empty `from` changes nothing.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// One replacement after the other, each on the result of the one before.
std::string replaceAll(std::string_view text, std::initializer_list<Replacement> replacements);
/// Also removes the occurrences that a removal forms: "aabb" without "ab" is empty.
std::string removeAll(std::string_view text, std::string_view part);

// On the left the set is taken as bytes, on the right as characters.
std::string trimLeft(std::string_view text, std::string_view set = kWhitespace);
std::string trimRight(std::string_view text, std::string_view set = kWhitespace);
std::string trim(std::string_view text, std::string_view set = kWhitespace);
void trimLeftInPlace(std::string& text, std::string_view set = kWhitespace);
void trimRightInPlace(std::string& text, std::string_view set = kWhitespace);
void trimInPlace(std::string& text, std::string_view set = kWhitespace);

/// Splits at every character of the set. Empty fields stay, so there is always at least one.
std::vector<std::string> split(std::string_view text, std::string_view delimiters);
/// Takes what stands before the separator off the text, and drops the separator's first character.
std::string nextToken(std::string& text, std::string_view separator);
/// Takes what stands behind the last delimiter off the text (all of it without one), and drops that delimiter.
std::string takeLastToken(std::string& text, std::string_view delimiters);

/// "a, b oder c"; "{ leer! }" for no element.
std::string joinAlternatives(const std::vector<std::string>& texts);
/// Every element followed by the separator.
std::string joinWithSuffixes(const std::set<std::string>& texts, std::string_view separator);

std::string percentEncode(std::string_view text);
/// Throws std::invalid_argument when no hexadecimal number follows a "%".
std::string percentDecode(std::string_view text);
/// As printf, of any length. Empty for a null format or a formatting error.
[[gnu::format(printf, 2, 3)]] std::string formatString(std::size_t sizeHint, const char* format, ...);
/// Makes a text unreadable at a glance, at twice its length. This is no encryption.
std::string scrambleText(std::string_view text);
std::string unscrambleText(std::string_view scrambled);

}  // namespace norv::util
