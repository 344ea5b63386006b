#pragma once

#include <charconv>
#include <concepts>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>

namespace norv::util {
namespace detail {

inline void appendPart(std::string& out, std::string_view text) { out += text; }

template <std::integral Integer>
void appendPart(std::string& out, Integer value) {
  static_assert(!std::same_as<Integer, bool>, "write a truth value with toString");
  if constexpr (std::same_as<Integer, char>) {
    out += value;
  } else {
    char digits[std::numeric_limits<Integer>::digits10 + 2];  // one more digit, and the sign
    out.append(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr);
  }
}

}  // namespace detail

/// Texts, characters and integers (in decimal, whatever the locale) as one text: `concat("Block ", 2, ':')`.
template <typename... Parts>
std::string concat(const Parts&... parts) {
  std::string out;
  (detail::appendPart(out, parts), ...);
  return out;
}

}  // namespace norv::util
