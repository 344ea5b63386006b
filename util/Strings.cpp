#include "util/Strings.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "util/Concat.h"
#include "util/Conversions.h"
#include "util/Unicode.h"
#include "util/Utf8.h"

namespace norv::util {
namespace {

constexpr std::size_t kNone = std::string::npos;

std::size_t trimmedStart(std::string_view text, std::string_view set) {
  return std::min(text.find_first_not_of(set), text.size());
}

std::size_t trimmedEnd(std::string_view text, std::string_view set) {
  const std::size_t last = utf8FindLastNotOf(text, set);
  return last == kNone ? 0 : last + utf8CharAt(text, last).size();
}

unsigned scrambleMask(std::size_t plainSize, std::size_t position) {
  constexpr unsigned kMask = 0x5A;
  return (kMask ^ (plainSize + position)) & 0xFF;
}

}  // namespace

bool endsWithOccurrence(std::string_view text, std::string_view pattern) {
  if (text.size() <= pattern.size()) return false;
  if (pattern.empty()) return true;
  std::size_t end = 0;
  for (std::size_t at = text.find(pattern); at != kNone; at = text.find(pattern, end)) end = at + pattern.size();
  return end == text.size();
}

bool startsWithByteOrderMark(const char* text) {
  static constexpr std::string_view kMarks[] = {"\xEF\xBB\xBF", "\xFE\xFF", "\xFF\xFE", "\xF7\x64\x4C",    "+/v8",
                                                "+/v9",         "+/v+",     "+/v/",     "\xDD\x73\x66\x73"};
  if (!text) return false;
  return std::ranges::any_of(kMarks, [start = std::string_view(text)](auto mark) { return start.starts_with(mark); });
}

int compareIgnoreCase(std::string_view a, std::string_view b) { return toLowerCase(a).compare(toLowerCase(b)); }

std::string substringBefore(std::string_view text, std::string_view part) {
  return std::string(text.substr(0, text.find(part)));
}

std::string substringBeforeLast(std::string_view text, std::string_view part) {
  return std::string(text.substr(0, text.rfind(part)));
}

std::string substringFrom(std::string_view text, std::string_view part) {
  const std::size_t at = text.find(part);
  return std::string(at == kNone ? text : text.substr(at));
}

std::string substringAfterLast(std::string_view text, std::string_view part) {
  const std::size_t at = text.rfind(part);
  return std::string(at == kNone || part.empty() ? text : text.substr(at + part.size()));
}

void splitOnce(std::string_view separator, std::string_view text, std::string& before, std::string& after) {
  const std::size_t at = text.find(separator);
  // The text may be a view of either result, so both are copied before one is assigned.
  std::string head(text.substr(0, at));
  after = std::string(at == kNone ? "" : text.substr(at + separator.size()));
  before = std::move(head);
}

std::string ensurePrefix(std::string_view text, std::string_view prefix) {
  return text.starts_with(prefix) ? std::string(text) : concat(prefix, text);
}

std::string ensureSuffix(std::string_view text, std::string_view suffix) {
  return text.ends_with(suffix) ? std::string(text) : concat(text, suffix);
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  if (from.empty()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = text.find(from); at != kNone; at = text.find(from)) {
    out.append(text, 0, at).append(to);
    text.remove_prefix(at + from.size());
  }
  out += text;
  return out;
}

std::string replaceAll(std::string_view text, std::initializer_list<Replacement> replacements) {
  std::string out(text);
  for (const auto& [from, to] : replacements) {
    if (contains(out, from)) out = replaceAll(out, from, to);
  }
  return out;
}

std::string removeAll(std::string_view text, std::string_view part) {
  if (part.empty() || !contains(text, part)) return std::string(text);
  std::string out;
  for (const char byte : text) {
    out += byte;
    if (out.ends_with(part)) out.resize(out.size() - part.size());
  }
  return out;
}

std::string trimLeft(std::string_view text, std::string_view set) {
  return std::string(text.substr(trimmedStart(text, set)));
}

std::string trimRight(std::string_view text, std::string_view set) {
  return std::string(text.substr(0, trimmedEnd(text, set)));
}

std::string trim(std::string_view text, std::string_view set) {
  return trimRight(text.substr(trimmedStart(text, set)), set);
}

void trimLeftInPlace(std::string& text, std::string_view set) { text.erase(0, trimmedStart(text, set)); }

void trimRightInPlace(std::string& text, std::string_view set) { text.resize(trimmedEnd(text, set)); }

void trimInPlace(std::string& text, std::string_view set) {
  trimLeftInPlace(text, set);
  trimRightInPlace(text, set);
}

std::vector<std::string> split(std::string_view text, std::string_view delimiters) {
  std::vector<std::string> fields;
  for (;;) {
    const std::size_t at = utf8FindFirstOf(text, delimiters);
    fields.emplace_back(text.substr(0, at));
    if (at == kNone) return fields;
    text.remove_prefix(at + utf8CharAt(text, at).size());
  }
}

std::string nextToken(std::string& text, std::string_view separator) {
  std::string token = substringBefore(text, separator);
  text.erase(0, token.size() + utf8CharAt(text, token.size()).size());
  return token;
}

std::string takeLastToken(std::string& text, std::string_view delimiters) {
  const std::size_t at = utf8FindLastOf(text, delimiters);
  if (at == kNone) return std::exchange(text, {});
  std::string token = text.substr(at + utf8CharAt(text, at).size());
  text.resize(at);
  return token;
}

std::string joinAlternatives(const std::vector<std::string>& texts) {
  if (texts.empty()) return "{ leer! }";
  std::string out = texts.front();
  for (std::size_t i = 1; i < texts.size(); ++i) out.append(i + 1 < texts.size() ? ", " : " oder ").append(texts[i]);
  return out;
}

std::string joinWithSuffixes(const std::set<std::string>& texts, std::string_view separator) {
  std::string out;
  for (const std::string& text : texts) out.append(text).append(separator);
  return out;
}

std::string percentEncode(std::string_view text) {
  constexpr std::string_view kReserved = "$&+,/:;=?@ #%";
  std::string out;
  for (const char byte : text) {
    const auto value = static_cast<std::uint8_t>(byte);
    if (value < ' ' || !isAscii(value) || kReserved.find(byte) != kNone) {
      out.append("%").append(toHexString(value, true));
    } else {
      out += byte;
    }
  }
  return out;
}

std::string percentDecode(std::string_view text) {
  std::string out;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '%') {
      out += text[at];
      continue;
    }
    const std::string digits(text.substr(at + 1, 2));
    char* end = nullptr;
    out += static_cast<char>(std::strtol(digits.c_str(), &end, 16));
    if (end == digits.c_str()) throw std::invalid_argument("invalid stoi argument");
    at += digits.size();
  }
  return out;
}

std::string formatString(std::size_t sizeHint, const char* format, ...) {
  if (!format) return {};
  std::string out(sizeHint, '\0');
  for (;;) {
    std::va_list arguments;
    va_start(arguments, format);
    const int size = std::vsnprintf(out.data(), out.size() + 1, format, arguments);
    va_end(arguments);
    if (size < 0) return {};
    const bool complete = std::cmp_less_equal(size, out.size());
    out.resize(size);
    if (complete) return out;
  }
}

std::string scrambleText(std::string_view text) {
  std::string out;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const unsigned masked = static_cast<unsigned char>(text[at]) ^ scrambleMask(text.size(), at);
    out += static_cast<char>('a' + masked % 16);
    out += static_cast<char>('A' + masked / 16);
  }
  return out;
}

std::string unscrambleText(std::string_view scrambled) {
  std::string out(scrambled.size() / 2, '\0');
  for (std::size_t at = 0; at < out.size(); ++at) {
    const unsigned masked = (scrambled[2 * at] - 'a') + (scrambled[2 * at + 1] - 'A') * 16;
    out[at] = static_cast<char>(masked ^ scrambleMask(out.size(), at));
  }
  return out;
}

}  // namespace norv::util
