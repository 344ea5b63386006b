#pragma once

#include <cstdint>
#include <iterator>
#include <optional>

#include "rules/FieldLoop.h"
#include "rules/FieldReference.h"

namespace sivrelrules_54_0 {

class RuntimeController;

/// How much of a reference's ranges is walked.
enum class Extent {
  declared,  ///< All of them.
  clipped,   ///< Up to the highest indices in the data.
  recorded,  ///< Clipped; and of many repetitions only those that the data has.
};

/// The identifiers that a reference denotes at a state, for one pass of a range-based for. A reference with fixed
/// indices, as nearly all are, costs neither a loop nor a copy.
class Occurrences {
 public:
  struct Iterator {
    const RtInternalIdentifier& operator*() const { return *owner->current_; }
    void operator++() { owner->current_ = owner->walk_ ? owner->walk_->next() : nullptr; }
    bool operator==(std::default_sentinel_t) const { return owner->current_ == nullptr; }

    Occurrences* owner;
  };

  Occurrences(const RuntimeController& controller, const IterationState& state, const FieldReference& reference,
              Extent extent)
      : current_(reference.fixedIdentifier()) {
    if (!current_) startWalk(controller, state, reference, extent);
  }
  Occurrences(const Occurrences&) = delete;
  Occurrences& operator=(const Occurrences&) = delete;

  Iterator begin() { return {this}; }
  std::default_sentinel_t end() const { return {}; }

  /// How many occurrences the ranges declare.
  std::int64_t declaredCount() const { return declaredCount_; }
  bool wasClipped() const { return wasClipped_; }

 private:
  struct Walk {
    const RtInternalIdentifier* next();

    std::optional<FieldLoop> loop;  // Only for a reference with a range.
    std::optional<FieldLoop::Iterator> position;
    RtInternalIdentifier identifier;
  };

  void startWalk(const RuntimeController& controller, const IterationState& state, const FieldReference& reference,
                 Extent extent);

  const RtInternalIdentifier* current_;
  std::optional<Walk> walk_;
  std::int64_t declaredCount_ = 1;
  bool wasClipped_ = false;
};

}  // namespace sivrelrules_54_0
