#pragma once

#include <functional>
#include <map>
#include <memory_resource>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "rules/IApplikationsBed.h"
#include "rules/IndexRegistry.h"
#include "rules/IndexValueStore.h"
#include "rules/RtExternalIdentifier.h"
#include "rules/UsbIndexRegistry.h"
#include "rules/values/RationalNumber.h"

namespace sivrelrules_54_0 {

class DarstellungsOptionen;
struct ValidationParameters;

struct StoredValue {
  std::string text;      ///< As given; what messages show.
  std::string internal;  ///< What rules compute with.
  /// `internal` as a number, once a rule has needed it.
  mutable std::optional<RationalNumber> number;
};

/// The memory of one validation run: the formal check fills it and the rules read it. Belongs to the run's thread.
class RunState {
 public:
  /// The first-level indices that occur in a section, by root index.
  using SectionIndices = std::map<Index, std::set<Index>>;
  using UnknownFields = std::map<std::string, RtExternalIdentifier>;

  /// Borrows all three.
  RunState(const IMetaDataValidierung& meta, const ValidationParameters& parameter,
           const DarstellungsOptionen& darstellungsOptionen);

  void setApplikationsBedingungen(const ApplikationsBedingungen& bedingungen) { bedingungen_ = bedingungen; }
  /// Null when there is none.
  IApplikationsBed* getApplikationsBedingung(std::string_view name) const;
  void setDaten(const IDaten* daten) { daten_ = daten; }
  const IDaten* getDaten() const { return daten_; }

  // Filling, in this order.

  void markInvalid(const IIdentifier* identifier);
  /// Keeps the first occurrence of each name.
  void recordUnknown(const IIdentifier* identifier);
  /// An occurrence keeps its first value. Returns the run's own copy of the identifier.
  const RtInternalIdentifier& addValue(const RtInternalIdentifier& identifier, StoredValue&& value);
  /// Gives index fields that were left out their default.
  void completeValues();
  /// Lets the rules see what markInvalid was told.
  void processInvalid();
  void markInvalidInternal(const RtInternalIdentifier& identifier);
  void markInvalidByFinding(const RtInternalIdentifier& identifier);

  // Values. A semantic index is resolved first; what is returned lives as long as the run.

  /// Null when there is none. Ignores the identifier's category.
  const StoredValue* find(const RtInternalIdentifier& identifier) const;
  bool hasValue(const RtInternalIdentifier& identifier) const { return find(identifier) != nullptr; }
  /// The internal text, or its entry in the identifier's category; empty when there is none.
  std::string_view getValue(const RtInternalIdentifier& identifier) const;
  /// The text as given; empty when there is none.
  std::string_view getText(const RtInternalIdentifier& identifier) const;

  /// Puts the number of the repetition, or kUnknownIndex, in place of a semantic index.
  RtInternalIdentifier resolveIdentifier(const RtInternalIdentifier& identifier) const;
  /// The repetition of a section, named without slash, that has the key; or kUnknownIndex.
  Index semanticKeyIndex(std::string_view section, std::string_view key) const;
  RtExternalIdentifier toExternalIdentifier(const RtInternalIdentifier& identifier) const;

  // Faults.

  /// With `strict`, a container around an invalid occurrence counts too. See also isValidOccurrence.
  bool isInvalid(const RtInternalIdentifier& identifier, bool strict) const {
    return !invalid_.empty() && (invalid_.contains(identifier) || (strict && invalidContainers_.contains(identifier)));
  }
  template <class Visitor>
  void forEachInvalidExternal(Visitor visit) const {
    for (const RtExternalIdentifier& identifier : invalidExternal_) visit(identifier);
  }
  const UnknownFields& getUnknownFields() const { return unknownFields_; }

  // The repetitions that occur. Sections are named without slash.

  /// The highest index of containers at a level, and at least 1; at level 0 the highest root index, and at least 0.
  Index getMaxIndex(std::size_t level) const { return level < maxIndexPerLevel_.size() ? maxIndexPerLevel_[level] : 1; }
  /// The highest index of any field itself.
  Index getMaxRow() const { return maxRow_; }
  /// The number of sub-areas.
  std::int32_t getTopLevelCount() const;
  /// Null when there are none.
  const SectionIndices* getOccurrences(std::string_view section) const;
  bool hasOccurrences(std::string_view section) const { return getOccurrences(section) != nullptr; }
  std::int32_t countOccurrences(std::string_view section, Index rootIndex) const;
  /// At least 0.
  Index maxRecordedRootIndex(std::span<const std::string_view> sections) const;

  IndexRegistry& getIndexRegistry() { return indexRegistry_; }
  UsbIndexRegistry& getUsbRegistry() { return usbRegistry_; }
  const UsbIndexRegistry& getUsbRegistry() const { return usbRegistry_; }

 private:
  friend bool isValidOccurrence(const RtInternalIdentifier& identifier, const RunState& runState, bool strict);

  // Every look-up of a rule pays for this, and it costs a fraction of the identifier's own hash.
  struct Hash {
    std::size_t operator()(const RtInternalIdentifier& identifier) const {
      const std::size_t place = IndexVectorHash()(identifier.getIndices()) * kFnvPrime + identifier.getRootIndex();
      return place * kFnvPrime + identifier.getName().hash();
    }
  };

  void recordOccurrence(const RtInternalIdentifier& identifier);
  void markInvalidWithKey(const RtInternalIdentifier& identifier);
  bool isValidByKey(const RtInternalIdentifier& identifier, bool strict) const;

  const IMetaDataValidierung& meta_;
  const ValidationParameters& parameter_;
  const DarstellungsOptionen& darstellungsOptionen_;
  const IDaten* daten_ = nullptr;
  ApplikationsBedingungen bedingungen_;

  std::pmr::monotonic_buffer_resource valueMemory_;
  std::pmr::unordered_map<RtInternalIdentifier, StoredValue, Hash> values_{&valueMemory_};
  IndexValueStore indexValues_;

  std::set<RtExternalIdentifier> invalidExternal_;
  std::unordered_set<RtInternalIdentifier, Hash> invalid_;
  std::unordered_set<RtInternalIdentifier, Hash> invalidContainers_;
  UnknownFields unknownFields_;

  IndexVector maxIndexPerLevel_ = IndexVector(1, 0);
  Index maxRow_ = 0;
  bool hasUsb_ = false;
  std::map<std::string_view, SectionIndices> occurrences_;
  /// The section, root index and first-level index that went into `occurrences_` last.
  std::optional<std::tuple<InternedName, Index, Index>> latestOccurrence_;
  IndexRegistry indexRegistry_;
  UsbIndexRegistry usbRegistry_;
};

/// Whether neither the occurrence nor anything that its semantic index rests on is invalid.
inline bool isValidOccurrence(const RtInternalIdentifier& identifier, const RunState& runState, bool strict) {
  return identifier.getSemanticIndex().isNone() ? !runState.isInvalid(identifier, strict)
                                                : runState.isValidByKey(identifier, strict);
}

}  // namespace sivrelrules_54_0
