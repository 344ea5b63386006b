#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace norv::print2 {

/// The finite number that the whole text spells, with a decimal point if any; nothing otherwise.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace norv::print2
