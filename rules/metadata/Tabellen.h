#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "rules/Index.h"
#include "rules/formats/FormatBeschreibung.h"

// The constant tables by which a rule set describes its declaration. MetaDatenartVZApp keeps views of them, so they
// must outlive it.

namespace sivrelrules_54_0 {

struct Annotation {
  std::string_view key;
  std::string_view value;
};

/// A later row replaces an earlier one with the same key.
using AnnotationsTabelle = std::span<const Annotation>;

/// The facts of the declaration as a whole. Most become the metadata key of the same name.
struct DatenartKopf {
  std::string_view laufzeitVersion;  ///< Of the runtime that the rule set was written for.
  char dezimaltrenner = ',';
  std::string_view datenart;
  std::int32_t vz = 0;       ///< The assessment period; 0 for none.
  std::uint16_t vzJahr = 0;  ///< The year in which it begins, 1400 to 9999.
  std::string_view appVersion;
  std::string_view anwendung;
  std::string_view version;
  std::string_view branchUrsprung;
  bool vzBasiert = false;  ///< The rule set is tied to the assessment period.
  bool eXMLRootGroupLevelAsRoot = false;
  std::string_view eXMLRootElementName;
  std::string_view eXMLSchemaSpecificationVersion;
  std::string_view dvlNamespace;
  std::string_view anhaengeVersion;
  std::string_view anhaengeNamespace;
  bool vetrixDV = false;
  AnnotationsTabelle annotationen;
};

/// A row of the container table. A container's parent stands in an earlier row.
struct ContainerTabelle {
  static constexpr Index kNoMaxOccurs = 0;
  static constexpr Index kNoMaxUSB = -1;

  std::string_view pfad;
  Index maxOccurs = 1;
  std::string_view indexFelder;   ///< Names or paths of its index fields, separated by ",".
  Index maxUSB = kNoMaxUSB;       ///< The number of sub-areas that a section may have.
  std::string_view usbIndexFeld;  ///< Path of the field whose value selects a section's sub-area.
  AnnotationsTabelle annotationen;
};

/// The sub-area code of one occurrence of a field.
struct SbKzZeile {
  static constexpr Index kNoLevel = -1;

  /// One index for each repeatable level of the field, outermost first.
  std::array<Index, 5> indices = {kNoLevel, kNoLevel, kNoLevel, kNoLevel, kNoLevel};
  std::string_view sbKz;
  std::string_view zweitwert;
};

/// A row of a field table. The rows are numbered from 0, through all tables of the rule set.
struct FeldTabelle {
  static constexpr int kNoHierarchyLevel = -1;

  std::string_view uniqueName;
  std::string_view pfad;
  const FormatBeschreibung* format = nullptr;
  std::string_view vordruckZeilennummer;  ///< The line of the printed form.
  Index maxZeile = 1;                     ///< How often the field itself may occur.
  std::string_view formatKennzeichen;
  std::string_view sonderdruck;
  std::string_view eingefuegtKennzeichen;
  bool transient = false;  ///< Is not written into the payload.
  bool explicitlyMandatory = false;
  bool indexField = false;
  int hierarchyLevel4UsbMapping = kNoHierarchyLevel;
  std::string_view indexFieldRequired4SbKzQuery;  ///< Unique name of the field whose value selects the sbKz entry.
  std::span<const Index> sbKzRepetition1;         ///< Levels, from 0, whose index counts as 1 in sbKz look-ups.
  std::span<const SbKzZeile> sbKz;
  std::string_view pflichtFehlertext;  ///< For a missing explicitly mandatory field; empty for the catalogue's text.
  AnnotationsTabelle annotationen;
};

}  // namespace sivrelrules_54_0
