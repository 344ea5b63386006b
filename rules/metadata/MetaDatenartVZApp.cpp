/*
 * Builds a linked tree of containers and fields from tables and then answers look-ups by key,
 * path, unique name or position. The constructor works in a fixed order: header values,
 * containers, fields, links between the two, publication of the lists, and last the validation
 * object, which reads the result. Elements refer to each other by plain pointers, which hold
 * because both deques only grow at the end. One index maps paths and unique names to elements; its
 * keys are views into the tables, which must therefore outlive this object.
 */
#include "rules/metadata/MetaDatenartVZApp.h"

#include <stdexcept>
#include <utility>

#include "rules/Exceptions.h"
#include "rules/formats/IFormatDefinition.h"
#include "rules/metadata/MetaDataValidierungIntern.h"
#include "rules/values/Paths.h"
#include "rules/values/Strings.h"
#include "rules/xml/IXMLReader.h"
#include "rules/xml/IXMLWriter.h"

namespace sivrelrules_54_0 {
namespace {

using namespace keys;

const MetaKeySet& appKeys() {
  static const MetaKeySet set{
      // clang-format off
      kDatenart, kVZ, kAppVersion, kAnwendung, kVersion, kBranchUrsprung, kDezimaltrenner, kVZbasiert, kVetrixDV,
      kMetaContainer, kContainerListe, kMetaFeld, kHatIndexFields, kAnnotation, kAllAnnotatedEntities,
      kXMLReader, kXMLWriter, kEXMLRootGroupLevelAsRoot, kEXMLRootElementName, kEXMLSchemaSpecificationVersion,
      kDVLNamespace, kAnhaengeVersion, kAnhaengeNamespace,
      // clang-format on
  };
  return set;
}

std::string nameOf(const DatenartKopf& kopf) {
  // With vzBasiert the year fills the third slot, otherwise the app version does: "norv", "K71",
  // "3" and "54.0.1" then give "norv_K71_3_54.0.1".
  const std::string period = kopf.vzBasiert ? concat(kopf.vz) : std::string(kopf.appVersion);
  return concat(kopf.anwendung, '_', kopf.datenart, '_', period, '_', kopf.laufzeitVersion);
}

[[noreturn]] void throwNeedsParameter(std::string_view key) {
  throw std::runtime_error(
      concat("Fuer den Schluessel '", key, "' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams()."));
}

MetaContainer& parentOf(std::string_view pfad, const std::unordered_map<std::string_view, MetaContainer*>& container) {
  const auto found = container.find(parentPath(pfad));
  if (found == container.end()) throwContainerNichtDefiniert(parentPath(pfad));
  return *found->second;
}

}  // namespace

MetaDatenartVZApp::MetaDatenartVZApp(const DatenartKopf& kopf, FeldTabellen felder,
                                     std::span<const ContainerTabelle> container, const ITableCache* tableCache)
    : name_(nameOf(kopf)), entity_(appKeys()), tableCache_(tableCache) {
  setKopfKeys(kopf);

  const ContainerByPfad containerByPfad = addContainer(container);
  for (const std::span<const FeldTabelle> tabelle : felder) {
    for (const FeldTabelle& zeile : tabelle) addFeld(zeile);
  }
  // Each field is listed in its parent first and then completed from the parent's element, which
  // has had its inherited limits since addContainer.
  for (MetaFeld& feld : felder_) {
    MetaContainer& parent = parentOf(feld.getElement().pfadName, containerByPfad);
    parent.addFeld(feld);
    feld.vervollstaendige(parent.getElement());
  }
  // Has to wait until all fields are assigned, because abschliessen copies the lists.
  for (MetaContainer& each : container_) each.abschliessen();

  // Needs the finished fields, as resolveUsbIndexFelder looks them up by path. The object keeps
  // its concrete type until addElement has registered all elements; validierung_ holds it by its
  // interface.
  auto validierung = std::make_unique<MetaDataValidierungIntern>(*this, kopf, resolveUsbIndexFelder());
  for (const MetaContainer& each : container_) validierung->addElement(each.getElement());
  for (const MetaFeld& feld : felder_) validierung->addElement(feld.getElement());
  validierung_ = std::move(validierung);
}

// Defined here, where the types held by unique_ptr are complete, as their deletion requires.
MetaDatenartVZApp::~MetaDatenartVZApp() = default;

void MetaDatenartVZApp::setKopfKeys(const DatenartKopf& kopf) {
  entity_.set(kDatenart, kopf.datenart);
  if (kopf.vz != 0) entity_.set(kVZ, concat(kopf.vz));
  if (!kopf.appVersion.empty()) entity_.set(kAppVersion, kopf.appVersion);
  entity_.set(kVZbasiert, kopf.vzBasiert);
  entity_.set(kAnwendung, kopf.anwendung);
  entity_.set(kVersion, kopf.version);
  entity_.set(kBranchUrsprung, kopf.branchUrsprung);
  entity_.set(kDezimaltrenner, kopf.dezimaltrenner);
  entity_.set(kVetrixDV, kopf.vetrixDV);
  // A typed null, so the key has a value of the right type even before setXMLReader is called.
  entity_.set(kXMLReader, nullptr);
  entity_.set(kXMLWriter, nullptr);
  entity_.set(kEXMLRootGroupLevelAsRoot, kopf.eXMLRootGroupLevelAsRoot);
  entity_.set(kEXMLRootElementName, kopf.eXMLRootElementName);
  entity_.set(kEXMLSchemaSpecificationVersion, kopf.eXMLSchemaSpecificationVersion);
  entity_.set(kDVLNamespace, kopf.dvlNamespace);
  entity_.set(kAnhaengeVersion, kopf.anhaengeVersion);
  entity_.set(kAnhaengeNamespace, kopf.anhaengeNamespace);
  // A table without rows still gives the key a value.
  if (kopf.annotationen.data()) entity_.set(kAnnotation, toTextMap(kopf.annotationen));
  indexAnnotations({}, kopf.annotationen);
}

MetaDatenartVZApp::ContainerByPfad MetaDatenartVZApp::addContainer(std::span<const ContainerTabelle> tabelle) {
  ContainerByPfad byPfad;
  ContainerListe sections;
  bool hatIndexFelder = false;
  for (const ContainerTabelle& zeile : tabelle) {
    // A deque leaves earlier containers in place as it grows; byPfad, the parent links and
    // element_.container all point at them.
    MetaContainer& container = container_.emplace_back(zeile);
    if (parentPath(zeile.pfad).empty()) {
      sections.push_back(&container);
      container.setUsbIndexFeldPfad(zeile.usbIndexFeld);
      container.setParent(nullptr, zeile.maxOccurs);
    } else {
      // Works only if the parent's row came earlier: it is then in byPfad and already has the
      // maxIndices that setParent copies. A child listed before its parent throws.
      MetaContainer& parent = parentOf(zeile.pfad, byPfad);
      parent.addKind(container);
      container.setParent(&parent, zeile.maxOccurs);
    }
    byPfad.emplace(zeile.pfad, &container);
    elementByName_.emplace(zeile.pfad, &container.getElement());
    indexAnnotations(zeile.pfad, zeile.annotationen);
    hatIndexFelder = hatIndexFelder || !zeile.indexFelder.empty();
  }
  entity_.set(kContainerListe, std::move(sections));
  entity_.set(kHatIndexFields, hatIndexFelder);
  return byPfad;
}

void MetaDatenartVZApp::addFeld(const FeldTabelle& zeile) {
  // One format per description, recognised by its address: the slot is null at first sight and
  // filled then, and later fields with the same pointer reuse it.
  std::unique_ptr<IFormatDefinition>& format = formate_[zeile.format];
  if (!format) format = createFormatDefinition(required(zeile.format, "format"), *this);

  // The size before insertion is the field's position: the third field gets 2, the number by which
  // getMetaFeldByIndex finds it.
  const MetaFeld& feld = felder_.emplace_back(*this, zeile, static_cast<std::int32_t>(felder_.size()), *format);
  elementByName_.emplace(zeile.pfad, &feld.getElement());
  elementByName_.emplace(zeile.uniqueName, &feld.getElement());
  indexAnnotations(zeile.pfad, zeile.annotationen);
}

std::vector<std::string> MetaDatenartVZApp::resolveUsbIndexFelder() {
  std::vector<std::string> namen;
  for (MetaContainer& container : container_) {
    const std::string& pfad = container.getUsbIndexFeldPfad();
    if (pfad.empty()) continue;
    namen.emplace_back(lastPathElement(pfad));
    // The name list keeps the last path element, but the look-up needs the full path. If no field
    // has that path, the key holds a null pointer.
    container.setWert(kUSBIndexFeld, static_cast<const IMetaFeld*>(getMetaFeldByPfad(pfad)));
  }
  return namen;
}

void MetaDatenartVZApp::indexAnnotations(std::string_view entityName, AnnotationsTabelle annotationen) {
  for (const Annotation& annotation : annotationen) {
    // Turns the tables round: for a key "k" on "/A" and "/A/B", annotationIndex_["k"] holds both
    // paths with their values. A key repeated on one entity keeps its last value.
    annotationIndex_[std::string(annotation.key)][std::string(entityName)] = annotation.value;
  }
}

const boost::any& MetaDatenartVZApp::getWert(std::string_view key) const {
  // These keys stand for a look-up by name and have no single value, so they are refused before
  // entity_ is asked.
  if (key == kMetaContainer) throwNeedsParameter("KEY_MetaContainer");
  if (key == kMetaFeld) throwNeedsParameter("KEY_MetaFeld");
  if (key == kMetaFeldEindeutig) throwNeedsParameter("KEY_MetaFeldUnique");
  return entity_.getWert(key);
}

boost::any MetaDatenartVZApp::getWertParams(std::string_view key, const MetaParameter& parameter) const {
  // boost::any matches types exactly, so the cast to the interface decides what a caller can
  // extract. An unknown name yields a null pointer inside the value, not an empty value.
  if (key == kMetaFeld) return static_cast<const IMetaFeld*>(getMetaFeld(nameParameter(parameter, "Feldpfad")));
  if (key == kMetaContainer)
    return static_cast<const IMetaContainer*>(getMetaContainer(nameParameter(parameter, "Pfadname")));
  if (key == kMetaFeldEindeutig)
    return static_cast<const IMetaFeld*>(getMetaFeldByUniqueName(nameParameter(parameter, "UniqueName")));
  if (key == kAnnotation) return entity_.getAnnotation(key, parameter);
  if (key == kAllAnnotatedEntities) {
    const auto found = annotationIndex_.find(annotationParameter(parameter));
    return found == annotationIndex_.end() ? boost::any() : found->second;
  }
  return getWert(key);
}

void MetaDatenartVZApp::setXMLReader(std::unique_ptr<const IXMLReader> reader) {
  // get() has to come before the move, which leaves reader null. Setting another reader destroys
  // the former one, so pointers handed out earlier end there.
  entity_.set(kXMLReader, reader.get());
  reader_ = std::move(reader);
}

void MetaDatenartVZApp::setXMLWriter(std::unique_ptr<const IXMLWriter> writer) {
  entity_.set(kXMLWriter, writer.get());
  writer_ = std::move(writer);
}

const ITableCache* MetaDatenartVZApp::getTableCache() const {
  if (tableCache_) return tableCache_;
  throw std::runtime_error(
      "MetaDatenartVZApp::getTableCache() has been called although the generated code has not provided any "
      "ITableCache. This should not happen.");
}

const MetaElement* MetaDatenartVZApp::findElement(std::string_view name) const {
  const auto found = elementByName_.find(name);
  return found == elementByName_.end() ? nullptr : found->second;
}

const MetaContainer* MetaDatenartVZApp::getMetaContainer(std::string_view pfad) const {
  const MetaElement* element = findElement(pfad);
  return element ? static_cast<const MetaContainer*>(element->container) : nullptr;
}

const MetaFeld* MetaDatenartVZApp::getMetaFeld(std::string_view name) const {
  return name.starts_with('/') ? getMetaFeldByPfad(name) : getMetaFeldByUniqueName(name);
}

const MetaFeld* MetaDatenartVZApp::getMetaFeldByPfad(std::string_view pfad) const {
  const MetaElement* element = findElement(pfad);
  // The index holds both kinds of names, so the comparison turns away unique names. A container's
  // path passes it, but its feld is null.
  return element && element->pfadName == pfad ? static_cast<const MetaFeld*>(element->feld) : nullptr;
}

const MetaFeld* MetaDatenartVZApp::getMetaFeldByUniqueName(std::string_view name) const {
  const MetaElement* element = findElement(name);
  return element && element->name.text() == name ? static_cast<const MetaFeld*>(element->feld) : nullptr;
}

const MetaFeld* MetaDatenartVZApp::getMetaFeldByIndex(std::int32_t index) const {
  // cmp_less compares signed with unsigned by value; with three fields, 2 is the last valid index
  // and 3 gives null.
  return index >= 0 && std::cmp_less(index, felder_.size()) ? &felder_[index] : nullptr;
}

}  // namespace sivrelrules_54_0
