#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "rules/IIdentifier.h"
#include "rules/InternedName.h"
#include "rules/IterationState.h"
#include "rules/SemanticIndexSpec.h"

namespace sivrelrules_54_0 {

class IMetaDataValidierung;

/// The runtime's own key of an occurrence. Names a field by its id and a container by its path. Cheap to copy.
class RtInternalIdentifier {
 public:
  /// Stands for no occurrence.
  RtInternalIdentifier() = default;
  RtInternalIdentifier(InternedName name, IndexVector indices, Index rootIndex = kNoRootIndex,
                       InternedName category = {}, SemanticIndexSpec semanticIndex = {})
      : name_(name),
        rootIndex_(rootIndex),
        indices_(std::move(indices)),
        semanticIndex_(std::move(semanticIndex)),
        category_(category) {}
  /// `allIndices` begin with the root index.
  RtInternalIdentifier(InternedName name, const IndexVector& allIndices, SemanticIndexSpec semanticIndex,
                       InternedName category);

  InternedName getName() const { return name_; }
  Index getRootIndex() const { return rootIndex_; }
  /// One per level of the path.
  const IndexVector& getIndices() const { return indices_; }
  const SemanticIndexSpec& getSemanticIndex() const { return semanticIndex_; }
  /// When set, the occurrence reads as its value's entry in this column of the field's enumeration.
  InternedName getCategory() const { return category_; }

  void setRootIndex(Index rootIndex) { rootIndex_ = rootIndex; }
  void setIndices(IndexVector indices) { indices_ = std::move(indices); }

  /// The root index and the indices.
  IndexVector allIndices() const;

  /// A copy with one index replaced and without semantic index.
  RtInternalIdentifier withIndex(std::size_t position, Index index) const;

  /// The occurrence of the container around it, given its own path; nothing at the top level.
  std::optional<RtInternalIdentifier> enclosingContainer(std::string_view pfadName) const;
  /// The same where the container is known.
  RtInternalIdentifier enclosedBy(InternedName container) const;

  /// As a pattern: a copy with every kAnyIndex filled from `concrete`, or nothing if the two disagree.
  std::optional<RtInternalIdentifier> instantiate(const RtInternalIdentifier& concrete) const;

  // The category takes no part in these three. The order is by the name's length first and by its text late.
  bool operator==(const RtInternalIdentifier& other) const {
    return name_ == other.name_ && rootIndex_ == other.rootIndex_ && indices_ == other.indices_ &&
           semanticIndex_ == other.semanticIndex_;
  }
  bool operator<(const RtInternalIdentifier& other) const;
  std::uint32_t hash() const;

 private:
  InternedName name_;
  Index rootIndex_ = kNoRootIndex;
  IndexVector indices_;
  SemanticIndexSpec semanticIndex_;
  InternedName category_;
};

/// Throws std::invalid_argument for a name that the rule set lacks.
RtInternalIdentifier toInternalIdentifier(const IIdentifier& identifier, const IMetaDataValidierung& meta);

/// The occurrence of `name` at the state's indices. Where the state runs over keys, its key becomes the semantic
/// index, unless one is given.
RtInternalIdentifier identifierAt(InternedName name, const IterationState& state, InternedName category = {},
                                  SemanticIndexSpec semanticIndex = {});

inline Index lastLayerIndex(const RtInternalIdentifier& identifier) {
  return indexAt(identifier.getIndices(), identifier.getIndices().size() - 1);
}

inline bool isContainerPath(const RtInternalIdentifier& identifier) {
  return identifier.getName().text().starts_with('/');
}

}  // namespace sivrelrules_54_0
