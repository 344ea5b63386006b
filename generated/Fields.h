#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "rules/FieldReference.h"

// How the rules name fields, lists of fields and sections. What a list holds is part of its type, so its references are
// built once, when a rule first uses it.

namespace norv_k71_2024 {

/// The rows of the field table.
enum class FieldRow : std::uint16_t {
#define FELD(name, ...) name,
#include "generated/Felder.inc"
#undef FELD
};

/// Which repetitions of its group a field stands for. Outside a repeated group there is only one.
enum class Repetitions { current, all };

template <Repetitions repetitions, FieldRow... rows>
struct FieldList {};

template <FieldRow row>
using SingleField = FieldList<Repetitions::current, row>;

template <FieldRow... rows>
constexpr FieldList<Repetitions::current, rows...> listOf(SingleField<rows>... /*fields*/) {
  return {};
}

template <FieldRow... rows>
constexpr FieldList<Repetitions::all, rows...> inAllRepetitions(SingleField<rows>... /*fields*/) {
  return {};
}

/// Any one field, in the repetition that the rule stands at.
class Field {
 public:
  template <FieldRow row>
  constexpr Field(SingleField<row> /*field*/) : row_(row) {}

  const sivrelrules_54_0::FieldReference& reference() const;
  /// The first repetition at every level of the field's path.
  const sivrelrules_54_0::IterationState& firstPosition() const;
  /// The highest index that each of those levels may have.
  const sivrelrules_54_0::IndexVector& maxIndices() const;

 private:
  FieldRow row_;
};

std::vector<sivrelrules_54_0::FieldReference> buildReferences(Repetitions repetitions, std::span<const FieldRow> rows);

/// The references of one list, or of some single fields. They live until the library is unloaded.
template <Repetitions repetitions, FieldRow... rows>
std::span<const sivrelrules_54_0::FieldReference> referencesOf(FieldList<repetitions, rows...> list) {
  if constexpr (repetitions == Repetitions::current && sizeof...(rows) == 1) {
    return {&Field(list).reference(), 1};
  } else {
    static constexpr FieldRow kRows[] = {rows...};
    static const auto references = buildReferences(repetitions, kRows);
    return references;
  }
}

template <FieldRow first, FieldRow second, FieldRow... others>
std::span<const sivrelrules_54_0::FieldReference> referencesOf(SingleField<first>, SingleField<second>,
                                                               SingleField<others>...) {
  return referencesOf(FieldList<Repetitions::current, first, second, others...>());
}

/// The top-level elements of the payload.
enum class Section { USt2A, UN, FV, Vorsatz };

std::string_view nameOf(Section section);
const sivrelrules_54_0::FieldReference& referenceOf(Section section);

/// One constant for each field, named as the field is: `E3009401`, `StNr`.
namespace fields {
#define FELD(name, ...) inline constexpr SingleField<FieldRow::name> name;
#include "generated/Felder.inc"
#undef FELD
}  // namespace fields

}  // namespace norv_k71_2024
