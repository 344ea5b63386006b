/*
 * Counts through index combinations, the last level fastest, and searches each one ahead of its
 * use. Clipping, restriction, registry, key and filter have to be set before begin(), because an
 * Iterator looks for its first combination in its constructor and later reads the bounds through a
 * pointer to the loop. advance, advanceNumber and advanceKeys call each other level by level,
 * where `fresh` tells whether the deeper levels start anew or move on. loopForReference and
 * loopForIdentifier build such a loop from layers resolved at a state.
 */
#include "rules/RepetitionLoop.h"

#include <algorithm>
#include <limits>

#include "rules/Exceptions.h"
#include "rules/FieldReference.h"
#include "rules/IndexRegistry.h"

namespace sivrelrules_54_0 {

namespace {

constexpr std::int64_t kLargeLoop = 100;

// Computed in 64 bits. An end below the start gives zero or less: from 5 to 3 it is -1.
std::int64_t span(LayerSpec level) { return std::int64_t{level.end} - level.start + 1; }

RepetitionLoop loopAt(const LayerSpecs& layers, const IterationState& state) {
  auto [start, end] = splitLayerSpecs(resolveLayerSpecs(layers, state.getIndices()));
  return {std::move(start), std::move(end), state.getSemanticKey()};
}

}  // namespace

RepetitionLoop::RepetitionLoop(IndexVector start, IndexVector end, IndexRegistry* indexRegistry, Index registryLevel)
    : start_(std::move(start)), end_(std::move(end)), indexRegistry_(indexRegistry), registryLevel_(registryLevel) {
  if (start_.size() != end_.size()) throw std::runtime_error("Internal error: loop bounds of different sizes.");
  if (const auto running = std::ranges::find(start_, kRunningSemanticIndex); running != start_.end()) {
    semanticLevel_ = static_cast<Index>(running - start_.begin());
  }
}

RepetitionLoop::RepetitionLoop(IndexVector start, IndexVector end, std::string fixedKey)
    : RepetitionLoop(std::move(start), std::move(end)) {
  fixedKey_ = std::move(fixedKey);
}

IterationState RepetitionLoop::firstState() const {
  if (Iterator first = begin(); first.hasNext()) return first.next();
  IndexVector indices = start_;
  // kRunningSemanticIndex only marks the level and is no repetition, so the first one takes its
  // place.
  if (semanticLevel_ != kNoLevel) indices[semanticLevel_] = 1;
  return IterationState(std::move(indices));
}

std::int32_t RepetitionLoop::combinationCount() const {
  using Limits = std::numeric_limits<std::int32_t>;
  const auto clamped = [](std::int64_t number) {
    return std::clamp<std::int64_t>(number, Limits::min(), Limits::max());
  };
  std::int64_t count = 1;
  // Clamping after each factor keeps the next product within 64 bits: three levels of 100000 give
  // 10000000000, cut to 2147483647, which is then multiplied and cut again.
  for (std::size_t level = 0; level < levelCount(); ++level) count = clamped(count * clamped(span(getLevel(level))));
  return static_cast<std::int32_t>(count);
}

bool RepetitionLoop::exceedsLimit() const {
  std::int64_t count = 1;
  for (std::size_t level = 0; level < levelCount() && count <= kLargeLoop; ++level) {
    // An empty level counts as 1, so it cannot hide that the others are large. Levels of 1, 10 and
    // 11 indices give 110 and exceed the limit.
    count *= std::max<std::int64_t>(span(getLevel(level)), 1);
  }
  return count > kLargeLoop;
}

void RepetitionLoop::useRegistryIfLarge(IndexRegistry* indexRegistry) {
  if (exceedsLimit()) indexRegistry_ = indexRegistry;
}

bool RepetitionLoop::restrictTo(const IndexVector& indices) {
  for (std::size_t level = 1; level <= indices.size(); ++level) {
    // `indices` has no root, so its first entry belongs to level 1: {kAnyIndex, 3} leaves level 1
    // open and fixes level 2 at 3. Levels fixed before a mismatch stay fixed.
    const Index index = indices[level - 1];
    if (index == kAnyIndex) continue;
    if (const LayerSpec range = getLevel(level); index < range.start || index > range.end) return false;
    start_[level] = end_[level] = index;
  }
  return true;
}

bool RepetitionLoop::clipEnd(std::size_t level, Index maximum) {
  const LayerSpec range = getLevel(level);
  // A level with a single index is left as it is, even if `maximum` lies below it.
  if (!range.isRange() || maximum >= range.end) return false;
  // Never empties the level: 3-99 with the maximum 1 becomes 3-3.
  end_[level] = std::max(maximum, range.start);
  return true;
}

void RepetitionLoop::setFilter(const CombinationFilter* filter, const IterationState* parent) {
  filter_ = filter;
  filterParent_ = parent;
}

RepetitionLoop::Iterator::Iterator(const RepetitionLoop& loop)
    : loop_(&loop), current_(loop.start_), valid_(advance(0, true)) {}

IterationState RepetitionLoop::Iterator::next() {
  if (!valid_) throw std::runtime_error("NoSuchElement");
  // Taken before the advance, which overwrites current_ and currentKey_ with the following
  // combination.
  IterationState state(current_, currentKey_);
  valid_ = advance(0, false);
  return state;
}

// Finds the first combination of the levels from `level` on (`fresh`), or the one after the current.
bool RepetitionLoop::Iterator::advance(std::size_t level, bool fresh) {
  if (level == current_.size()) {
    // All levels are set. A fresh combination is put to the filter; one that is not fresh has been
    // handed out already, and false makes the level above move on.
    return fresh &&
           (!loop_->filter_ || loop_->filter_->accept(IterationState(current_, currentKey_, loop_->filterParent_)));
  }
  // The deeper levels move first, this one only when they are exhausted. Two levels of 1-2 give
  // (1,1), (1,2), (2,1), (2,2).
  if (!fresh && advance(level + 1, false)) return true;
  return static_cast<Index>(level) == loop_->semanticLevel_ ? advanceKeys(level, fresh) : advanceNumber(level, fresh);
}

bool RepetitionLoop::Iterator::advanceNumber(std::size_t level, bool fresh) {
  // Held in 64 bits, so that counting past the largest index cannot overflow.
  const std::int64_t first = fresh ? loop_->start_[level] : std::int64_t{current_[level]} + 1;
  for (std::int64_t index = first; index <= loop_->end_[level]; ++index) {
    current_[level] = static_cast<Index>(index);
    // On a fresh descent the registry is not asked, so an empty registry still leaves the
    // combination of all starts.
    if ((fresh || exists(level)) && advance(level + 1, true)) return true;
  }
  return false;
}

bool RepetitionLoop::Iterator::advanceKeys(std::size_t level, bool fresh) {
  if (!fresh) return false;  // There is one key at most.
  currentKey_ = loop_->fixedKey_;
  // Without a key the level yields nothing, and with it the whole loop. With one, current_ keeps
  // kRunningSemanticIndex here and the key travels beside it in currentKey_.
  return !currentKey_.empty() && advance(level + 1, true);
}

bool RepetitionLoop::Iterator::exists(std::size_t level) const {
  if (!loop_->indexRegistry_) return true;
  // Ends at this level, as the deeper indices still belong to the previous combination.
  IndexVector prefix = subRange(current_, 0, level + 1);
  const Index semanticLevel = loop_->semanticLevel_;
  if (semanticLevel == kNoLevel) return loop_->indexRegistry_->containsAt(std::move(prefix), loop_->registryLevel_);
  // The lookup takes kSemanticIndex where the loop holds its running marker. Levels above the
  // semantic one have no such entry in their prefix yet.
  if (static_cast<std::size_t>(semanticLevel) <= level) prefix[semanticLevel] = kSemanticIndex;
  return loop_->indexRegistry_->containsAt(std::move(prefix), semanticLevel - 1);
}

RepetitionLoop loopForReference(const FieldReference& reference, const IterationState& state) {
  // An empty state is used itself, even if the reference asks for the parent.
  const bool atParent = reference.useParentState() && !state.isEmpty();
  return loopAt(reference.allLayers(), atParent ? required(state.getParent(), "parent state") : state);
}

RepetitionLoop loopForIdentifier(const RtInternalIdentifier& identifier, const IterationState& state) {
  const IndexVector indices = identifier.allIndices();
  // Used as start and end alike, each index becomes a layer of its own, and kCurrentIndex in the
  // identifier is resolved like that of a reference.
  return loopAt(startEndIndicesToLayerSpecs(indices, indices), state);
}

}  // namespace sivrelrules_54_0
