/*
 * Collects the index prefixes of registered occurrences and answers whether one exists. Variants
 * with a wildcard layer are built on the first request for that layer and kept in the same set.
 */
#include "rules/IndexRegistry.h"

#include <vector>

namespace sivrelrules_54_0 {

void IndexRegistry::registerIdentifier(const RtInternalIdentifier& identifier) {
  // A known prefix has all its own prefixes registered.
  for (IndexVector prefix = identifier.allIndices(); !prefix.empty() && prefixes_.insert(prefix).second;)
    prefix.pop_back();
}

bool IndexRegistry::containsAt(IndexVector prefix, Index layer) {
  if (layer >= 0) {
    const std::size_t position = static_cast<std::size_t>(layer) + 1;
    // Position 0 holds the root index, so {-2, 3, 1} at layer 0 becomes {-2, -4, 1}.
    if (position + 1 < prefix.size()) prefix[position] = kSemanticIndex;
    if (semanticLayers_.insert(position).second) addSemanticVariants(position);
  }
  return contains(prefix);
}

void IndexRegistry::addSemanticVariants(std::size_t position) {
  // Collected apart, because inserting during the loop could rehash the set and invalidate its
  // iterators.
  std::vector<IndexVector> variants;
  for (const IndexVector& prefix : prefixes_) {
    if (position < prefix.size()) variants.emplace_back(prefix)[position] = kSemanticIndex;
  }
  prefixes_.insert(variants.begin(), variants.end());
}

}  // namespace sivrelrules_54_0
