#pragma once

#include <string>
#include <utility>

#include "rules/Index.h"

namespace sivrelrules_54_0 {

/// The repetition that a loop stands at.
class IterationState {
 public:
  IterationState() = default;
  /// `indices` begin with the root index. The parent is borrowed.
  explicit IterationState(IndexVector indices, std::string semanticKey = {}, const IterationState* parent = nullptr)
      : indices_(std::move(indices)), semanticKey_(std::move(semanticKey)), parent_(parent) {}

  Index getIndex(std::size_t position) const { return indexAt(indices_, position); }
  Index getLastIndex() const { return getIndex(indices_.size() - 1); }
  const IndexVector& getIndices() const { return indices_; }
  /// Empty unless the loop runs over keys.
  const std::string& getSemanticKey() const { return semanticKey_; }
  const IterationState* getParent() const { return parent_; }
  bool isEmpty() const { return indices_.empty() && semanticKey_.empty(); }

 private:
  IndexVector indices_;
  std::string semanticKey_;
  const IterationState* parent_ = nullptr;
};

}  // namespace sivrelrules_54_0
