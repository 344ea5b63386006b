/*
 * Answers look-ups by name through the app's index and turns the results into values, with two
 * ways to treat an unknown name. Methods built on requireFeld, requireContainer or getMetaFeld
 * throw, as does getUniqueName; others fall back to null, false, zero, kNoRootIndex or an empty
 * set. Look-ups by id depend on addElement having registered the element first.
 */
#include "rules/metadata/MetaDataValidierungIntern.h"

#include <stdexcept>

#include "rules/Exceptions.h"
#include "rules/formats/FormalErrorCatalogue.h"
#include "rules/values/Strings.h"

namespace sivrelrules_54_0 {
namespace {

constexpr std::string_view kDeactivateLegalCharCheck = "_qorlam.vetrix.kernel.deactivateLegalCharCheck";

[[noreturn]] void throwFeldNichtDefiniert(std::string_view name) {
  throw std::invalid_argument(concat("Feld <", name, "> in Regelmenge nicht definiert"));
}

// A null container gives an empty set, which is how an unknown path gets through the callers
// without an exception. The set also sorts the names and drops duplicates.
template <class Liste>
std::set<std::string> namesOf(const MetaContainer* container, MetaKey<Liste> liste, MetaKey<std::string> name) {
  std::set<std::string> names;
  if (!container) return names;
  for (const IMetaEntity* entity : metaValue(*container, liste)) names.insert(metaValue(*entity, name));
  return names;
}

}  // namespace

// Reads kHatIndexFields and the annotations from the app at once, so the app must have stored both
// before it builds this object. vzBeginn_ is 1 January of vzJahr, a separate header value from the
// vz kept for getVeranlagungsjahr.
MetaDataValidierungIntern::MetaDataValidierungIntern(const MetaDatenartVZApp& app, const DatenartKopf& kopf,
                                                     std::vector<std::string> usbIndexFeldNamen)
    : app_(app),
      usbIndexFeldNamen_(std::move(usbIndexFeldNamen)),
      vzBeginn_(kopf.vzJahr, 1, 1),
      vz_(kopf.vz),
      dezimalTrenner_(kopf.dezimaltrenner),
      vzBasiert_(kopf.vzBasiert),
      hModell_(!kopf.vetrixDV),
      hatIndexFelder_(metaValue(app, keys::kHatIndexFields)),
      legalCharCheckDeaktiviert_(hasAnnotation(app, kDeactivateLegalCharCheck)) {}

void MetaDataValidierungIntern::addElement(const MetaElement& element) {
  const std::size_t id = element.name.id();
  // Grows to fit the id and fills the gap with nulls: id 7 with five slots gives eight, of which 5
  // and 6 stay null until their elements come.
  if (id >= elementById_.size()) elementById_.resize(id + 1);
  elementById_[id] = &element;
}

const MetaFeld& MetaDataValidierungIntern::requireFeld(std::string_view uniqueName) const {
  if (const MetaFeld* feld = app_.getMetaFeldByUniqueName(uniqueName)) return *feld;
  throwFeldNichtDefiniert(uniqueName);
}

const MetaContainer& MetaDataValidierungIntern::requireContainer(std::string_view pfad) const {
  if (const MetaContainer* container = app_.getMetaContainer(pfad)) return *container;
  throwContainerNichtDefiniert(pfad);
}

// Tries a unique name first and a container path second, so a wholly unknown name is reported as
// an undefined container.
const std::string& MetaDataValidierungIntern::getPfadName(std::string_view uniqueNameOrContainer) const {
  const MetaFeld* feld = app_.getMetaFeldByUniqueName(uniqueNameOrContainer);
  return (feld ? feld->getElement() : requireContainer(uniqueNameOrContainer).getElement()).pfadName;
}

// A field is found by path or unique name; a container's path comes back as it is, since that is
// also its name.
const std::string& MetaDataValidierungIntern::getUniqueName(std::string_view name) const {
  if (const MetaElement* element = findElement(name)) return element->name.text();
  throwFeldNichtDefiniert(name);
}

Index MetaDataValidierungIntern::getMaxUSB(std::string_view name) const {
  const MetaElement* element = findElement(name);
  // Insists on the element's own name: findElement also finds a field by its path, but such a path
  // yields kNoRootIndex here.
  return element && element->name.text() == name ? element->maxUsb : kNoRootIndex;
}

const MetaFeld* MetaDataValidierungIntern::getMetaFeld(std::string_view name) const {
  if (const MetaFeld* feld = app_.getMetaFeld(name)) return feld;
  throw std::invalid_argument(concat("The set of fields does not contain <", name, ">."));
}

const IndexListe& MetaDataValidierungIntern::getMaxIndices(const IMetaFeld* feld) const {
  return metaValue(required(feld, "field"), keys::kMaxIndices);
}

const IndexListe& MetaDataValidierungIntern::getMaxIndices(std::string_view uniqueName) const {
  return metaValue(requireFeld(uniqueName), keys::kMaxIndices);
}

std::int32_t MetaDataValidierungIntern::getFeldIndex(std::string_view uniqueName) const {
  return metaValue(requireFeld(uniqueName), keys::kValidierung);
}

bool MetaDataValidierungIntern::isExplicitlyMandatory(std::string_view name) const {
  return getMetaFeld(name)->getElement().explicitlyMandatory;
}

std::string MetaDataValidierungIntern::getPflichtfeldFehlertext(std::string_view name) const {
  const std::string* own = findMetaValue(*getMetaFeld(name), keys::kCustomErrorMessageForRequired);
  return own ? *own : formalErrorTextById(FormalError::kMandatoryField);
}

bool MetaDataValidierungIntern::isIndexFeld(std::string_view uniqueName) const {
  const MetaFeld* feld = app_.getMetaFeldByUniqueName(uniqueName);
  return feld && feld->getElement().indexFeld;
}

const IFormatDefinition* MetaDataValidierungIntern::getFormatDefinition(std::string_view uniqueName) const {
  const MetaFeld* feld = app_.getMetaFeldByUniqueName(uniqueName);
  return feld ? feld->getFormatDefinition() : nullptr;
}

Index MetaDataValidierungIntern::getMaxZeile(std::string_view uniqueName) const {
  const MetaFeld* feld = app_.getMetaFeldByUniqueName(uniqueName);
  // The last entry belongs to the innermost level: {1, 5, 3} gives 3.
  return feld ? feld->getElement().maxIndices.back() : 0;
}

const IndexListe& MetaDataValidierungIntern::getContainerMaxIndices(std::string_view pfad) const {
  return metaValue(requireContainer(pfad), keys::kMaxIndices);
}

const FelderListe* MetaDataValidierungIntern::getIndexFelder(std::string_view pfad) const {
  // Hands out a pointer to the container's own list, not a copy, so it is valid only while the app
  // lives.
  return metaValue(requireContainer(pfad), keys::kIndexFields);
}

std::set<std::string> MetaDataValidierungIntern::getFeldNamen(std::string_view pfad) const {
  return namesOf(app_.getMetaContainer(pfad), keys::kFelderListe, keys::kUniqueName);
}

std::set<std::string> MetaDataValidierungIntern::getUnterContainer(std::string_view pfad) const {
  return namesOf(app_.getMetaContainer(pfad), keys::kContainerListe, keys::kPfadName);
}

std::set<std::string> MetaDataValidierungIntern::getUnterelemente(std::string_view pfad) const {
  std::set<std::string> names = getFeldNamen(pfad);
  // Mixes the unique names of fields with the paths of sub-containers; merge moves the nodes over
  // without copying the strings.
  names.merge(getUnterContainer(pfad));
  return names;
}

}  // namespace sivrelrules_54_0
