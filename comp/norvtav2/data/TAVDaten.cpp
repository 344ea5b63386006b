#include "comp/norvtav2/data/TAVDaten.h"

#include "comp/norvtav2/Logging.h"
#include "util/Strings.h"

namespace norv::tav2 {

TAVDaten::TAVDaten(std::size_t blockNumber) {
  texts_.blockPath = util::concat("/Sivrel[1]/DatenTeil[1]/Nutzdatenblock[", blockNumber, "]/Nutzdaten[1]");
}

std::string TAVDaten::getFeldname(const rules::IIdentifier* identifier) const {
  return identifier ? texts_.blockPath + toIndexedPath(*identifier) : std::string();
}

std::unique_ptr<rules::IDatenIterator> TAVDaten::getIterator() const {
  return std::make_unique<TAVDatenIterator>(werte_);
}

std::unique_ptr<iface::IPrintDatenIterator> TAVDaten::createPrintDatenIterator() const {
  return std::make_unique<TAVDatenIterator>(werte_);
}

void TAVDaten::addWert(const rules::IIdentifier* identifier, std::string wert) {
  if (identifier) {
    werte_.set(*identifier, std::move(wert));
  } else {
    werte_.set(TAVIdentifier(), std::move(wert));
  }
}

std::string TAVDaten::getTrimmedEmpfaenger() const { return util::trim(texts_.empfaenger); }

std::string TAVDaten::getTrimmedEmpfaengerId() const { return util::trim(texts_.empfaengerId); }

void TAVDaten::dump() const {
  if (!loggerFor(LogLevel::progress)) return;
  logLine(LogLevel::progress, "TAVDaten  Nutzdaten mit ", werte_.size(), " Feldern.");
  for (const auto& [identifier, wert] : werte_) {
    std::string indices;
    for (const Index index : identifier.getIndices()) indices += util::concat(indices.empty() ? "" : ", ", index);
    logLine(LogLevel::progress, "TAVDaten  ", identifier.getName(), " (", indices,
            "), Usb: ", identifier.getRootIndex(), ", Index Lieferung: ", identifier.getDefaultText());
  }
}

}  // namespace norv::tav2
