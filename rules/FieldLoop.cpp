/*
 * Turns field references into concrete identifiers by running through the index combinations of
 * their layers. FieldLoop handles one reference; FieldListLoop nests several of them in an outer
 * loop, pinning their leading layers to the current outer repetition. The clip methods narrow
 * ranges to what the run state has recorded, and must run before an iterator is taken, as
 * restrictToRecorded() does.
 */
#include "rules/FieldLoop.h"

#include "rules/Exceptions.h"
#include "rules/RunState.h"

namespace sivrelrules_54_0 {

FieldLoop::FieldLoop(const FieldReference& reference, const IterationState& state)
    : name_(reference.getName()),
      loop_(loopForReference(reference, state)),
      isFieldLoop_(reference.isField()),
      semanticIndexTemplate_(reference.getTemplate()),
      category_(reference.getCategory()),
      baseState_(state),
      useParentState_(reference.useParentState()) {}

FieldLoop::FieldLoop(const RtInternalIdentifier& identifier, const IterationState& state)
    : name_(identifier.getName()),
      loop_(loopForIdentifier(identifier, state)),
      isFieldLoop_(!isContainerPath(identifier)),
      semanticIndexTemplate_(SemanticIndexTemplate::fromSpec(identifier.getSemanticIndex())),
      category_(identifier.getCategory()),
      baseState_(state) {}

// Starts a fresh iterator on each call, so it does not advance any walk in progress.
RtInternalIdentifier FieldLoop::firstIdentifier() const {
  const IterationState& state = useParentState_ ? required(baseState_.getParent(), "parent state") : baseState_;
  SemanticIndexSpec semanticIndex = semanticIndexTemplate_.expand(state);
  return identifierAt(name_, loop_.begin().next(), category_, std::move(semanticIndex));
}

RtInternalIdentifier FieldLoop::Iterator::nextIdentifier() {
  const IterationState state = repetitions_.next();
  // The repetition supplies the indices, while the semantic index is expanded against the state
  // the loop was created with.
  return identifierAt(loop_->name_, state, loop_->category_, loop_->semanticIndexTemplate_.expand(loop_->baseState_));
}

bool FieldLoop::isRangeAt(std::size_t layer) const {
  // A layer beyond the last one is no range, and neither is one whose start equals its end, such
  // as 3 to 3.
  return layer < layerCount() && loop_.getStart()[layer] < loop_.getEnd()[layer];
}

void FieldLoop::restrictToRegistry(RunState& runState) { loop_.useRegistryIfLarge(&runState.getIndexRegistry()); }

void FieldLoop::fixLayer(std::size_t layer, Index index) {
  loop_.setStart(layer, index);
  loop_.setEnd(layer, index);
}

bool FieldLoop::clipFirstLayer(const RunState& runState) { return clipLayer(0, runState.getMaxIndex(0)); }

bool FieldLoop::clipLastLayer(const RunState& runState) { return clipLayer(layerCount() - 1, runState.getMaxRow()); }

bool FieldLoop::clipToRecorded(const RunState& runState, std::size_t firstLayer) {
  // The last layer of a field loop is limited by the highest row, the others by the highest index
  // of their layer. With four layers and firstLayer 1, a field clips layer 3 by row and 1 and 2 by
  // index; a container clips 1 to 3 by index.
  bool cut = isFieldLoop_ && clipLastLayer(runState);
  const std::size_t end = layerCount() - (isFieldLoop_ ? 1 : 0);
  // The |= keeps clipping after the first cut; a short-circuiting || would leave later layers
  // wide.
  for (std::size_t layer = firstLayer; layer < end; ++layer) cut |= clipLayer(layer, runState.getMaxIndex(layer));
  return cut;
}

FieldListLoop::FieldListLoop(std::span<const FieldReference> references, const FieldReference& outer,
                             const IterationState& state)
    : outerLoop_(loopForReference(outer, state)), outerIterator_(outerLoop_.begin()) {
  for (const FieldReference& reference : references) fieldLoops_.emplace_back(reference, state);
  // Comes after all loops are in place, because the iterators keep pointers to them and a growing
  // vector would move them.
  enterNextRepetition();
}

FieldListLoop::FieldListLoop(const FieldListLoop& other)
    : outerLoop_(other.outerLoop_),
      outerIterator_(other.outerIterator_),
      fieldLoops_(other.fieldLoops_),
      iterators_(other.iterators_),
      current_(other.current_) {
  // The copied iterators still point into the other object's loops. They are bound to this
  // object's own loops here and keep their positions.
  outerIterator_.loop_ = &outerLoop_;
  for (std::size_t i = 0; i < iterators_.size(); ++i) {
    iterators_[i].loop_ = &fieldLoops_[i];
    iterators_[i].repetitions_.loop_ = &fieldLoops_[i].loop_;
  }
}

RtInternalIdentifier FieldListLoop::nextIdentifier() {
  // Repeats because an outer repetition may hold no occurrence at all. current_ survives between
  // calls, so a reference is exhausted before the next one starts.
  while (true) {
    for (; current_ < iterators_.size(); ++current_) {
      if (iterators_[current_].hasNext()) return iterators_[current_].nextIdentifier();
    }
    if (!outerIterator_.hasNext()) return {};
    enterNextRepetition();
  }
}

void FieldListLoop::restrictToRecorded(RunState& runState) {
  for (std::size_t level = 0; level < outerLoop_.levelCount(); ++level)
    outerLoop_.clipEnd(level, runState.getMaxIndex(level));
  outerLoop_.useRegistryIfLarge(&runState.getIndexRegistry());
  for (FieldLoop& loop : fieldLoops_) {
    // Starts behind the outer layers, since enterNextRepetition() overwrites those with fixed
    // indices anyway.
    loop.clipToRecorded(runState, outerLoop_.levelCount());
    loop.restrictToRegistry(runState);
  }
  // The old position belongs to the wider ranges, so the walk restarts on the narrowed loop.
  outerIterator_ = outerLoop_.begin();
  enterNextRepetition();
}

void FieldListLoop::enterNextRepetition() {
  const IterationState outer = outerIterator_.next();
  iterators_.clear();
  for (FieldLoop& loop : fieldLoops_) {
    // Pinning must precede begin(), so that each new iterator runs only within this outer
    // repetition. If the outer state has the indices 1 and 4, layers 0 and 1 of each loop become 1
    // to 1 and 4 to 4.
    for (std::size_t layer = 0; layer < outer.getIndices().size(); ++layer) loop.fixLayer(layer, outer.getIndex(layer));
    iterators_.push_back(loop.begin());
  }
  current_ = 0;
}

}  // namespace sivrelrules_54_0
