/*
 * Sets up the walk for a reference without a fixed identifier: either one identifier resolved at
 * the state, or a FieldLoop narrowed as the extent demands, whose position is taken only after the
 * narrowing.
 */
#include "rules/Occurrences.h"

#include "rules/RuntimeController.h"

namespace sivrelrules_54_0 {

void Occurrences::startWalk(const RuntimeController& controller, const IterationState& state,
                            const FieldReference& reference, Extent extent) {
  walk_.emplace();
  if (!reference.isRepeatable()) {
    walk_->identifier = resolveFieldReference(state, reference);
    // Points into walk_ itself, which is why Occurrences must not be copied.
    current_ = &walk_->identifier;
    return;
  }
  FieldLoop& loop = walk_->loop.emplace(reference, state);
  // Counted before clipping, which would lower the number.
  declaredCount_ = loop.combinationCount();
  if (extent != Extent::declared) wasClipped_ = controller.clipFieldLoop(loop, reference);
  if (extent == Extent::recorded) loop.restrictToRegistry(*controller.getRunState());
  walk_->position.emplace(loop.begin());
  current_ = walk_->next();
}

const RtInternalIdentifier* Occurrences::Walk::next() {
  if (!position || !position->hasNext()) return nullptr;
  // Overwrites the previous identifier, so a reference from the iterator holds only until the next
  // step.
  identifier = position->nextIdentifier();
  return &identifier;
}

}  // namespace sivrelrules_54_0
