/*
 * Builds, transforms and compares the keys under which a run files its occurrences. The root index
 * is kept apart from the indices of the path levels, so the functions that take or return a joined
 * vector split or join at position 0. Transformations return copies and leave their source
 * unchanged. Equality, order and hash must keep using the same parts, because the identifiers
 * serve as keys of containers.
 */
#include "rules/RtInternalIdentifier.h"

#include <algorithm>
#include <tuple>

#include "rules/metadata/IMetaDataValidierung.h"
#include "rules/values/Paths.h"

namespace sivrelrules_54_0 {

// Needs at least the root index, as the rest is taken from begin() + 1. For example, {2, 1, 3}
// gives root index 2 and indices {1, 3}.
RtInternalIdentifier::RtInternalIdentifier(InternedName name, const IndexVector& allIndices,
                                           SemanticIndexSpec semanticIndex, InternedName category)
    : name_(name),
      rootIndex_(indexAt(allIndices, 0)),
      indices_(allIndices.begin() + 1, allIndices.end()),
      semanticIndex_(std::move(semanticIndex)),
      category_(category) {}

IndexVector RtInternalIdentifier::allIndices() const {
  IndexVector all{rootIndex_};
  for (const Index index : indices_) all.push_back(index);
  return all;
}

RtInternalIdentifier RtInternalIdentifier::withIndex(std::size_t position, Index index) const {
  // Leaving out the semantic index matters to look-ups: it takes part in equality, so a copy that
  // kept it would not equal a key stored without one.
  RtInternalIdentifier copy(name_, indices_, rootIndex_, category_);
  indexAt(copy.indices_, position) = index;
  return copy;
}

std::optional<RtInternalIdentifier> RtInternalIdentifier::enclosingContainer(std::string_view pfadName) const {
  const std::string_view container = parentPath(pfadName);
  if (container.empty()) return std::nullopt;
  return enclosedBy(container);
}

RtInternalIdentifier RtInternalIdentifier::enclosedBy(InternedName container) const {
  if (indices_.empty()) throw std::runtime_error("Internal error: identifier without indices.");
  RtInternalIdentifier enclosing(container, indices_, rootIndex_);
  // A lone index stays, so the result has at least one: {2, 3, 1} becomes {2, 3}, then {2}, and
  // then remains {2}.
  if (indices_.size() > 1) enclosing.indices_.pop_back();
  return enclosing;
}

// The names are not compared, and surplus levels of `concrete` are ignored. The pattern
// {kAnyIndex, 1} with {3, 1, 2} gives {3, 1}, but with {3, 2} it gives nothing.
std::optional<RtInternalIdentifier> RtInternalIdentifier::instantiate(const RtInternalIdentifier& concrete) const {
  const auto fill = [](Index& pattern, Index given) {
    if (pattern == kAnyIndex) pattern = given;
    // A kAnyIndex in `concrete` agrees with whatever the pattern has and leaves it as it is.
    return given == kAnyIndex || given == pattern;
  };
  RtInternalIdentifier filled = *this;
  if (concrete.indices_.size() < indices_.size() || !fill(filled.rootIndex_, concrete.rootIndex_)) return std::nullopt;
  for (std::size_t i = 0; i < indices_.size(); ++i) {
    if (!fill(filled.indices_[i], concrete.indices_[i])) return std::nullopt;
  }
  return filled;
}

bool RtInternalIdentifier::operator<(const RtInternalIdentifier& other) const {
  const auto sortKey = [](const RtInternalIdentifier& identifier) {
    const std::string& name = identifier.name_.text();
    // The references spare copies of the vector and the texts; they point into the two
    // identifiers, which outlive the comparison.
    return std::make_tuple(name.size(), identifier.indices_.size(), identifier.rootIndex_,
                           std::cref(identifier.indices_), std::cref(name), std::cref(identifier.semanticIndex_));
  };
  return sortKey(*this) < sortKey(other);
}

// Must leave out the category as operator== does, or equal identifiers could hash differently.
std::uint32_t RtInternalIdentifier::hash() const {
  std::uint32_t indicesHash = 0;
  for (const Index index : indices_) indicesHash = combineHash(indicesHash, fnv(static_cast<std::uint32_t>(index)));
  std::uint32_t hash = combineHash(combineHash(0, name_.hash()), indicesHash);
  hash = combineHash(hash, fnv(static_cast<std::uint32_t>(rootIndex_)));
  return combineHash(hash, fnv(semanticIndex_.hash()));
}

RtInternalIdentifier toInternalIdentifier(const IIdentifier& identifier, const IMetaDataValidierung& meta) {
  const MetaElement* element = meta.findElement(identifier.getName());
  const InternedName name = element ? element->name : meta.getUniqueName(identifier.getName());  // which throws
  return {name, identifier.getIndices(), identifier.getRootIndex()};
}

RtInternalIdentifier identifierAt(InternedName name, const IterationState& state, InternedName category,
                                  SemanticIndexSpec semanticIndex) {
  const Index rootIndex = state.getIndex(0);
  IndexVector indices(state.getIndices().begin() + 1, state.getIndices().end());
  // Only the first running level is replaced. A semantic index from the caller takes precedence
  // over the state's key.
  if (const auto running = std::ranges::find(indices, kRunningSemanticIndex); running != indices.end()) {
    *running = kSemanticIndex;
    if (semanticIndex.isNone()) semanticIndex = SemanticIndexSpec(state.getSemanticKey());
  }
  return {name, std::move(indices), rootIndex, category, std::move(semanticIndex)};
}

}  // namespace sivrelrules_54_0
