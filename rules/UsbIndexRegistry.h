#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "rules/RtInternalIdentifier.h"

namespace sivrelrules_54_0 {

/// Numbers the sub-areas of the data 1, 2, 3, … for the rules, and back again for findings. A sub-area is known by its
/// root index or, if the rule set has sub-area index fields, by the value of such a field.
class UsbIndexRegistry {
 public:
  explicit UsbIndexRegistry(const IMetaDataValidierung& meta);

  /// For each value of a section with sub-areas. Throws boost::bad_lexical_cast if an index field holds no integer.
  void registerOccurrence(const RtInternalIdentifier& identifier, std::string_view internalText);

  /// The number for the root index as given; a new one if it has none yet.
  Index internalRootIndex(const RtInternalIdentifier& identifier);
  /// The root index as given for a number; 1 if unknown.
  Index externalRootIndex(const RtInternalIdentifier& identifier) const;
  /// The root index or index-field value that a number stands for.
  std::optional<Index> valueOf(Index number) const;
  /// The same as a text; "0" if unknown.
  std::string externalText(Index number) const;

  std::int32_t valueCount() const { return static_cast<std::int32_t>(internalByValue_.size()); }
  bool hasIndexFields() const { return hasIndexFields_; }
  /// Some sub-area had no index-field value, or shared it with another.
  bool hasConflict() const { return conflict_; }
  bool isUsbIndexField(std::string_view name) const;

 private:
  using Numbers = std::map<Index, Index>;

  /// A section's name and repetition.
  using SectionKey = std::pair<std::string_view, Index>;
  struct Section {
    Numbers externalByInternal;
    Numbers internalByExternal;
  };

  SectionKey sectionKey(const RtInternalIdentifier& identifier, Index firstIndex) const;
  Index numberFor(Index value);

  const IMetaDataValidierung& meta_;
  bool hasIndexFields_;
  std::map<SectionKey, Section> sections_;  // Only with index fields.
  Numbers valueByInternal_;
  Numbers internalByValue_;
  Index count_ = 0;
  bool conflict_ = false;
};

}  // namespace sivrelrules_54_0
