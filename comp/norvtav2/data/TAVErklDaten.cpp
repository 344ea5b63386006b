#include "comp/norvtav2/data/TAVErklDaten.h"

#include "comp/norvtav2/Logging.h"

namespace norv::tav2 {

std::string TAVErklDaten::getFeldname(const rules::IIdentifier* identifier) const {
  return identifier ? toShortText(*identifier) : std::string();
}

void TAVErklDaten::dump() const {
  logLine(LogLevel::note, dumpHeading());
  TAVDaten::dump();
}

std::string_view TAVErklDaten::dumpHeading() const {
  return "TAVErklDaten  Nutzdaten eines Erklaerungssteuerfalls inklusive Vorsatzdaten";
}

void TAVErklDaten::addPrivateKennnummer(const rules::IIdentifier& identifier, std::string kennnummer) {
  if (!privateKennnummern_.insert(identifier, std::move(kennnummer))) {
    throw PrivateKennnummerFehler(
        util::concat("Unter ", identifier.getName(), " ist bereits eine private Kennnummer hinterlegt worden"));
  }
}

std::string TAVErklDaten::getVorsatz(std::string_view name) const {
  const TAVIdentifier identifier(vorsatzPath(name), TAVIdentifier::IndexCount::two);
  return getWert(&identifier);
}

void TAVErklDaten::setVorsatz(std::string_view name, std::string wert) {
  const TAVIdentifier identifier(vorsatzPath(name), TAVIdentifier::IndexCount::two);
  addWert(&identifier, std::move(wert));
}

std::string TAVErklDaten::vorsatzPath(std::string_view name) const {
  // This layout writes three of the names with a small first letter.
  if (name == "Unterfallart") name = "unterfallart";
  if (name == "OrdNrArt") name = "ordNrArt";
  if (name == "Vorgang") name = "vorgang";
  return util::concat("/Vorsatzdat/Vorsatzdaten/", name);
}

std::string TAVEErklDaten::getFeldname(const rules::IIdentifier* identifier) const {
  return identifier ? toIndexedPath(*identifier) : std::string();
}

std::string_view TAVEErklDaten::dumpHeading() const {
  return "TAVEErklDaten  Nutzdaten eines eXML-Erklaerungssteuerfalls inklusive Vorsatzdaten";
}

std::string TAVEErklDaten::vorsatzPath(std::string_view name) const { return util::concat("/Vorsatz/", name); }

}  // namespace norv::tav2
