#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace sivrelrules_54_0 {

// Pieces of paths such as "/USt2A/Allg/Unternehmen". Each result points into the argument.

constexpr std::int32_t countSlashes(std::string_view path) {
  return static_cast<std::int32_t>(std::ranges::count(path, '/'));
}

constexpr std::int32_t pathDepth(std::string_view path) { return countSlashes(path) - 1; }

/// The first `level` elements: "/USt2A" for 1. The whole path if it has no more.
constexpr std::string_view groupPath(std::string_view path, std::size_t level) {
  std::size_t end = path.find('/');
  for (; level > 0 && end != path.npos; --level) end = path.find('/', end + 1);
  return path.substr(0, end);
}

/// "USt2A".
constexpr std::string_view sectionName(std::string_view path) {
  return path.empty() ? path : path.substr(1, path.find('/', 1) - 1);
}

/// "/USt2A/Allg". Empty at the top level; the whole path if it has no slash.
constexpr std::string_view parentPath(std::string_view path) { return path.substr(0, path.rfind('/')); }

/// "Unternehmen". The whole path if it has no slash.
constexpr std::string_view lastPathElement(std::string_view path) { return path.substr(path.rfind('/') + 1); }

}  // namespace sivrelrules_54_0
