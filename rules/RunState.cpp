/*
 * Collects the values, faults and repetitions of one validation run and answers look-ups on them.
 * Each added value goes to the index values, the repetition statistics and the value map; defaults
 * take the same path afterwards. Faults reported from outside wait in external form until
 * processInvalid translates them, while faults from findings are entered in both forms at once.
 * Look-ups first turn a semantic index into a repetition number, which itself may need the value
 * of another field. Filling must therefore be finished before the answers can be relied on.
 */
#include "rules/RunState.h"

#include <algorithm>

#include "rules/Exceptions.h"
#include "rules/LayerSpec.h"
#include "rules/ValidationParameters.h"
#include "rules/formats/FormatDefinitionString.h"
#include "rules/metadata/IMetaDataValidierung.h"
#include "rules/metadata/MetaKeys.h"
#include "rules/values/Paths.h"
#include "rules/values/Strings.h"

namespace sivrelrules_54_0 {

namespace {

// A starting capacity, not a limit.
constexpr std::size_t kUsualValueCount = 256;

/// The layer that an identifier's semantic index selects a repetition of, and that layer's container.
struct SemanticLayer {
  // Counted within getIndices(), so without the root index: 0 is the first level.
  std::size_t position;
  std::string_view containerPath;
};

SemanticLayer semanticLayerOf(const RtInternalIdentifier& identifier, const IMetaDataValidierung& meta) {
  const IndexVector& indices = identifier.getIndices();
  // The first semantic index decides: {2, kSemanticIndex, 1} gives position 1. If there is none,
  // the position equals the size and the next line throws.
  const std::size_t position = std::ranges::find(indices, kSemanticIndex) - indices.begin();
  if (position == indices.size()) throw std::runtime_error("Internal error: semantic index without its layer.");
  return {position, groupPath(meta.getElement(identifier.getName()).pfadName, position + 1)};
}

}  // namespace

RunState::RunState(const IMetaDataValidierung& meta, const ValidationParameters& parameter,
                   const DarstellungsOptionen& darstellungsOptionen)
    : meta_(meta),
      parameter_(parameter),
      darstellungsOptionen_(darstellungsOptionen),
      indexValues_(meta),
      usbRegistry_(meta) {
  // The map's monotonic memory frees nothing before the run ends, so each bucket array outgrown by
  // rehashing would stay allocated.
  values_.reserve(kUsualValueCount);
}

IApplikationsBed* RunState::getApplikationsBedingung(std::string_view name) const {
  const auto found = bedingungen_.find(name);
  return found == bedingungen_.end() ? nullptr : found->second;
}

// Only notes the external form; isInvalid does not see it until processInvalid has run. The set
// absorbs repeated reports.
void RunState::markInvalid(const IIdentifier* identifier) {
  invalidExternal_.emplace(required(identifier, "identifier"));
}

void RunState::recordUnknown(const IIdentifier* identifier) {
  const IIdentifier& unknown = required(identifier, "identifier");
  unknownFields_.try_emplace(unknown.getName(), unknown);
}

const RtInternalIdentifier& RunState::addValue(const RtInternalIdentifier& identifier, StoredValue&& value) {
  // Must come before the move into the map below, which empties `value`.
  indexValues_.addValue(identifier, value.internal);
  recordOccurrence(identifier);
  // For a known identifier try_emplace inserts nothing and yields the existing entry. The returned
  // reference survives later rehashing, since the map keeps its nodes in place.
  return values_.try_emplace(identifier, std::move(value)).first->first;
}

// Needs at least one index. A field with root index 1 and indices {2, 5, 3} raises the levels to
// at least {1, 2, 5} and the highest row to at least 3.
void RunState::recordOccurrence(const RtInternalIdentifier& identifier) {
  const MetaElement& element = meta_.getElement(identifier.getName());
  const IndexVector& indices = identifier.getIndices();
  if (element.isFeld()) maxRow_ = std::max(maxRow_, lastLayerIndex(identifier));

  // A field's last index counts the field itself, not a container, and so goes into maxRow_
  // instead.
  const std::size_t containerLevels = indices.size() - (element.isFeld() ? 1 : 0);
  // Slot 0 belongs to the root index, hence one more than the levels. New levels start at 1.
  if (maxIndexPerLevel_.size() <= containerLevels) maxIndexPerLevel_.resize(containerLevels + 1, 1);
  maxIndexPerLevel_[0] = std::max(maxIndexPerLevel_[0], identifier.getRootIndex());
  for (std::size_t level = 1; level <= containerLevels; ++level) {
    maxIndexPerLevel_[level] = std::max(maxIndexPerLevel_[level], indices[level - 1]);
  }

  hasUsb_ |= element.hasSubAreas();
  // Just a shortcut: consecutive values of the same repetition skip the map look-ups, and
  // inserting the index again would change nothing.
  if (const std::tuple occurrence(element.section, identifier.getRootIndex(), indexAt(indices, 0));
      occurrence != latestOccurrence_) {
    // The outer key is a view, so the section's text must outlive the map.
    occurrences_[element.section.text()][identifier.getRootIndex()].insert(indices.front());
    latestOccurrence_ = occurrence;
  }
  indexRegistry_.registerIdentifier(identifier);
}

// Must follow the given values: addValue keeps the first value, so a default entered earlier would
// block a given one. Defaults count as occurrences like the others.
void RunState::completeValues() {
  for (const RtInternalIdentifier& identifier : indexValues_.missingDefaults()) {
    const MetaElement& field = meta_.getElement(identifier.getName());
    const std::string& key = metaValue(*field.feld, keys::kSValue);
    // The key is what rules compute with; its converted form is what messages show.
    addValue(identifier,
             {field.format->convert(key, darstellungsOptionen_, true, parameter_.defdatenSteuernummer), key});
  }
}

void RunState::processInvalid() {
  for (const RtExternalIdentifier& external : invalidExternal_) {
    RtInternalIdentifier identifier = toInternalIdentifier(external, meta_);
    // The external and internal numbering of the sub-areas can differ, so the root index is
    // translated before the identifier is entered.
    identifier.setRootIndex(usbRegistry_.internalRootIndex(identifier));
    markInvalidWithKey(identifier);
  }
}

// Marks the occurrence itself in one set and its containers in another, so that only strict
// queries see the containers. A field at {2, 3, 1} marks the containers at {2, 3} and {2}.
void RunState::markInvalidInternal(const RtInternalIdentifier& identifier) {
  invalid_.insert(identifier);
  RtInternalIdentifier enclosing = identifier;
  for (const MetaElement* container = meta_.getElement(identifier.getName()).parent; container;
       container = container->parent) {
    enclosing = enclosing.enclosedBy(container->name);
    // A container that is already present was entered together with its ancestors, so the walk can
    // stop. This holds only while this loop is the sole place that fills the set.
    if (!invalidContainers_.insert(enclosing).second) break;
  }
}

void RunState::markInvalidByFinding(const RtInternalIdentifier& identifier) {
  invalidExternal_.insert(toExternalIdentifier(identifier));
  markInvalidWithKey(identifier);
}

// An invalid index field also makes its key unreliable. The index values keep that mark for
// isValidByKey.
void RunState::markInvalidWithKey(const RtInternalIdentifier& identifier) {
  markInvalidInternal(identifier);
  if (meta_.getElement(identifier.getName()).indexFeld) indexValues_.markKeyInvalid(identifier);
}

const StoredValue* RunState::find(const RtInternalIdentifier& identifier) const {
  // Without a semantic index the identifier is itself the key, which saves a copy. Otherwise the
  // resolved copy carries none and can equal a stored key.
  const auto found =
      identifier.getSemanticIndex().isNone() ? values_.find(identifier) : values_.find(resolveIdentifier(identifier));
  return found == values_.end() ? nullptr : &found->second;
}

std::string_view RunState::getValue(const RtInternalIdentifier& identifier) const {
  const StoredValue* value = find(identifier);
  if (!value) return {};
  if (identifier.getCategory().empty()) return value->internal;
  // Only a string format has the columns that a category names; the internal value selects the
  // entry.
  const auto* format = dynamic_cast<const FormatDefinitionString*>(meta_.getElement(identifier.getName()).format);
  return required(format, "enumeration").getSpaltenwert(value->internal, identifier.getCategory().text());
}

std::string_view RunState::getText(const RtInternalIdentifier& identifier) const {
  const StoredValue* value = find(identifier);
  return value ? std::string_view(value->text) : std::string_view();
}

RtInternalIdentifier RunState::resolveIdentifier(const RtInternalIdentifier& identifier) const {
  const SemanticIndexSpec& semanticIndex = identifier.getSemanticIndex();
  if (semanticIndex.isNone()) return identifier;
  // A key taken from another identifier goes through getValue, which resolves that identifier's
  // own semantic index first. If it has no value, the key is empty.
  const std::string_view key =
      semanticIndex.isText() ? std::string_view(semanticIndex.getText()) : getValue(*semanticIndex.getIdentifier());
  const auto [position, containerPath] = semanticLayerOf(identifier, meta_);
  // The look-up covers the container's repetitions under the preceding indices. For {2,
  // kSemanticIndex, 1} it searches below {2}; if it finds 4, the result is {2, 4, 1}.
  return identifier.withIndex(position,
                              indexValues_.lookup(containerPath, subRange(identifier.getIndices(), 0, position), key));
}

Index RunState::semanticKeyIndex(std::string_view section, std::string_view key) const {
  // A section lies at the top level, so no indices precede it.
  return indexValues_.lookup(concat('/', section), {}, key);
}

RtExternalIdentifier RunState::toExternalIdentifier(const RtInternalIdentifier& identifier) const {
  const RtInternalIdentifier resolved = resolveIdentifier(identifier);
  return {meta_.getElement(resolved.getName()).pfadName, resolved.getIndices(),
          usbRegistry_.externalRootIndex(resolved)};
}

bool RunState::isValidByKey(const RtInternalIdentifier& identifier, bool strict) const {
  const SemanticIndexSpec& semanticIndex = identifier.getSemanticIndex();
  // The field that supplies the key comes first: if it is invalid, the repetition found through it
  // means nothing.
  if (semanticIndex.isIdentifier() && isInvalid(*semanticIndex.getIdentifier(), strict)) return false;

  const auto [position, containerPath] = semanticLayerOf(identifier, meta_);
  const auto& indexFields = required(meta_.findElement(containerPath), "container").indexFelder;
  if (indexFields.empty()) throw std::runtime_error("Internal error: semantic index without index field.");

  const RtInternalIdentifier resolved = resolveIdentifier(identifier);
  // Addresses the index field in the resolved repetition: the indices down to that layer, then 1
  // for the field's own row. With position 0, {4, 2, 1} gives {4, 1}.
  IndexVector keyIndices = subRange(resolved.getIndices(), 0, position + 1);
  keyIndices.push_back(1);
  const RtInternalIdentifier keyField(indexFields.front()->name, std::move(keyIndices), identifier.getRootIndex());
  if (isInvalid(keyField, strict)) return false;
  // No repetition has the key, but one with an invalid key might have been the one sought, so the
  // occurrence is not taken as valid.
  if (resolved.getIndices()[position] == kUnknownIndex && indexValues_.isKeyInvalid(keyField)) return false;
  return !isInvalid(resolved, strict);
}

std::int32_t RunState::getTopLevelCount() const {
  if (!hasUsb_) return 0;
  // Without index fields the highest root index serves as the count, so root indices 1 and 3 give
  // 3.
  return usbRegistry_.hasIndexFields() ? usbRegistry_.valueCount() : getMaxIndex(0);
}

const RunState::SectionIndices* RunState::getOccurrences(std::string_view section) const {
  const auto found = occurrences_.find(section);
  return found == occurrences_.end() ? nullptr : &found->second;
}

// Counts distinct first-level indices, so gaps do not count: 1 and 3 give 2.
std::int32_t RunState::countOccurrences(std::string_view section, Index rootIndex) const {
  const SectionIndices* occurrences = getOccurrences(section);
  return occurrences && occurrences->contains(rootIndex) ? static_cast<std::int32_t>(occurrences->at(rootIndex).size())
                                                         : 0;
}

Index RunState::maxRecordedRootIndex(std::span<const std::string_view> sections) const {
  Index highest = 0;
  for (const std::string_view section : sections) {
    if (const SectionIndices* occurrences = getOccurrences(section))
      highest = std::max(highest, occurrences->rbegin()->first);
  }
  return highest;
}

}  // namespace sivrelrules_54_0
