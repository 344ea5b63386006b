#pragma once

#include <cstdint>
#include <stdexcept>

namespace sivrelrules_54_0 {

/// The result of a condition. Unknown means that it may hold: fields are empty or repetitions may be missing.
enum class ThreeValued : std::int32_t { True = 0, Unknown = 1, False = 2 };

/// Whether a rule with this condition reports its finding: it does for Unknown as for True.
constexpr bool mayHold(ThreeValued condition) { return condition != ThreeValued::False; }

/// False for a test that fails; for one that passes True, or Unknown if missing data could overturn it.
constexpr ThreeValued toThreeValued(bool holds, bool uncertain = false) {
  if (!holds) return ThreeValued::False;
  return uncertain ? ThreeValued::Unknown : ThreeValued::True;
}

[[noreturn]] inline void throwInvalidThreeValued() { throw std::invalid_argument("Invalid validation result type."); }

/// AND. Throws std::invalid_argument if `right` is none of the three values.
constexpr ThreeValued operator&(ThreeValued left, ThreeValued right) {
  switch (right) {
    case ThreeValued::True: return left;
    case ThreeValued::Unknown: return left == ThreeValued::False ? left : right;
    case ThreeValued::False: return right;
  }
  throwInvalidThreeValued();
}

/// OR. Throws std::invalid_argument if `right` is none of the three values.
constexpr ThreeValued operator|(ThreeValued left, ThreeValued right) {
  switch (right) {
    case ThreeValued::True: return right;
    case ThreeValued::Unknown: return left == ThreeValued::True ? left : right;
    case ThreeValued::False: return left;
  }
  throwInvalidThreeValued();
}

}  // namespace sivrelrules_54_0
