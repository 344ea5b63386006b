/*
 * Gives sub-areas running numbers and keeps the way back to their root indices. Without index
 * fields, one pair of maps links root indices and numbers for the whole data. With them, the
 * numbers stand for field values, and each section repetition has its own maps between number and
 * root index. Index fields have to be registered before internalRootIndex is asked, since a root
 * index it cannot find gets a new number and sets the conflict flag.
 */
#include "rules/UsbIndexRegistry.h"

#include "rules/metadata/IMetaDataValidierung.h"
#include "rules/values/Strings.h"

namespace sivrelrules_54_0 {

namespace {

std::optional<Index> lookUp(const std::map<Index, Index>& numbers, Index key) {
  const auto found = numbers.find(key);
  return found == numbers.end() ? std::nullopt : std::optional(found->second);
}

bool namesNoSubArea(Index rootIndex) { return rootIndex == kNoRootIndex || rootIndex == kAnyIndex; }

}  // namespace

UsbIndexRegistry::UsbIndexRegistry(const IMetaDataValidierung& meta)
    : meta_(meta), hasIndexFields_(!meta.getUsbIndexFeldNamen().empty()) {}

void UsbIndexRegistry::registerOccurrence(const RtInternalIdentifier& identifier, std::string_view internalText) {
  const Index root = identifier.getRootIndex();
  if (!hasIndexFields_) {
    numberFor(root);
    return;
  }
  if (!isUsbIndexField(identifier.getName().text())) return;

  // A value has the same number in every section, because numberFor is shared, while the root
  // index it belongs to is kept per section repetition.
  const Index number = numberFor(parseInteger(internalText));
  Section& section = sections_[sectionKey(identifier, indexAt(identifier.getIndices(), 0))];
  // The first root index keeps the number; a repeated value in the same section repetition only
  // sets the flag.
  if (section.externalByInternal.contains(number)) {
    conflict_ = true;
    return;
  }
  section.externalByInternal[number] = root;
  section.internalByExternal[root] = number;
}

Index UsbIndexRegistry::internalRootIndex(const RtInternalIdentifier& identifier) {
  const Index root = identifier.getRootIndex();
  if (namesNoSubArea(root) || !meta_.getElement(identifier.getName()).hasSubAreas()) return root;
  if (!hasIndexFields_) return numberFor(root);

  const Index firstIndex = indexAt(identifier.getIndices(), 0);
  Section& section = sections_[sectionKey(identifier, firstIndex == kAnyIndex ? 1 : firstIndex)];
  if (const auto number = lookUp(section.internalByExternal, root)) return *number;
  conflict_ = true;
  // This number comes from the shared counter but stands for no field value. It is not entered in
  // valueByInternal_, so valueOf finds nothing and externalText gives "0".
  section.externalByInternal[++count_] = root;
  return section.internalByExternal[root] = count_;
}

Index UsbIndexRegistry::externalRootIndex(const RtInternalIdentifier& identifier) const {
  const Index number = identifier.getRootIndex();
  if (namesNoSubArea(number)) return number;
  if (!hasIndexFields_) return valueOf(number).value_or(1);
  const auto section = sections_.find(sectionKey(identifier, indexAt(identifier.getIndices(), 0)));
  return section == sections_.end() ? 1 : lookUp(section->second.externalByInternal, number).value_or(1);
}

std::optional<Index> UsbIndexRegistry::valueOf(Index number) const { return lookUp(valueByInternal_, number); }

std::string UsbIndexRegistry::externalText(Index number) const { return concat(valueOf(number).value_or(0)); }

bool UsbIndexRegistry::isUsbIndexField(std::string_view name) const {
  return indexOf(meta_.getUsbIndexFeldNamen(), name) >= 0;
}

UsbIndexRegistry::SectionKey UsbIndexRegistry::sectionKey(const RtInternalIdentifier& identifier,
                                                          Index firstIndex) const {
  return {meta_.getElement(identifier.getName()).section.text(), firstIndex};
}

Index UsbIndexRegistry::numberFor(Index value) {
  // On a fresh registry the values 5, 8, 5 give 1, 2, 1: count_ moves only when the value is new.
  const auto [entry, isNew] = internalByValue_.try_emplace(value, count_ + 1);
  if (isNew) valueByInternal_[++count_] = value;
  return entry->second;
}

}  // namespace sivrelrules_54_0
