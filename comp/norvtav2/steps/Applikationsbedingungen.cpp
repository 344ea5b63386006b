#include "comp/norvtav2/steps/Applikationsbedingungen.h"

#include <algorithm>
#include <optional>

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
  const std::optional<std::int32_t> number = util::tryToInt(herstellerId);
  if (!number) logLine(LogLevel::error, "Die Hersteller-ID ", herstellerId, " ist nicht numerisch");
  return number && std::ranges::count(exemptManufacturers_, *number) != 0;
}

}  // namespace norv::tav2
