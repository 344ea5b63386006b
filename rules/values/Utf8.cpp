/*
 * Decodes, counts, cuts and writes UTF-8. decodeUtf8 checks the byte structure and the upper
 * limit, nextCodePoint adds the stricter rules, and counting and cutting step through a text with
 * it. After a failure the position may still stand at the faulty byte, so a loop must stop there
 * instead of trying again.
 */
#include "rules/values/Utf8.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace sivrelrules_54_0 {

namespace {

constexpr std::uint32_t kLastCodePoint = 0x10FFFF;
constexpr std::uint32_t kReplacementCharacter = 0xFFFD;

std::size_t shortestLength(std::uint32_t codePoint) {
  return codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
}

bool isSurrogate(std::uint32_t codePoint) { return codePoint >= 0xD800 && codePoint <= 0xDFFF; }

}  // namespace

std::optional<Utf8Sequence> decodeUtf8(std::string_view text, std::size_t& position) {
  if (position >= text.size()) {
    position = text.npos;
    return std::nullopt;
  }
  const auto lead = static_cast<unsigned char>(text[position]);
  // The leading one bits announce the length: 0xE2 gives 3, ASCII gives 0, and a continuation byte
  // gives 1, which cannot start a sequence.
  const std::size_t length = std::countl_one(lead);
  if (text.size() - position < length) return std::nullopt;
  ++position;
  if (length == 0) return Utf8Sequence{lead, 1};
  if (length == 1 || length > 4) return std::nullopt;

  std::uint32_t codePoint = lead & (0x7F >> length);
  for (const char byte : text.substr(position, length - 1)) {
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    // Each byte adds six bits: E2 82 AC yields 2, then 0x82, then 0x20AC.
    codePoint = codePoint << 6 | (byte & 0x3F);
  }
  position += length - 1;
  if (codePoint > kLastCodePoint) return std::nullopt;
  return Utf8Sequence{codePoint, length};
}

std::optional<std::uint32_t> nextCodePoint(std::string_view text, std::size_t& position) {
  const auto sequence = decodeUtf8(text, position);
  // C0 80 decodes to 0 with length 2, but 0 needs one byte, so it is refused.
  if (!sequence || sequence->length != shortestLength(sequence->codePoint) || isSurrogate(sequence->codePoint)) {
    return std::nullopt;
  }
  return sequence->codePoint;
}

std::int32_t countUtf8CodePoints(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t position = 0; position < text.size(); ++count) {
    if (static_cast<unsigned char>(text[position]) < 0x80) {
      ++position;
    } else if (!nextCodePoint(text, position)) {
      // The break skips the loop's increment, so the byte count stays exact.
      count = text.size();
      break;
    }
  }
  return static_cast<std::int32_t>(std::min<std::size_t>(count, std::numeric_limits<std::int32_t>::max()));
}

std::string substrCodePoints(std::string_view text, std::uint32_t first, std::uint32_t count) {
  // 64 bits keep the sum from wrapping when count is very large.
  const std::uint64_t end = std::uint64_t{first} + count;
  std::string piece;
  for (std::size_t position = 0, n = 0; position < text.size() && n < end; ++n) {
    const auto codePoint = nextCodePoint(text, position);
    // A malformed sequence shows up in the result even if it lies before first.
    if (!codePoint || n >= first) appendUtf8(piece, codePoint.value_or(kReplacementCharacter));
    if (!codePoint) break;
  }
  return piece;
}

void appendUtf8(std::string& text, std::uint32_t codePoint) {
  constexpr std::uint32_t kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::size_t following = shortestLength(codePoint) - 1;
  text += static_cast<char>(kLeadBits[following] | codePoint >> (6 * following));
  while (following-- > 0) text += static_cast<char>(0x80 | (codePoint >> (6 * following) & 0x3F));
}

}  // namespace sivrelrules_54_0
