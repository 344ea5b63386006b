/*
 * Answers metadata queries about one field and checks, measures or converts values by the field's
 * format. The constructor and vervollstaendige fill element_ from the table row and the container;
 * the first query then derives the entity from both, so a container placed later would not show in
 * it. A key is looked up in that entity first and in the format second. Validation and conversion
 * both run the format's check through findFehler and take their presentation settings from
 * optionenOf, as does the length of presented dates and check boxes.
 */
#include "rules/metadata/MetaFeld.h"

#include <algorithm>
#include <stdexcept>

#include "rules/DatenImpl.h"
#include "rules/ErgebnisFacade.h"
#include "rules/Exceptions.h"
#include "rules/RtExternalIdentifier.h"
#include "rules/ValidationLogger.h"
#include "rules/formats/FormalErrorCatalogue.h"
#include "rules/formats/FormatDefinitionString.h"
#include "rules/formats/dates/FormatDefinitionDatumBereich.h"
#include "rules/metadata/DarstellungsOptionen.h"
#include "rules/metadata/MetaDatenartVZApp.h"
#include "rules/values/Paths.h"
#include "rules/values/Strings.h"
#include "rules/values/Utf8.h"

namespace sivrelrules_54_0 {
namespace {

using namespace keys;

// The keys with which a field's entity is made. Listing a key gives it no value: makeEntity sets
// none for kInterneNr, for example.
const MetaKeySet& feldKeys() {
  static const MetaKeySet set{
      // clang-format off
      kName, kPfadName, kUniqueName, kMaxZeile, kMaxIndices, kValidierung, kDezimalTrenner, kAnnotation,
      kFormatKennzeichen, kSonderdruck, kEingefuegtKennzeichen, kVordruckZeilennummer, kTransientField,
      kExplicitlyMandatory, kCustomErrorMessageForRequired, kIndexField, kHierarchyLevel4UsbMapping,
      kSbKz, kSbKzRepetition1, kIndexFieldRequired4SbKzQuery, kInterneNr, kEnumerationFreitextBezeichnung,
      kMinLaenge, kMaxLaenge, kFeldtyp, kFehlertext, kNachkommastellen, kFormat, kWertWahr, kWertFalsch,
      kEnumerationWerte, kEnumerationOberflaechenwerte, kEnumerationCategoryValues, kSValue,
      // clang-format on
  };
  return set;
}

/// For a text or an enumeration; null for every other format.
const FormatDefinitionString* asTextFormat(const IFormatDefinition* format) {
  return dynamic_cast<const FormatDefinitionString*>(format);
}

/// Stores the answers in which a field differs from its format; getWert asks the format for the rest.
void setFormatKeys(MetaEntity& entity, const IFormatDefinition& format) {
  const auto& feldtyp = boost::any_cast<const std::string&>(format.getParameter(kFeldtyp));
  if (feldtyp == "Enumeration") {
    const auto& werte = boost::any_cast<const std::vector<std::string>&>(format.getParameter(kEnumerationWerte));
    // Lengths count code points, not bytes. The values "ja" and "nein" give 2 and 4; an empty list
    // gives 0 for both, because std::ranges::min and max need at least one element.
    std::vector<int> laengen(werte.size());
    std::ranges::transform(werte, laengen.begin(), countUtf8CodePoints);
    entity.set(kMinLaenge, laengen.empty() ? 0 : std::ranges::min(laengen));
    entity.set(kMaxLaenge, laengen.empty() ? 0 : std::ranges::max(laengen));
    entity.set(kFehlertext, asTextFormat(&format)->getFehlertext());
    return;
  }
  // An empty map is still a value, so getWert returns it and does not ask the format. An
  // enumeration has left the function above and leaves this key to its format.
  entity.set(kEnumerationCategoryValues, std::map<std::string, TextMap>());
  if (feldtyp == "String") {
    // A format that reports "String" must be a FormatDefinitionString, just as one that reports
    // "Enumeration" must be above.
    entity.set(kMinLaenge, asTextFormat(&format)->getMinLaenge());
    entity.set(kMaxLaenge, asTextFormat(&format)->getMaxLaenge());
  }
}

/// A later row replaces an earlier one with the same indices.
SbKzMap toSbKzMap(std::span<const SbKzZeile> zeilen, const IndexVector& maxIndices) {
  SbKzMap map;
  for (const SbKzZeile& zeile : zeilen) {
    IndexListe key;
    std::size_t next = 0;
    // A row lists indices for repeatable levels only, while the key has one for each level. With
    // maxIndices {1, 3, 1, 2}, a row starting {2, 1} becomes the key {1, 2, 1, 1}. A sixth
    // repeatable level would make at() throw, as a row holds five indices.
    for (const Index max : maxIndices) key.push_back(max > 1 ? zeile.indices.at(next++) : 1);
    map[key] = {std::string(zeile.sbKz), std::string(zeile.zweitwert)};
  }
  return map;
}

// The field types that validiere cannot check without tax-number definitions.
bool needsDefdaten(std::string_view feldtyp) {
  return feldtyp == "Steuernummer" || feldtyp == "Laenderkuerzel" || feldtyp == "Bundesfinanzamtsnummer" ||
         feldtyp == "Bundessteuernummer";
}

// any_cast matches the exact type, so a pointer to non-const and a pointer to const have to be
// tried separately. Any other content throws boost::bad_any_cast; a stored null pointer comes back
// as null.
const IDefdatenSteuernummer* asDefdaten(const boost::any& parameter) {
  if (const auto* defdaten = boost::any_cast<IDefdatenSteuernummer*>(&parameter)) return *defdaten;
  return boost::any_cast<const IDefdatenSteuernummer*>(parameter);
}

}  // namespace

// element_ points back to this object, which must therefore stay at its address. Parent, section
// and maxIndices are filled in only by vervollstaendige.
MetaFeld::MetaFeld(const MetaDatenartVZApp& app, const FeldTabelle& zeile, std::int32_t index,
                   const IFormatDefinition& format)
    : app_(app), zeile_(zeile), index_(index) {
  element_.name = zeile.uniqueName;
  element_.pfadName = zeile.pfad;
  element_.feld = this;
  element_.format = &format;
  element_.indexFeld = zeile.indexField;
  element_.explicitlyMandatory = zeile.explicitlyMandatory;
}

// Collects the limits of the container's levels, outermost first, and appends the field's own
// repetition last. Levels marked kNoMaxOccurs are left out: {1, 0, 5} with a maxZeile of 2 gives
// {1, 5, 2}. A second call would append everything again.
void MetaFeld::vervollstaendige(const MetaElement& container) {
  element_.parent = &container;
  element_.section = container.section;
  element_.maxUsb = container.maxUsb;
  for (const Index max : container.maxIndices) {
    if (max != ContainerTabelle::kNoMaxOccurs) element_.maxIndices.push_back(max);
  }
  element_.maxIndices.push_back(zeile_.maxZeile);
}

// Threads that arrive together wait until one of them has made the entity. If makeEntity throws,
// the flag stays unset and the next call tries again.
const MetaEntity& MetaFeld::entity() const {
  std::call_once(entityMade_, [this] { entity_ = makeEntity(); });
  return *entity_;
}

// Runs inside call_once, so it must read zeile_ and element_ directly. Going through getName,
// getWert or optionenOf would enter call_once again on the same flag.
MetaEntity MetaFeld::makeEntity() const {
  MetaEntity entity(feldKeys());
  entity.set(kName, lastPathElement(zeile_.pfad));
  entity.set(kUniqueName, zeile_.uniqueName);
  entity.set(kPfadName, zeile_.pfad);
  entity.set(kMaxZeile, zeile_.maxZeile);
  entity.set(kMaxIndices, toIndexListe(element_.maxIndices));
  entity.set(kValidierung, index_);
  entity.set(kDezimalTrenner, metaValue(app_, kDezimaltrenner));
  entity.set(kFormatKennzeichen, zeile_.formatKennzeichen);
  entity.set(kEingefuegtKennzeichen, zeile_.eingefuegtKennzeichen);
  entity.set(kSonderdruck, zeile_.sonderdruck);
  entity.set(kVordruckZeilennummer, zeile_.vordruckZeilennummer);
  entity.set(kTransientField, zeile_.transient);
  entity.set(kExplicitlyMandatory, zeile_.explicitlyMandatory);
  entity.set(kIndexField, zeile_.indexField);
  entity.set(kHierarchyLevel4UsbMapping, zeile_.hierarchyLevel4UsbMapping);
  entity.set(kSbKz, toSbKzMap(zeile_.sbKz, element_.maxIndices));
  // A null pointer is stored too, and tells sbKzKey that the look-up needs no index value.
  entity.set(kIndexFieldRequired4SbKzQuery, app_.getMetaFeld(zeile_.indexFieldRequired4SbKzQuery));
  // Keys skipped here and below stay without a value, so getWert passes them on to the format.
  if (!zeile_.sbKzRepetition1.empty()) {
    entity.set(kSbKzRepetition1, toIndexListe(zeile_.sbKzRepetition1));
  }
  if (!zeile_.annotationen.empty()) entity.set(kAnnotation, toTextMap(zeile_.annotationen));
  if (zeile_.explicitlyMandatory) {
    entity.set(kCustomErrorMessageForRequired, zeile_.pflichtFehlertext.empty()
                                                   ? formalErrorTextById(FormalError::kMandatoryField)
                                                   : std::string(zeile_.pflichtFehlertext));
  }
  setFormatKeys(entity, *element_.format);
  return entity;
}

// Only a key without any value reaches the format; a stored 0, false or empty text counts as an
// answer. That is how the lengths computed for an enumeration take precedence over those of its
// format.
const boost::any& MetaFeld::getWert(std::string_view key) const {
  const boost::any& wert = entity().getWert(key);
  return wert.empty() ? element_.format->getParameter(key) : wert;
}

boost::any MetaFeld::getWertParams(std::string_view key, const MetaParameter& parameter) const {
  // With this key the parameters are mandatory: an empty list throws in validiere, whereas getWert
  // answers the row number.
  if (key == kValidierung) return validiere(parameter);
  if (key == kMinLaenge) return laenge(kMinLaenge, parameter);
  if (key == kMaxLaenge) return laenge(kMaxLaenge, parameter);
  if (key == kAnnotation) return entity().getAnnotation(key, parameter);
  return getWert(key);
}

// Returns the shared empty entry when the field has no codes, when sbKzKey rejects the arguments,
// or when no row matches; the caller cannot tell these cases apart. The reference stays valid in
// each case.
const SbKzEintrag& MetaFeld::getSbKzEintrag(const IndexListe& indices, std::string_view indexWert) const {
  static const SbKzEintrag none;
  const SbKzMap& eintraege = metaValue(entity(), kSbKz);
  if (eintraege.empty()) return none;
  const std::optional<IndexListe> key = sbKzKey(indices, indexWert);
  const auto found = key ? eintraege.find(*key) : eintraege.end();
  return found == eintraege.end() ? none : found->second;
}

std::optional<IndexListe> MetaFeld::sbKzKey(const IndexListe& indices, std::string_view indexWert) const {
  const auto isWithin = [](long index, Index max) { return index >= 1 && index <= max; };
  // The number of indices must match as well as their ranges. For maxIndices {1, 3}, {1, 3}
  // passes, while {1, 4}, {1, 0} and {1} are rejected.
  if (!std::ranges::equal(indices, element_.maxIndices, isWithin)) return std::nullopt;

  const IMetaFeld* indexFeld = metaValue(entity(), kIndexFieldRequired4SbKzQuery);
  // An index value must be given exactly when the field has an index field; one without the other
  // finds nothing.
  if (indexWert.empty() != (indexFeld == nullptr)) return std::nullopt;

  IndexListe key = indices;
  if (indexFeld) {
    // The value's place in its list stands in for the repetition of the index field's container.
    const std::vector<std::string>* werte = findMetaValue(*indexFeld, kEnumerationWerte);
    const std::int32_t position = werte ? indexOf(*werte, indexWert) : -1;
    if (position < 0) return std::nullopt;
    // Positions count from 0 and indices from 1, so the first value in the list gives 1. The level
    // comes from the index field's path: three slashes select level 1 of the key.
    key.at(countSlashes(metaValue(*indexFeld, kPfadName)) - 2) = position + 1;
  }
  // Comes after the index field's replacement, so a level listed here ends up as 1 even if that
  // step has just set it. With level 1 listed, {2, 3, 1} becomes {2, 1, 1}.
  for (const Index level : zeile_.sbKzRepetition1) key.at(level) = 1;
  return key;
}

// The result holds either a bool or a ValidType, so callers must test its type before casting. The
// value must be a std::string, or any_cast throws.
boost::any MetaFeld::validiere(const MetaParameter& parameter) const {
  if (parameter.empty()) {
    throw std::runtime_error("Unerwarteter Fehler beim Aufruf des internen Schluessels MetaFeld::KEY_Validierung.");
  }
  const auto& wert = boost::any_cast<const std::string&>(parameter[0]);
  const IDefdatenSteuernummer* defdaten = parameter.size() > 1 ? asDefdaten(parameter[1]) : nullptr;
  if (!defdaten && needsDefdaten(metaValue(*this, kFeldtyp))) return ValidType::notChecked;

  if (findFehler(wert, RtExternalIdentifier(element_.pfadName, {1, 1}, 1), optionenOf({}), defdaten)) {
    throw std::runtime_error(
        concat("Der Wert '", wert, "' ist fuer das Feld '", element_.pfadName, "' nicht gueltig."));
  }
  return true;
}

boost::any MetaFeld::laenge(MetaKey<int> key, const MetaParameter& parameter) const {
  if (parameter.size() > 1) {
    throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein");
  }
  const std::string& feldtyp = metaValue(*this, kFeldtyp);
  // For other field types the parameter is ignored, whatever its type; only dates and check boxes
  // have a length that depends on the presentation.
  if (parameter.empty() || !(feldtyp.starts_with("Datum") || feldtyp.starts_with("Ja"))) return getWert(key);

  const auto* darstellung = boost::any_cast<DarstellungsInformation>(&parameter.front());
  if (!darstellung) throw std::runtime_error("Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");
  return darstellungsLaenge(key, optionenOf(*darstellung));
}

// Expects kMinLaenge or kMaxLaenge; whatever is not kMaxLaenge is treated as the minimum.
int MetaFeld::darstellungsLaenge(MetaKey<int> key, const DarstellungsOptionen& optionen) const {
  const bool longest = key == kMaxLaenge;
  const auto isSet = [](std::string_view text) { return text != DarstellungsInformation::kNull; };
  // Measures the presented text, or the field's own text if the presentation sets none. With "Ja"
  // and "Nein" the minimum is 2 and the maximum 4.
  const auto laengeOf = [&](std::string_view presented, MetaKey<std::string> own) {
    return countUtf8CodePoints(isSet(presented) ? presented : metaValue(*this, own));
  };

  switch (element_.format->getTyp()) {
    case FormatTyp::ja:
      return isSet(optionen.getWertWahr()) ? countUtf8CodePoints(optionen.getWertWahr()) : metaValue(*this, key);
    case FormatTyp::jaNein: {
      const int ja = laengeOf(optionen.getWertWahr(), kWertWahr);
      const int nein = laengeOf(optionen.getWertFalsch(), kWertFalsch);
      return longest ? std::max(ja, nein) : std::min(ja, nein);
    }
    case FormatTyp::datumBereich: {
      const auto& bereich = dynamic_cast<const FormatDefinitionDatumBereich&>(*element_.format);
      return longest ? optionen.getMaxAnzeigeLaengeBereich(bereich.getDatumFormat(), bereich.getBereichTrenner())
                     : optionen.getMinAnzeigeLaengeBereich(bereich.getDatumFormat(), bereich.getBereichTrenner());
    }
    default: {
      // Takes all remaining types as dates; the reference cast throws std::bad_cast for a format
      // that is not a FormatDefinitionDatum.
      const std::string_view maske = dynamic_cast<const FormatDefinitionDatum&>(*element_.format).getDatumFormat();
      return longest ? optionen.getMaxAnzeigeLaenge(maske) : optionen.getMinAnzeigeLaenge(maske);
    }
  }
}

std::string MetaFeld::convertSteuernummer(std::string_view wert, const DarstellungsInformation* darstellung,
                                          bool toDisplay, const IDefdatenSteuernummer* defdaten) const {
  const IFormatDefinition& format = *element_.format;
  if (const FormatDefinitionString* text = asTextFormat(&format); text && text->isOhnePruefung())
    return std::string(wert);

  const DarstellungsOptionen optionen = darstellung ? optionenOf(*darstellung) : optionenOf({});
  std::string intern;
  // Apart from "Steuernummer", a value on its way to the internal form is converted before it is
  // checked, so an exception from convert comes ahead of the formal error below.
  if (!toDisplay && metaValue(*this, kFeldtyp) != "Steuernummer")
    intern = format.convert(wert, optionen, false, defdaten);

  const RtExternalIdentifier identifier(getName(), {1, 1});
  // The check sees the value as passed in, not the converted one. A value to be displayed is still
  // in internal form and is checked with default options; otherwise the caller's presentation
  // applies.
  if (const auto fehler = findFehler(wert, identifier, toDisplay ? optionenOf({}) : optionen, defdaten)) {
    throw FormalUngueltigException(
        concat("Der Wert '", wert, "' ist mit der gegebenen Darstellungsinformation formal ungueltig: ", *fehler));
  }
  // An empty intern means that no conversion has taken place yet or that it gave an empty text;
  // convert runs here in both cases.
  return intern.empty() ? format.convert(wert, optionen, toDisplay, defdaten) : intern;
}

DarstellungsOptionen MetaFeld::optionenOf(const DarstellungsInformation& darstellung) const {
  // A declaration may have no assessment period, in which case the default year is used.
  const std::string* vz = findMetaValue(app_, kVZ);
  return {metaValue(entity(), kDezimalTrenner), darstellung, vz ? stringToLong(*vz) : kDefaultVeranlagungsjahr};
}

// The context points to the local objects, which must live until validate returns. Each call has
// its own, so concurrent checks share no results. Only the status formalerFehler counts as an
// error, and validate must then have recorded an entry, since the first one supplies the message.
std::optional<std::string> MetaFeld::findFehler(std::string_view wert, const IIdentifier& identifier,
                                                const DarstellungsOptionen& optionen,
                                                const IDefdatenSteuernummer* defdaten) const {
  const ValidationLogger logger(nullptr);
  const DatenImpl daten;
  ErgebnisFacade ergebnis;
  const PruefKontext kontext(wert, &identifier, &ergebnis, false, &optionen, defdaten, &logger, &daten);
  if (element_.format->validate(kontext, app_.getMetaDataValidierung()) != PruefStatus::formalerFehler)
    return std::nullopt;
  return ergebnis.getEntries().at(0).message;
}

}  // namespace sivrelrules_54_0
