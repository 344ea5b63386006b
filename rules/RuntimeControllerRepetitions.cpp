/*
 * Answers questions about repetitions: how many there are, whether a section exists, whether
 * numbering has gaps, and whether two rows hold the same values. Counts and section checks read
 * the occurrences recorded in the run state, which are grouped by root index. The row checks go
 * through field states instead. Several tests give at most Unknown, by way of unknownIf(). The
 * search for equal rows is done once per cache, and later calls only look up their own indices.
 */
#include <algorithm>
#include <optional>
#include <set>

#include "rules/ComparableValue.h"
#include "rules/Occurrences.h"
#include "rules/RepetitionLoop.h"
#include "rules/RepetitionNotUniqueErrorCache.h"
#include "rules/RunState.h"
#include "rules/RuntimeController.h"
#include "rules/metadata/IMetaDataValidierung.h"
#include "rules/values/Strings.h"

namespace sivrelrules_54_0 {
namespace {

using enum FieldState;

// For findings that later data could still overturn: the result is Unknown or False, never True.
constexpr ThreeValued unknownIf(bool holds) { return toThreeValued(holds, true); }

// Repetitions count from 1, so in a set without gaps the highest index equals the size. For 1, 2,
// 3 both are 3, while 1, 3 has the highest index 3 but the size 2. A lone 2 is a gap as well.
bool hasGap(const std::set<Index>& indices) { return !indices.empty() && *indices.rbegin() != std::ssize(indices); }

// The number of the section's repetition, also if a key selects it.
Index numberedIndex(const RunState& runState, std::string_view section, Index index, const IterationState& state,
                    const FieldReference& container) {
  // Only the two key markers need translation. The key comes from the container's template: the
  // value of a field it names, a fixed text, or else the key held by the iteration state.
  if (index != kSemanticIndex && index != kRunningSemanticIndex) return index;
  const SemanticIndexSpec key = container.getTemplate().expand(state);
  if (key.isIdentifier()) return runState.semanticKeyIndex(section, runState.getValue(*key.getIdentifier()));
  return runState.semanticKeyIndex(section, key.isText() ? key.getText() : state.getSemanticKey());
}

// One column per field, without a value where the field is empty.
using Row = std::vector<std::optional<ComparableValue>>;

// Nothing for a row that cannot repeat another: one with an invalid field, or with no filled one.
std::optional<Row> readRow(const RuntimeController& controller, const IterationState& state, FieldReferences fields) {
  Row row;
  for (const FieldReference& field : fields) {
    const RtInternalIdentifier id = resolveFieldReference(state, field);
    const FieldState fieldState = controller.getFieldState(id);
    if (fieldState == INVALID) return std::nullopt;
    auto& column = row.emplace_back();
    if (fieldState == FILLED) {
      // Unlike in ValueSet, each column follows the format of its own field, since values are only
      // compared within a column.
      column =
          comparableValue(controller.getValueText(id), isNumberFormat(controller.getFormatDefinition(field.getName())));
    }
  }
  if (std::ranges::none_of(row, &Row::value_type::has_value)) return std::nullopt;
  return row;
}

// Only the given levels and the last layer vary, each from 1 to its maximum; the other indices
// stay as in the state. The state must carry at least one index, and the levels must lie within
// its indices.
RepetitionLoop loopOverRows(RunState& runState, const IterationState& state, std::span<const std::int32_t> levels,
                            std::int32_t registryLevel) {
  IndexVector start = state.getIndices();
  IndexVector end = start;
  const auto vary = [&](std::size_t level, Index highest) {
    indexAt(start, level) = 1;
    end[level] = highest;
  };
  for (const std::int32_t level : levels) vary(level, runState.getMaxIndex(level));
  vary(start.size() - 1, runState.getMaxRow());
  return RepetitionLoop(start, end, &runState.getIndexRegistry(), registryLevel);
}

}  // namespace

// Levels are shifted by one here, as layer 0 of the run state is the top level. With level 0 this
// asks for layer 1. The levels in loopOverRows() are passed on unshifted.
Index RuntimeController::getMaxIndex(std::int32_t level) const { return runState_.getMaxIndex(level + 1); }

Index RuntimeController::getTopLevelMaxIndex() const { return runState_.getMaxIndex(0); }

// The recorded count is a lower bound, so the number is flagged as possibly greater.
TAVRationalNumber RuntimeController::getRecordedTopLevelCount() const {
  return TAVRationalNumber(runState_.getTopLevelCount(), {.mayBeGreater = true});
}

TAVRationalNumber RuntimeController::getRepetitionCount(std::string_view section, Index rootIndex) const {
  return TAVRationalNumber(runState_.countOccurrences(section, rootIndex), {.mayBeGreater = true});
}

// Without a state or container there is no key to expand, so blank ones are passed. They are
// static to avoid building them on each call.
ThreeValued RuntimeController::containerExists(std::string_view section, Index index, Index rootIndex) const {
  static const IterationState noState;
  static const FieldReference noContainer;
  return containerExistsAt(section, index, rootIndex, noState, noContainer);
}

ThreeValued RuntimeController::containerExistsAt(std::string_view section, Index index, Index rootIndex,
                                                 const IterationState& state, const FieldReference& container) const {
  const auto* byRootIndex = runState_.getOccurrences(section);
  if (!byRootIndex) return ThreeValued::False;
  if (rootIndex == kAnyIndex) {
    return toThreeValued(std::ranges::any_of(
        *byRootIndex, [index](const auto& entry) { return index == kAnyIndex || entry.second.contains(index); }));
  }
  // Below a given root index, kAnyIndex is satisfied by the entry alone; a specific index is first
  // turned into its number.
  const auto entry = byRootIndex->find(rootIndex);
  if (entry == byRootIndex->end()) return ThreeValued::False;
  return toThreeValued(index == kAnyIndex ||
                       entry->second.contains(numberedIndex(runState_, section, index, state, container)));
}

ThreeValued RuntimeController::containerMissing(std::string_view section, Index index, Index rootIndex) const {
  return containerMissing(section, index, rootIndex, IterationState(), FieldReference());
}

// A recorded section gives False. An unrecorded one gives Unknown only if the strict check accepts
// its identifier, because an occurrence that is not allowed cannot be missing.
ThreeValued RuntimeController::containerMissing(std::string_view section, Index index, Index rootIndex,
                                                const IterationState& state, const FieldReference& container) const {
  if (mayHold(containerExistsAt(section, index, rootIndex, state, container))) return ThreeValued::False;

  // The reference nearly always names the section, which spares the lock of making a name.
  const std::string path = concat("/", section);
  const InternedName name = container.getName().text() == path ? container.getName() : InternedName(path);
  const RtInternalIdentifier id(name, {numberedIndex(runState_, section, index, state, container)}, rootIndex);
  return unknownIf(isValid(id, true));
}

bool RuntimeController::clipFieldLoop(FieldLoop& loop, const FieldReference& reference) const {
  bool cut = false;
  if (loop.isFirstLayerRange()) {
    const std::string_view section = metadata_.getElement(reference.getName()).section.text();
    cut = loop.clipLayer(0, runState_.maxRecordedRootIndex({&section, 1}));
  }
  // The clipping stands left of the || so that it runs even if the first layer was cut already.
  // Swapped, it would be skipped and the loop would keep its full range.
  return loop.clipToRecorded(runState_, 1) || cut;
}

// Reports a filled row that follows an empty one. If row 3 holds a value and all fields of row 2
// are empty, the result is Unknown. Row 1 has no predecessor and gives False, as does an invalid
// field in the row before.
ThreeValued RuntimeController::zeilenNichtAufsteigend(const IterationState& state, FieldReferences fields) const {
  if (logger_.isDebugEnabled()) logger_.debug("zeilenNichtAufsteigend");
  const Index row = state.getIndex(2);
  if (row == 1 || !mayHold(anyFieldFilled(state, fields))) return ThreeValued::False;

  const IterationState rowBefore({state.getIndex(0), state.getIndex(1), row - 1});
  return unknownIf(std::ranges::all_of(fields, [&](const FieldReference& field) {
    return getFieldState(FieldLoop(field, rowBefore).firstIdentifier(), true) == EMPTY;
  }));
}

// The indices of all fields go into one set, so the fields may complement each other: 1 and 2 from
// one field and 3 from another are contiguous. One invalid occurrence gives False, and so does a
// group with nothing filled.
ThreeValued RuntimeController::indicesContiguous(const IterationState& state, FieldReferences fields) const {
  std::set<Index> filled;
  for (const FieldReference& field : fields) {
    for (const RtInternalIdentifier& id : Occurrences(*this, state, field, Extent::declared)) {
      const FieldState fieldState = getFieldState(id);
      if (fieldState == INVALID) return ThreeValued::False;
      if (fieldState == FILLED) filled.insert(indexAt(id.getIndices(), 1));
    }
  }
  return unknownIf(!filled.empty() && !hasGap(filled));
}

ThreeValued RuntimeController::containerIndexGap(std::string_view section, Index rootIndex) const {
  const auto* byRootIndex = runState_.getOccurrences(section);
  if (!byRootIndex) return ThreeValued::False;
  const auto entry = byRootIndex->find(rootIndex);
  return unknownIf(entry != byRootIndex->end() && hasGap(entry->second));
}

ThreeValued RuntimeController::outerIndexGap(std::string_view section) const {
  const auto* byRootIndex = runState_.getOccurrences(section);
  if (!byRootIndex) return ThreeValued::False;
  std::set<Index> numbers;
  // The keys are root indices, which the registry has to translate into numbers before they can be
  // checked for gaps. Keys without a number are left out.
  for (const auto& entry : *byRootIndex) {
    if (const auto number = runState_.getUsbRegistry().valueOf(entry.first)) numbers.insert(*number);
  }
  return unknownIf(hasGap(numbers));
}

// The first call compares all rows and fills the cache; later calls do not look at fields or
// levels again. A cache must therefore be used for one combination of them only.
ThreeValued RuntimeController::repetitionNotUnique(const IterationState& state, FieldReferences fields,
                                                   std::span<const std::int32_t> levels,
                                                   RepetitionNotUniqueErrorCache& cache,
                                                   std::int32_t registryLevel) const {
  if (!cache.isBuilt()) {
    std::map<Row, IndexVector> firstWithRow;
    const RepetitionLoop loop = loopOverRows(runState_, state, levels, registryLevel);
    for (auto repetitions = loop.begin(); repetitions.hasNext();) {
      const IterationState repetition = repetitions.next();
      auto row = readRow(*this, repetition, fields);
      if (!row) continue;
      // The map keeps the first repetition with each row. If rows 1, 3 and 4 are equal, the pairs
      // 1, 3 and 1, 4 are added.
      const auto [first, isNew] = firstWithRow.try_emplace(std::move(*row), repetition.getIndices());
      if (!isNew) cache.add(first->second, repetition.getIndices());
    }
    cache.setBuilt();
  }
  return toThreeValued(cache.contains(state.getIndices()));
}

}  // namespace sivrelrules_54_0
