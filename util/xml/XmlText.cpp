/*
 * Turns raw XML content into the text it stands for. decodeXmlText consumes the input from the
 * front, one piece per pass: a reference, a CDATA section, a comment, a processing instruction or
 * a run of other characters. The helpers shorten the view they are given and so move the position
 * forward for the loop. An unresolvable reference discards the text collected so far.
 */
#include "util/xml/XmlText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <utility>

#include "util/Concat.h"
#include "util/Utf8.h"

namespace norv::util::xml {
namespace {

/// Markup inside which '&' and '<' mean nothing.
struct LiteralSection {
  std::string_view open;
  std::string_view close;
};

constexpr LiteralSection kCData{"<![CDATA[", "]]>"};
constexpr LiteralSection kComment{"<!--", "-->"};
constexpr LiteralSection kInstruction{"<?", "?>"};

constexpr std::pair<std::string_view, char> kNamedEntities[] = {
    {"amp", '&'}, {"apos", '\''}, {"gt", '>'}, {"lt", '<'}, {"quot", '"'}};

// The character range of XML 1.0: it leaves out most control characters, the surrogates 0xD800 to
// 0xDFFF, and 0xFFFE and 0xFFFF.
bool isXmlCharacter(std::uint32_t value) {
  return value == '\t' || value == '\n' || value == '\r' || (value >= 0x20 && value <= 0xD7FF) ||
         (value >= 0xE000 && value <= 0xFFFD) || (value >= 0x10000 && value <= 0x10FFFF);
}

bool decodeCharacterReference(std::string_view digits, std::string& text) {
  const bool hexadecimal = digits.starts_with('x');
  if (hexadecimal) digits.remove_prefix(1);
  const char* const end = digits.data() + digits.size();
  std::uint32_t value = 0;
  const auto parsed = std::from_chars(digits.data(), end, value, hexadecimal ? 16 : 10);
  // Stray characters make the reference unresolvable, as in &#12a; or &#X41;, since only a small x
  // marks hexadecimal. With no digits at all, as in &#;, parsing stops at the end, value stays 0
  // and the exception below is thrown.
  if (parsed.ptr != end) return false;
  // from_chars leaves value untouched on overflow. The maximum is no XML character, so the
  // reference is rejected below instead of passing as 0.
  if (parsed.ec == std::errc::result_out_of_range) value = std::numeric_limits<std::uint32_t>::max();
  if (!isXmlCharacter(value)) {
    throw XmlResultSet::ParseException(
        concat("Fehler beim Aufloesen einer XML-Entitaet: Zeichen #", value, " nicht zulaessig bei "));
  }
  appendUtf8(text, value);
  return true;
}

bool decodeNamedEntity(std::string_view name, std::string& text) {
  // Accepts capitals too, so &AMP; and &Lt; are resolved like &amp; and &lt;.
  const auto sameLetter = [](char given, char lower) { return given == lower || given == lower - 'a' + 'A'; };
  for (const auto& [known, character] : kNamedEntities) {
    if (!std::ranges::equal(name, known, sameLetter)) continue;
    text += character;
    return true;
  }
  return false;
}

/// Moves the reference that `rest` begins with to `text`; false when it cannot be resolved.
bool takeReference(std::string_view& rest, std::string& text) {
  const std::size_t end = rest.find(';');
  if (end == rest.npos) return false;
  // For &amp; the semicolon is at 4, so the name is the 3 characters from 1 and 5 are removed.
  const std::string_view name = rest.substr(1, end - 1);
  rest.remove_prefix(end + 1);
  return name.starts_with('#') ? decodeCharacterReference(name.substr(1), text) : decodeNamedEntity(name, text);
}

std::string_view take(std::string_view& rest, std::size_t length) {
  const std::string_view taken = rest.substr(0, length);
  rest.remove_prefix(taken.size());
  return taken;
}

/// Takes the section that `rest` begins with, delimiters included.
std::string_view takeSection(std::string_view& rest, const LiteralSection& section) {
  // The search starts behind the opening mark so that the two cannot overlap: <!--> does not count
  // as a closed comment. Without a closing mark, npos makes take() use up the rest.
  const std::size_t end = rest.find(section.close, section.open.size());
  return take(rest, end == rest.npos ? end : end + section.close.size());
}

}  // namespace

std::string decodeXmlText(XmlSpan raw, XmlComments comments) {
  std::string text;
  while (!raw.empty()) {
    if (raw.front() == '&') {
      if (!takeReference(raw, text)) return {};
    } else if (raw.starts_with(kCData.open)) {
      std::string_view content = takeSection(raw, kCData).substr(kCData.open.size());
      if (content.ends_with(kCData.close)) content.remove_suffix(kCData.close.size());
      text += content;
    } else if (raw.starts_with(kComment.open)) {
      const std::string_view comment = takeSection(raw, kComment);
      if (comments == XmlComments::keep) text += comment;
    } else if (raw.starts_with(kInstruction.open)) {
      text += takeSection(raw, kInstruction);
    } else {
      // Starts at the second character, since the first may be the < of a plain tag. That way each
      // pass consumes something and the loop ends: a<b>&amp; is taken as a, <b> and &.
      const auto markup = std::find_if(raw.begin() + 1, raw.end(), [](char c) { return c == '&' || c == '<'; });
      text += take(raw, markup - raw.begin());
    }
  }
  return text;
}

}  // namespace norv::util::xml
