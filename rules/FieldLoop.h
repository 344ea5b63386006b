#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "rules/FieldReference.h"
#include "rules/RepetitionLoop.h"

namespace sivrelrules_54_0 {

class RunState;

/// Walks the occurrences of a reference. Layer 0 is the root.
class FieldLoop {
 public:
  /// Borrows its loop.
  class Iterator {
   public:
    bool hasNext() const { return repetitions_.hasNext(); }
    RtInternalIdentifier nextIdentifier();

   private:
    friend class FieldLoop;
    friend class FieldListLoop;

    explicit Iterator(const FieldLoop& loop) : loop_(&loop), repetitions_(loop.loop_.begin()) {}

    const FieldLoop* loop_;
    RepetitionLoop::Iterator repetitions_;
  };

  explicit FieldLoop(const FieldReference& reference, const IterationState& state = {});
  FieldLoop(const RtInternalIdentifier& identifier, const IterationState& state);

  Iterator begin() const { return Iterator(*this); }
  /// Throws std::runtime_error if there is none.
  RtInternalIdentifier firstIdentifier() const;

  InternedName getName() const { return name_; }
  bool isFieldLoop() const { return isFieldLoop_; }
  std::int32_t combinationCount() const { return loop_.combinationCount(); }
  std::size_t layerCount() const { return loop_.levelCount(); }
  bool isRangeAt(std::size_t layer) const;
  bool isFirstLayerRange() const { return isRangeAt(0); }

  /// Lets a large loop skip what does not exist.
  void restrictToRegistry(RunState& runState);
  void fixLayer(std::size_t layer, Index index);

  // Each lowers the end of ranges, to `maximum` or to the highest index in the data, and tells whether it cut.
  bool clipLayer(std::size_t layer, Index maximum) { return loop_.clipEnd(layer, maximum); }
  bool clipFirstLayer(const RunState& runState);
  bool clipLastLayer(const RunState& runState);
  bool clipToRecorded(const RunState& runState, std::size_t firstLayer);

 private:
  friend class FieldListLoop;

  InternedName name_;
  RepetitionLoop loop_;
  bool isFieldLoop_;
  SemanticIndexTemplate semanticIndexTemplate_;
  InternedName category_;
  IterationState baseState_;
  bool useParentState_ = false;
};

/// Walks, within each repetition of an outer reference, the occurrences of several references in turn.
class FieldListLoop {
 public:
  /// Throws std::runtime_error if the outer reference has no repetition.
  FieldListLoop(std::span<const FieldReference> references, const FieldReference& outer, const IterationState& state);
  FieldListLoop(const FieldListLoop& other);
  FieldListLoop& operator=(const FieldListLoop&) = delete;

  /// The default identifier at the end.
  RtInternalIdentifier nextIdentifier();
  /// Passes over what is left of the outer repetition.
  void skipRepetition() { current_ = iterators_.size(); }

  /// Narrows all loops to the data and starts again.
  void restrictToRecorded(RunState& runState);
  /// Of the outer loop.
  std::int32_t combinationCount() const { return outerLoop_.combinationCount(); }

 private:
  void enterNextRepetition();

  RepetitionLoop outerLoop_;
  RepetitionLoop::Iterator outerIterator_;
  std::vector<FieldLoop> fieldLoops_;
  std::vector<FieldLoop::Iterator> iterators_;
  std::size_t current_ = 0;
};

}  // namespace sivrelrules_54_0
