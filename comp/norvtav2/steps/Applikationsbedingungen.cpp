#include "comp/norvtav2/steps/Applikationsbedingungen.h"

#include <algorithm>
#include <typeinfo>

#include "util/Conversions.h"

namespace norv::tav2 {

bool CheckFreigabedatumPruefen::isErfuellt(const rules::IDaten*, const rules::IIdentifier&, IdentifierSet,
                                           IdentifierSet, rules::ILogger*) {
  const ProcessingOptions* options = getOptions();
  if (!options) {
    logLine(LogLevel::error, "Kontrolldaten nicht verfuegbar");
    return true;
  }
  if (!options->releaseDateRelevant) return true;

  if (!options->releaseDateByManufacturer || isExempt(options->transferData.herstellerId)) {
    logLine(LogLevel::note, "Pruefungen zum Freigabedatum werden deaktiviert");
    return false;
  }
  logLine(LogLevel::warning, "Pruefungen zum Freigabedatum werden nicht deaktiviert");
  return true;
}

bool CheckFreigabedatumPruefen::isExempt(std::string_view herstellerId) const {
  try {
    return std::ranges::find(exemptManufacturers_, util::toInt(herstellerId)) != exemptManufacturers_.end();
  } catch (const std::bad_cast&) {
    logLine(LogLevel::error, "Die Hersteller-ID ", herstellerId, " ist nicht numerisch");
    return false;
  }
}

}  // namespace norv::tav2
