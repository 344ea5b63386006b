#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "rules/RtInternalIdentifier.h"
#include "rules/metadata/MetaElement.h"

namespace sivrelrules_54_0 {

/// The values of index fields, which are the keys by which a semantic index selects a repetition of their container.
/// An outer prefix is the indices that lead to that container, its own left out.
class IndexValueStore {
 public:
  explicit IndexValueStore(const IMetaDataValidierung& meta);

  /// For every stored occurrence.
  void addValue(const RtInternalIdentifier& identifier, std::string_view internalText);

  /// The repetition that has the key, or kUnknownIndex.
  Index lookup(std::string_view containerPath, const IndexVector& outerPrefix, std::string_view key) const;

  /// The index fields that take their format's default: those of a container with one repetition and no key.
  /// Forgets the occurrences seen so far.
  std::set<RtInternalIdentifier> missingDefaults();

  void markKeyInvalid(const RtInternalIdentifier& indexField) { invalidKeys_.insert(placeOf(indexField)); }
  bool isKeyInvalid(const RtInternalIdentifier& indexField) const { return invalidKeys_.contains(placeOf(indexField)); }

 private:
  /// A container or an index field, with an outer prefix.
  using Place = std::pair<const MetaElement*, IndexVector>;

  Place placeOf(const RtInternalIdentifier& indexField) const;
  std::string keyOf(const MetaElement& indexField, std::string_view text) const;

  const IMetaDataValidierung& meta_;
  bool hasIndexFields_;
  std::map<Place, std::map<std::string, Index, std::less<>>> keys_;
  std::map<Place, std::set<Index>> occurrenceIndexFields_;
  std::set<Place> invalidKeys_;
};

}  // namespace sivrelrules_54_0
