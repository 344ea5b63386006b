/*
 * Compares an external identifier with internal ones, using it as a pattern, and orders external
 * identifiers for sorted containers. Both match methods share one comparison and differ only in
 * how they treat an index that the pattern does not accept.
 */
#include "rules/RtExternalIdentifier.h"

#include <tuple>

#include "rules/RtInternalIdentifier.h"
#include "rules/metadata/IMetaDataValidierung.h"

namespace sivrelrules_54_0 {

namespace {

/// `acceptsAnyway(position)` is asked where the pattern's index and the identifier's differ.
template <class Tolerance>
bool matchesPattern(const IIdentifier& pattern, const RtInternalIdentifier& identifier, Tolerance acceptsAnyway) {
  // The wildcard works from the pattern's side only: a kAnyIndex in the identifier needs kAnyIndex
  // in the pattern or the tolerance.
  const auto accepts = [](Index wanted, Index given) { return wanted == kAnyIndex || wanted == given; };
  const IndexVector& wanted = pattern.getIndices();
  const IndexVector& given = identifier.getIndices();
  // The root index gets no tolerance. The sizes must agree before the loop, which reads `given` at
  // the positions of `wanted`.
  if (!accepts(pattern.getRootIndex(), identifier.getRootIndex()) || pattern.getName() != identifier.getName().text() ||
      wanted.size() != given.size()) {
    return false;
  }
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    if (!accepts(wanted[i], given[i]) && !acceptsAnyway(i)) return false;
  }
  return true;
}

}  // namespace

bool RtExternalIdentifier::matches(const RtInternalIdentifier& identifier) const {
  return matchesPattern(*this, identifier, [](std::size_t) { return false; });
}

bool RtExternalIdentifier::matchesWithSingleLevels(const RtInternalIdentifier& identifier,
                                                   const IMetaDataValidierung& meta) const {
  return matchesPattern(*this, identifier, [&](std::size_t i) {
    // With a maximum of 1 at this level, 1 and kAnyIndex mean the same repetition; with a maximum
    // of 5, the pair is refused.
    return indices_[i] == 1 && identifier.getIndices()[i] == kAnyIndex && indexAt(meta.getMaxIndices(name_), i) == 1;
  });
}

bool RtExternalIdentifier::operator<(const RtExternalIdentifier& other) const {
  return std::tie(name_, rootIndex_, indices_) < std::tie(other.name_, other.rootIndex_, other.indices_);
}

bool RtExternalIdentifier::operator==(const RtExternalIdentifier& other) const {
  return std::tie(name_, rootIndex_, indices_) == std::tie(other.name_, other.rootIndex_, other.indices_);
}

}  // namespace sivrelrules_54_0
