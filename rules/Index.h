#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "rules/IndexVector.h"

namespace sivrelrules_54_0 {

inline constexpr Index kAnyIndex = 0;               ///< In a pattern: whatever index.
inline constexpr Index kCurrentIndex = -1;          ///< In a reference: the index that the rule's loop stands at.
inline constexpr Index kNoRootIndex = -2;           ///< The form has no sub-areas.
inline constexpr Index kSemanticIndex = -4;         ///< The identifier's semantic index selects the repetition.
inline constexpr Index kUnknownIndex = -5;          ///< No repetition has the semantic key that was asked for.
inline constexpr Index kRunningSemanticIndex = -6;  ///< The key that the rule's loop stands at selects it.

/// The entry at a position of an IndexVector; std::runtime_error if there is none.
template <class Indices>
auto& indexAt(Indices& indices, std::size_t position) {
  if (position >= indices.size()) throw std::runtime_error("Internal error: index position out of range.");
  return indices[position];
}

}  // namespace sivrelrules_54_0
