/*
 * Turns one container row into a node that keeps its facts twice: in entity_ under the public
 * keys, and in element_ for direct access. The constructor fills in what the row alone tells,
 * setParent adds what is inherited, and addFeld collects the fields. abschliessen then copies the
 * child and field lists into entity_, so additions made after it stay invisible there.
 */
#include "rules/metadata/MetaContainer.h"

#include <algorithm>

#include "rules/metadata/MetaFeld.h"
#include "rules/values/Paths.h"
#include "rules/values/Strings.h"

namespace sivrelrules_54_0 {
namespace {

using namespace keys;

const MetaKeySet& containerKeys() {
  static const MetaKeySet set{kName,     kPfadName, kContainerListe, kFelderListe, kMaxIndices,
                              kMaxIndex, kMaxUSB,   kUSBIndexFeld,   kIndexFields, kAnnotation};
  return set;
}

}  // namespace

MetaContainer::MetaContainer(const ContainerTabelle& zeile) : entity_(containerKeys()) {
  element_.name = zeile.pfad;
  element_.pfadName = zeile.pfad;
  element_.container = this;

  entity_.set(kName, lastPathElement(zeile.pfad));
  entity_.set(kPfadName, zeile.pfad);
  if (zeile.maxOccurs != ContainerTabelle::kNoMaxOccurs) entity_.set(kMaxIndex, zeile.maxOccurs);
  if (zeile.maxUSB != ContainerTabelle::kNoMaxUSB) entity_.set(kMaxUSB, zeile.maxUSB);
  entity_.set(kUSBIndexFeld, nullptr);
  // Stores the list's address, so index fields that addFeld finds later show up without being
  // published again.
  entity_.set(kIndexFields, &indexFelder_);
  if (!zeile.indexFelder.empty()) indexFeldNamen_ = split(zeile.indexFelder, ',');
  if (!zeile.annotationen.empty()) entity_.set(kAnnotation, toTextMap(zeile.annotationen));
}

boost::any MetaContainer::getWertParams(std::string_view key, const MetaParameter& parameter) const {
  return key == kAnnotation ? entity_.getAnnotation(key, parameter) : getWert(key);
}

void MetaContainer::setParent(const MetaContainer* parent, Index maxOccurs) {
  if (parent) {
    element_.parent = &parent->element_;
    element_.section = parent->element_.section;
    element_.maxUsb = parent->element_.maxUsb;
    element_.maxIndices = parent->element_.maxIndices;
  } else {
    element_.section = getName();
    if (const long* maxUsb = findMetaValue(entity_, kMaxUSB)) element_.maxUsb = static_cast<Index>(*maxUsb);
  }
  // Keeps one entry per level, outermost first: below a parent with {1, 5}, a maxOccurs of 3 gives
  // {1, 5, 3}.
  element_.maxIndices.push_back(maxOccurs);
  entity_.set(kMaxIndices, toIndexListe(element_.maxIndices));
}

void MetaContainer::addFeld(const MetaFeld& feld) {
  felder_.push_back(&feld);
  const std::string_view pfad = feld.getElement().pfadName;
  // The row may name an index field by its last path element or by its full path.
  const auto namesFeld = [pfad](const std::string& name) { return name == lastPathElement(pfad) || name == pfad; };
  if (std::ranges::any_of(indexFeldNamen_, namesFeld)) {
    indexFelder_.push_back(&feld);
    element_.indexFelder.push_back(&feld.getElement());
  }
}

void MetaContainer::abschliessen() {
  entity_.set(kContainerListe, kinder_);
  entity_.set(kFelderListe, felder_);
}

}  // namespace sivrelrules_54_0
