#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "rules/Index.h"

namespace sivrelrules_54_0 {

inline constexpr std::uint32_t kFnvOffsetBasis = 0x811c9dc5;
inline constexpr std::uint32_t kFnvPrime = 16777619;

/// 32-bit FNV-1a.
constexpr std::uint32_t fnv(std::string_view bytes) {
  std::uint32_t hash = kFnvOffsetBasis;
  for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * kFnvPrime;
  return hash;
}

/// 32-bit FNV-1a of a word's four bytes, lowest first.
constexpr std::uint32_t fnv(std::uint32_t word) {
  const auto step = [word](std::uint32_t hash, int shift) { return (hash ^ ((word >> shift) & 0xFF)) * kFnvPrime; };
  return step(step(step(step(kFnvOffsetBasis, 0), 8), 16), 24);
}

constexpr std::uint32_t combineHash(std::uint32_t seed, std::uint32_t hash) {
  return seed ^ (hash + 0x9e3779b9 + (seed << 6) + (seed >> 2));
}

/// Cheap, for indices that the metadata bound.
struct IndexVectorHash {
  std::size_t operator()(const IndexVector& indices) const {
    std::size_t hash = 0;
    for (const Index index : indices) hash = hash * kFnvPrime + static_cast<std::size_t>(index);
    return hash;
  }
};

/// Lets an unordered container of strings be searched with a std::string_view (together with std::equal_to<>).
struct TextHash : std::hash<std::string_view> {
  using is_transparent = void;
};

}  // namespace sivrelrules_54_0
