/*
 * Decodes Base64 through a table that gives each byte its six-bit value, or a mark for padding or
 * for a foreign character. base64DecodeInto does the work, four characters to three bytes, and the
 * other decoders wrap it.
 */
#include "util/Base64.h"

#include <array>
#include <cstdint>
#include <stdexcept>

namespace norv::util {
namespace {

constexpr std::size_t kGroupCharacters = 4;
constexpr std::size_t kGroupBytes = 3;
constexpr std::uint8_t kPadding = 64;
constexpr std::uint8_t kInvalid = 255;

constexpr auto kValues = [] {
  constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
  std::array<std::uint8_t, 256> values{};
  values.fill(kInvalid);
  // Runs up to and including 64, which gives "=" the value kPadding.
  for (std::uint8_t value = 0; value <= kPadding; ++value) values[kAlphabet[value]] = value;
  return values;
}();

void requireWholeGroups(std::size_t characters) {
  if (characters % kGroupCharacters != 0) throw std::runtime_error("Invalid source, size is not a multiple of 4");
}

}  // namespace

bool base64DecodeInto(const char* text, std::size_t length, std::string& out) {
  if (!text) return true;
  bool allInAlphabet = true;
  std::array<std::uint8_t, kGroupCharacters> group{};
  std::size_t characters = 0;
  std::size_t padding = 0;
  for (const unsigned char character : std::string_view(text, length)) {
    if (character == '\r' || character == '\n') continue;
    allInAlphabet = allInAlphabet && kValues[character] != kInvalid;
    group[characters++ % kGroupCharacters] = kValues[character];
    if (characters % kGroupCharacters != 0) continue;
    const auto [a, b, c, d] = group;
    // The masks drop the extra bits of kPadding and kInvalid. "Zg==" has the values 25, 38, 64, 64
    // and gives "f" and two surplus bytes, which the padding count removes at the end.
    out += static_cast<char>(a << 2 | (b >> 4 & 0x03));
    out += static_cast<char>(b << 4 | (c >> 2 & 0x0F));
    out += static_cast<char>(c << 6 | (d & 0x3F));
    if (d == kPadding) padding += c == kPadding ? 2 : 1;
  }
  out.resize(out.size() - padding);
  // Checked only now, because line breaks do not count; bytes of whole groups are already in out
  // when this throws.
  requireWholeGroups(characters);
  return allInAlphabet;
}

std::string base64Decode(std::string_view text) {
  std::string bytes;
  base64DecodeInto(text.data(), text.size(), bytes);
  return bytes;
}

std::size_t base64DecodeBuffer(void* out, const void* text, std::size_t length) {
  if (!out || !text) throw std::runtime_error("Invalid parameter");
  // The limit never cuts anything off, since the result is shorter than the text.
  return base64Decode({static_cast<const char*>(text), length}).copy(static_cast<char*>(out), length);
}

std::size_t base64DecodedSize(std::size_t length) {
  requireWholeGroups(length);
  return length / kGroupCharacters * kGroupBytes;
}

}  // namespace norv::util
