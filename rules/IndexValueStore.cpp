/*
 * Maps the key values of index fields to the repetitions of their containers, so that a semantic
 * index can be resolved to a number. Storing a value records its key, if it belongs to an index
 * field, and also notes which repetitions of the enclosing containers occur. Lookups use the keys;
 * the search for missing defaults compares both records and then empties the second.
 */
#include "rules/IndexValueStore.h"

#include "rules/LayerSpec.h"
#include "rules/formats/IFormatDefinition.h"
#include "rules/metadata/IMetaDataValidierung.h"
#include "rules/metadata/MetaKeys.h"
#include "rules/values/Paths.h"
#include "rules/values/Strings.h"

namespace sivrelrules_54_0 {

namespace {

/// "0012,50" and "12,5" are the same key.
std::string normalisedNumber(std::string_view text, char separator) {
  const bool negative = text.starts_with('-');
  text = ltrim(text.substr(negative ? 1 : 0), "0");
  // Trailing zeros go only behind a separator, so "100" stays while "12,00" becomes "12"; "-0"
  // ends up as "0".
  if (text.find(separator) != text.npos) text = rtrim(rtrim(text, "0"), {&separator, 1});
  return text.empty() ? "0" : concat(negative ? "-" : "", text);
}

}  // namespace

IndexValueStore::IndexValueStore(const IMetaDataValidierung& meta)
    : meta_(meta), hasIndexFields_(meta.hatIndexFelder()) {}

void IndexValueStore::addValue(const RtInternalIdentifier& identifier, std::string_view internalText) {
  const MetaElement& element = meta_.getElement(identifier.getName());
  const IndexVector& indices = identifier.getIndices();
  if (element.indexFeld) {
    // The last index is the field's own, the one before it the container's repetition. With fewer
    // than two indices the subtraction wraps around and indexAt throws.
    const Index repetition = indexAt(indices, indices.size() - 2);
    keys_[{element.parent, placeOf(identifier).second}][keyOf(element, internalText)] = repetition;
  }
  if (!hasIndexFields_) return;

  // Starts at the element itself and climbs to the root, so a container counts as occurring even
  // if only something deep inside it has a value.
  for (const MetaElement* container = &element; container; container = container->parent) {
    for (const MetaElement* indexField : container->indexFelder) {
      const std::size_t level = pathDepth(container->pfadName);
      occurrenceIndexFields_[{indexField, subRange(indices, 0, level)}].insert(indexAt(indices, level));
    }
  }
}

Index IndexValueStore::lookup(std::string_view containerPath, const IndexVector& outerPrefix,
                              std::string_view key) const {
  const MetaElement* container = meta_.findElement(containerPath);
  const auto keys = keys_.find({container, outerPrefix});
  if (keys == keys_.end()) return kUnknownIndex;
  // A single index field lets the key be normalised as it was when stored. With several, the key
  // does not tell which format applies, so it must match the stored text exactly.
  const auto found = container->indexFelder.size() == 1 ? keys->second.find(keyOf(*container->indexFelder[0], key))
                                                        : keys->second.find(key);
  return found == keys->second.end() ? kUnknownIndex : found->second;
}

std::set<RtInternalIdentifier> IndexValueStore::missingDefaults() {
  std::set<RtInternalIdentifier> missing;
  for (const auto& [place, repetitions] : std::exchange(occurrenceIndexFields_, {})) {
    const auto& [field, prefix] = place;
    // A key from any index field of the container rules out a default for all of them.
    if (repetitions.size() != 1 || field->explicitlyMandatory || keys_.contains({field->parent, prefix})) continue;
    const std::string* defaultKey = findMetaValue(*field->feld, keys::kSValue);
    if (!defaultKey || defaultKey->empty()) continue;
    // Rebuilds the field's full indices: prefix {2} and repetition 1 give {2, 1, 1}, which
    // addValue splits again in the same way.
    IndexVector indices = prefix;
    indices.push_back(*repetitions.begin());
    indices.push_back(1);
    missing.emplace(field->name, std::move(indices));
  }
  return missing;
}

IndexValueStore::Place IndexValueStore::placeOf(const RtInternalIdentifier& indexField) const {
  const IndexVector& indices = indexField.getIndices();
  // The maximum keeps the subtraction from wrapping; fewer than two indices give an empty prefix.
  return {&meta_.getElement(indexField.getName()), subRange(indices, 0, std::max<std::size_t>(indices.size(), 2) - 2)};
}

std::string IndexValueStore::keyOf(const MetaElement& indexField, std::string_view text) const {
  return indexField.format->getTyp() == FormatTyp::zahl ? normalisedNumber(text, meta_.getDezimalTrenner())
                                                        : std::string(text);
}

}  // namespace sivrelrules_54_0
