#pragma once

#include <string>
#include <utility>

#include "rules/IIdentifier.h"

namespace sivrelrules_54_0 {

class IMetaDataValidierung;
class RtInternalIdentifier;

/// The identifier that the runtime hands to its callers.
class RtExternalIdentifier : public IIdentifier {
 public:
  RtExternalIdentifier(std::string name, IndexVector indices, Index rootIndex = kNoRootIndex)
      : rootIndex_(rootIndex), indices_(std::move(indices)), name_(std::move(name)) {}
  explicit RtExternalIdentifier(const IIdentifier& other)
      : RtExternalIdentifier(other.getName(), other.getIndices(), other.getRootIndex()) {}

  const std::string& getName() const override { return name_; }
  const IndexVector& getIndices() const override { return indices_; }
  Index getRootIndex() const override { return rootIndex_; }
  std::unique_ptr<IIdentifier> clone() const override { return std::make_unique<RtExternalIdentifier>(*this); }

  void setRootIndex(Index rootIndex) { rootIndex_ = rootIndex; }
  void setIndices(IndexVector indices) { indices_ = std::move(indices); }

  /// As a pattern in which kAnyIndex stands for whatever index.
  bool matches(const RtInternalIdentifier& identifier) const;
  /// The same, but a 1 also accepts kAnyIndex at a level that cannot repeat.
  bool matchesWithSingleLevels(const RtInternalIdentifier& identifier, const IMetaDataValidierung& meta) const;

  /// By name, root index and indices.
  bool operator<(const RtExternalIdentifier& other) const;
  bool operator==(const RtExternalIdentifier& other) const;

 private:
  Index rootIndex_;
  IndexVector indices_;
  std::string name_;
};

}  // namespace sivrelrules_54_0
