/*
 * Maps foreign identifiers to EBilanzIdentifier objects and wraps data and result sinks so that
 * they share one such map. Iterators from EBilanzDaten receive the same map, while adding values
 * through it is refused with an exception.
 */
#include "rules/xml/EBilanzDaten.h"

#include <stdexcept>
#include <tuple>

#include "rules/Exceptions.h"

namespace sivrelrules_54_0 {

bool EBilanzExternalIdentifier::operator<(const EBilanzExternalIdentifier& other) const {
  return std::tie(name_, indices_, rootIndex_) < std::tie(other.name_, other.indices_, other.rootIndex_);
}

const EBilanzIdentifier* Bezeichnerabbildung::zuordnen(const IIdentifier* id) {
  if (!id) return nullptr;
  if (const auto* intern = dynamic_cast<const EBilanzIdentifier*>(id)) return intern;
  // Equal external forms share one entry, so repeated calls give the same pointer. It points into
  // bezeichner_ and must not be used after the map is gone. An identifier that is already internal
  // bypasses the map.
  return &bezeichner_.try_emplace(EBilanzExternalIdentifier(*id), *id).first->second;
}

const EBilanzExternalIdentifier* Bezeichnerabbildung::externeForm(const IIdentifier* id) {
  return id ? &zuordnen(id)->getExternal() : nullptr;
}

EBilanzDaten::EBilanzDaten(const IDaten* daten, Bezeichnerabbildung* abbildung)
    : daten_(required(daten, "data")), abbildung_(required(abbildung, "identifier map")) {}

std::unique_ptr<IDatenIterator> EBilanzDaten::getIterator() const {
  return std::make_unique<EBilanzDatenIterator>(daten_.getIterator(), abbildung_);
}

void EBilanzDaten::addWert(const IIdentifier* /*id*/, std::string /*wert*/) {
  throw std::runtime_error("EBilanzDaten::addWert(): not allowed");
}

EBilanzErgebnis::EBilanzErgebnis(IErgebnis* ergebnis, Bezeichnerabbildung* abbildung)
    : ergebnis_(required(ergebnis, "result sink")), abbildung_(required(abbildung, "identifier map")) {}

}  // namespace sivrelrules_54_0
