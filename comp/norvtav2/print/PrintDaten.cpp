#include "comp/norvtav2/print/PrintDaten.h"

#include <stdexcept>

#include "comp/norvtav2/Logging.h"
#include "comp/norvtav2/print/PrintExceptions.h"
#include "comp/norvtav2/print/PrintOrder.h"
#include "rules/Exceptions.h"
#include "rules/metadata/DarstellungsInformation.h"

namespace norv::tav2 {
namespace {

namespace keys = rules::keys;
using IndexCount = TAVIdentifier::IndexCount;

constexpr int kNoNachkommastellen = -1;

/// Throws std::bad_cast for an identifier that is not the plug-in's own.
const rules::IIdentifier* forBlock(const iface::IPrintIdentifier& identifier) {
  return &dynamic_cast<const rules::IIdentifier&>(identifier);
}

/// Paths such as "/_Beteiligter_/1" hold values that no field describes.
bool isAuxiliary(std::string_view path) { return path.size() > 1 && path[1] == '_'; }

}  // namespace

PrintDaten::PrintDaten(TAVDaten& block, int blockIndex, int blockAnzahl, const rules::IERValidator* validator,
                       const iface::IPrintParameter* printParameter, std::string ausgabeDateiname,
                       const iface::ITaxFunctions* taxFunctions)
    : block_(block),
      blockIndex_(blockIndex),
      blockAnzahl_(blockAnzahl),
      meta_(validator ? validator->getMetaDatenartVZApp() : nullptr),
      printParameter_(printParameter),
      taxFunctions_(taxFunctions),
      ausgabeDateiname_(std::move(ausgabeDateiname)) {
  if (meta_) bringIntoPrintOrder(block, *meta_);
}

std::string PrintDaten::getWert(const Identifier& identifier) const { return block_.getWert(forBlock(identifier)); }

std::string PrintDaten::getKivoWert(const Identifier& identifier) const {
  return block_.getKivoDaten().getWert(forBlock(identifier));
}

std::string PrintDaten::getFeldPfad(const Identifier& identifier) const {
  return block_.getFeldname(forBlock(identifier));
}

ValueTable::const_iterator PrintDaten::findFirst(std::string_view path) const {
  const ValueTable& werte = block_.getWerte();
  if (!isVETRIXDV()) return werte.find(TAVIdentifier(path, IndexCount::two));
  return countLevels(path) == 0 ? werte.end() : werte.find(TAVIdentifier(path, IndexCount::onePerLevel));
}

bool PrintDaten::findIdentifier(std::string_view path, std::unique_ptr<iface::IPrintDatenIterator>& iterator) const {
  const auto found = findFirst(path);
  const auto end = block_.getWerte().end();
  if (found == end) return false;
  iterator = std::make_unique<TAVDatenIterator>(found, end);
  return true;
}

bool PrintDaten::getPfadNameZuFeldname(std::string_view name, std::string& path) const {
  if (!meta_) return false;
  try {
    path = getPfadName(name, *meta_);
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

std::string PrintDaten::getWertZuFeldname(std::string_view name) const {
  std::string path;
  if (!getPfadNameZuFeldname(name, path)) {
    throw print2::AbortPrintException(
        util::concat("Feld \"", name, "\" ist nicht in Daten vorhanden oder ist nicht eindeutig."),
        "comp/norvtav2/print/PrintDaten", /*line=*/768);
  }
  return getWert(TAVIdentifier(path, IndexCount::onePerLevel));
}

const rules::IMetaFeld* PrintDaten::findMetaFeld(std::string_view path) const {
  const rules::IMetaFeld* feld = meta_ ? rules::findFeld(*meta_, path) : nullptr;
  if (!feld && !isAuxiliary(path)) logLine(LogLevel::warning, "Meta-Informationen zum Feld ", path, " nicht gefunden");
  return feld;
}

std::string PrintDaten::getMetaText(const Identifier& identifier, rules::MetaKey<std::string> key) const {
  const rules::IMetaFeld* feld = findMetaFeld(getIdentifierPfad(identifier));
  const std::string* text = feld ? rules::findMetaValue(*feld, key) : nullptr;
  return text ? *text : std::string();
}

std::string PrintDaten::getFeldtyp(const Identifier& identifier) const {
  return getMetaText(identifier, keys::kFeldtyp);
}

std::string PrintDaten::getFormat(const Identifier& identifier) const { return getMetaText(identifier, keys::kFormat); }

std::string PrintDaten::getSonderdruck(const Identifier& identifier) const {
  return getMetaText(identifier, keys::kSonderdruck);
}

int PrintDaten::getNachkommastellen(const Identifier& identifier) const {
  const rules::IMetaFeld* feld = findMetaFeld(getIdentifierPfad(identifier));
  if (!feld) return 0;
  const int* stellen = rules::findMetaValue(*feld, keys::kNachkommastellen);
  return stellen ? *stellen : kNoNachkommastellen;
}

std::pair<std::string, std::string> PrintDaten::getSbKz(const Identifier& identifier) const {
  const rules::IMetaFeld* feld = ohneMetaInfo_ ? nullptr : findMetaFeld(getIdentifierPfad(identifier));
  if (!feld) return {};

  const rules::IIdentifier& field = *forBlock(identifier);
  std::string indexValue;
  const auto* indexField = rules::findMetaValue(*feld, keys::kIndexFieldRequired4SbKzQuery);
  if (indexField && *indexField) {
    indexValue = getWert(occurrenceBeside(field, rules::metaValue(**indexField, keys::kPfadName)));
  }
  const rules::IndexVector& indices = field.getIndices();
  return feld->getSbKzEintrag(rules::IndexListe(indices.begin(), indices.end()), indexValue);
}

std::string PrintDaten::getEnumerationText(std::string_view path, std::string_view value) const {
  using rules::DarstellungsInformation;
  const rules::IMetaFeld* feld = findMetaFeld(path);
  if (!feld) return std::string(value);
  if (rules::metaValue(*feld, keys::kFeldtyp) != "Enumeration") {
    logLine(LogLevel::note, "Oberflaechenwert konnte nicht bestimmt werden, Feldname: ", path);
    return std::string(value);
  }

  DarstellungsInformation darstellung;
  darstellung.setWert(DarstellungsInformation::kKonvertiereEnumerationen, DarstellungsInformation::kJa);
  try {
    return feld->convertSteuernummer(value, &darstellung, /*toDisplay=*/true, nullptr);
  } catch (const rules::FormalUngueltigException&) {
    logLine(LogLevel::warning, "Schluesselwert '", value, "' ist fuer ", path, " nicht definiert");
    return std::string(value);
  }
}

}  // namespace norv::tav2
