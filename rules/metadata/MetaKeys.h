#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/any.hpp>

#include "rules/Index.h"
#include "rules/metadata/IMetaEntity.h"

// The keys of the metadata with the types of their values, and the one way to read them:
//
//   const IMetaFeld* feld = findFeld(meta, "E3000601");
//   const std::string& pfad = metaValue(*feld, keys::kPfadName);
//   if (const std::string* vz = findMetaValue(meta, keys::kVZ)) ...

namespace sivrelrules_54_0 {

class IXMLReader;
class IXMLWriter;

using ContainerListe = std::vector<const IMetaContainer*>;
using FelderListe = std::vector<const IMetaFeld*>;
using TextMap = std::map<std::string, std::string>;
/// The sub-area code and its second value, by one index for each level of the field.
using SbKzMap = std::map<IndexListe, SbKzEintrag>;

/// The text of a key, together with the type of its value.
template <class Value>
struct MetaKey : std::string_view {
  constexpr explicit MetaKey(std::string_view text) : std::string_view(text) {}
};

namespace keys {

// Of several kinds of entity.
inline constexpr MetaKey<TextMap> kAnnotation{"Annotation"};                 ///< All; no value without annotations.
inline constexpr MetaKey<ContainerListe> kContainerListe{"ContainerListe"};  ///< Declaration and container.
inline constexpr MetaKey<std::string> kName{"Name"};                         ///< Container and field.
inline constexpr MetaKey<std::string> kPfadName{"PfadName"};                 ///< Container and field.
inline constexpr MetaKey<IndexListe> kMaxIndices{"MaxIndices"};              ///< Container and field.

// Of the declaration.
inline constexpr MetaKey<std::string> kDatenart{"Datenart"};
inline constexpr MetaKey<std::string> kVZ{"VZ"};                  ///< May have no value.
inline constexpr MetaKey<std::string> kAppVersion{"AppVersion"};  ///< May have no value.
inline constexpr MetaKey<std::string> kAnwendung{"Anwendung"};
inline constexpr MetaKey<std::string> kVersion{"Version"};
inline constexpr MetaKey<std::string> kBranchUrsprung{"BranchUrsprung"};
inline constexpr MetaKey<char> kDezimaltrenner{"Dezimaltrenner"};
inline constexpr MetaKey<bool> kVZbasiert{"VZbasiert"};
inline constexpr MetaKey<const IXMLReader*> kXMLReader{"XMLReader"};
inline constexpr MetaKey<const IXMLWriter*> kXMLWriter{"XMLWriter"};
inline constexpr MetaKey<bool> kHatIndexFields{"IndexFields"};
inline constexpr MetaKey<bool> kEXMLRootGroupLevelAsRoot{"eXMLRootGroupLevelAsRoot"};
inline constexpr MetaKey<std::string> kEXMLRootElementName{"eXMLRootElementName"};
inline constexpr MetaKey<std::string> kEXMLSchemaSpecificationVersion{"eXMLSchemaSpecificationVersion"};
inline constexpr MetaKey<std::string> kDVLNamespace{"DVLNamespace"};
inline constexpr MetaKey<std::string> kAnhaengeVersion{"AnhaengeVersion"};
inline constexpr MetaKey<std::string> kAnhaengeNamespace{"AnhaengeNamespace"};
inline constexpr MetaKey<bool> kVetrixDV{"VETRIXDV"};

// Of the declaration, with one text as parameter of getWertParams.
inline constexpr MetaKey<const IMetaContainer*> kMetaContainer{"MetaContainer"};
inline constexpr MetaKey<const IMetaFeld*> kMetaFeld{"MetaFeld"};
inline constexpr MetaKey<const IMetaFeld*> kMetaFeldEindeutig{"MetaFeldEindeutig"};
inline constexpr MetaKey<TextMap> kAllAnnotatedEntities{"ALL_AnnotatedEntities"};

// Of a container.
inline constexpr MetaKey<FelderListe> kFelderListe{"FelderListe"};
inline constexpr MetaKey<long> kMaxIndex{"MaxIndex"};  ///< May have no value.
inline constexpr MetaKey<long> kMaxUSB{"MaxUSB"};      ///< May have no value.
inline constexpr MetaKey<const IMetaFeld*> kUSBIndexFeld{"USBIndexFeld"};
inline constexpr MetaKey<const FelderListe*> kIndexFields{"IndexFields"};

// Of a field.
inline constexpr MetaKey<std::string> kUniqueName{"UniqueName"};
inline constexpr MetaKey<long> kMaxZeile{"MaxZeile"};
inline constexpr MetaKey<char> kDezimalTrenner{"DezimalTrenner"};
inline constexpr MetaKey<std::string> kFormatKennzeichen{"FormatKennzeichen"};
inline constexpr MetaKey<std::string> kSonderdruck{"Sonderdruck"};
inline constexpr MetaKey<std::string> kEingefuegtKennzeichen{"EingefuegtKennzeichen"};
inline constexpr MetaKey<std::string> kVordruckZeilennummer{"VordruckZeilennummer"};
inline constexpr MetaKey<bool> kTransientField{"TransientField"};
inline constexpr MetaKey<bool> kExplicitlyMandatory{"ExplicitlyMandatory"};
inline constexpr MetaKey<std::string> kCustomErrorMessageForRequired{"CustomErrorMessageForRequired"};
inline constexpr MetaKey<bool> kIndexField{"IndexField"};
inline constexpr MetaKey<int> kHierarchyLevel4UsbMapping{"HierarchyLevel4UsbMapping"};
inline constexpr MetaKey<const IMetaFeld*> kIndexFieldRequired4SbKzQuery{"IndexFieldRequired4SbKzQuery"};
inline constexpr MetaKey<IndexListe> kSbKzRepetition1{"SbKzRepetition1"};
inline constexpr MetaKey<SbKzMap> kSbKz{"SbKz"};
/// The field's row number; with a value as parameter of getWertParams it checks that value instead.
inline constexpr MetaKey<int> kValidierung{"Validierung"};
inline constexpr std::string_view kInterneNr = "InterneNr";  ///< Never has a value.
inline constexpr std::string_view kEnumerationFreitextBezeichnung =
    "EnumerationFreitextBezeichnung";  ///< Nor has this.

// Of a field, answered by its format: no value where the format has none.
inline constexpr MetaKey<int> kMinLaenge{"MinLaenge"};
inline constexpr MetaKey<int> kMaxLaenge{"MaxLaenge"};
inline constexpr MetaKey<std::string> kFeldtyp{"Feldtyp"};
inline constexpr MetaKey<std::string> kFehlertext{"Fehlertext"};
inline constexpr MetaKey<int> kNachkommastellen{"Nachkommastellen"};
inline constexpr MetaKey<std::string> kFormat{"Format"};
inline constexpr MetaKey<std::string> kWertWahr{"WertWahr"};
inline constexpr MetaKey<std::string> kWertFalsch{"WertFalsch"};
inline constexpr MetaKey<std::vector<std::string>> kEnumerationWerte{"EnumerationWerte"};
inline constexpr MetaKey<std::vector<std::string>> kEnumerationOberflaechenwerte{"EnumerationOberflaechenwerte"};
inline constexpr MetaKey<std::map<std::string, TextMap>> kEnumerationCategoryValues{"EnumerationCategoryValues"};
inline constexpr MetaKey<std::string> kSValue{"SValue"};

}  // namespace keys

/// The value, owned by the entity. Throws boost::bad_any_cast when the key has none.
template <class Value>
const Value& metaValue(const IMetaEntity& entity, MetaKey<Value> key) {
  return boost::any_cast<const Value&>(entity.getWert(key));
}

/// The value, owned by the entity, or null when the key has none.
template <class Value>
const Value* findMetaValue(const IMetaEntity& entity, MetaKey<Value> key) {
  return boost::any_cast<Value>(&entity.getWert(key));
}

/// The entity that the declaration answers for a name under one of the three look-up keys, or null.
template <class Entity>
const Entity* findEntity(const IMetaDatenartVZApp& meta, MetaKey<const Entity*> key, std::string_view name) {
  const boost::any answer = meta.getWertParams(key, {std::string(name)});
  return answer.empty() ? nullptr : boost::any_cast<const Entity*>(answer);
}

/// The field with this path or unique name, or null.
inline const IMetaFeld* findFeld(const IMetaDatenartVZApp& meta, std::string_view name) {
  return meta.getMetaFeld(name);
}

/// The container with this path, or null.
inline const IMetaContainer* findContainer(const IMetaDatenartVZApp& meta, std::string_view pfad) {
  return meta.getMetaContainer(pfad);
}

/// Whether the entity carries the annotation, whatever its text.
inline bool hasAnnotation(const IMetaEntity& entity, std::string_view annotation) {
  const TextMap* annotations = findMetaValue(entity, keys::kAnnotation);
  return annotations && annotations->contains(std::string(annotation));
}

}  // namespace sivrelrules_54_0
