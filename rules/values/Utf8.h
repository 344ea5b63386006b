#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sivrelrules_54_0 {

struct Utf8Sequence {
  std::uint32_t codePoint;
  std::size_t length;  ///< In bytes.
};

/// Reads the sequence at `position` and moves behind it. Nothing if it is malformed or cut off; nothing too at the end
/// of the text, where `position` becomes npos.
std::optional<Utf8Sequence> decodeUtf8(std::string_view text, std::size_t& position);

/// As decodeUtf8, but also refuses over-long sequences and surrogates.
std::optional<std::uint32_t> nextCodePoint(std::string_view text, std::size_t& position);

/// The number of bytes instead, if the text is not well-formed.
std::int32_t countUtf8CodePoints(std::string_view text);

/// Ends with U+FFFD at the first malformed sequence.
std::string substrCodePoints(std::string_view text, std::uint32_t first, std::uint32_t count);

void appendUtf8(std::string& text, std::uint32_t codePoint);

}  // namespace sivrelrules_54_0
