#pragma once

#include <memory_resource>
#include <set>
#include <unordered_set>

#include "rules/Hash.h"
#include "rules/RtInternalIdentifier.h"

namespace sivrelrules_54_0 {

/// Knows under which index prefixes, root index first, the data have any occurrence.
class IndexRegistry {
 public:
  void registerIdentifier(const RtInternalIdentifier& identifier);

  bool contains(const IndexVector& prefix) const { return prefixes_.contains(prefix); }

  /// As contains, but whatever index will do at the given layer (0 is the first below the root; a negative one is
  /// none), unless that is the prefix's last. Sees what had been registered when it was first asked for that layer.
  bool containsAt(IndexVector prefix, Index layer);

 private:
  void addSemanticVariants(std::size_t position);

  std::pmr::monotonic_buffer_resource memory_;
  std::pmr::unordered_set<IndexVector, IndexVectorHash> prefixes_{&memory_};
  std::set<std::size_t> semanticLayers_;
};

}  // namespace sivrelrules_54_0
