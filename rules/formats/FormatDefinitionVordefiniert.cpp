#include "rules/formats/FormatDefinitionVordefiniert.h"

#include <stdexcept>

#include "rules/FormalErrorReporting.h"
#include "rules/formats/FormalErrorCatalogue.h"
#include "rules/formats/TextChecks.h"
#include "rules/metadata/DarstellungsOptionen.h"
#include "rules/values/Strings.h"

namespace sivrelrules_54_0 {
namespace {

constexpr std::pair<std::string_view, std::string_view> kErrorKeys[] = {
    {feldtyp::kEMail, errorkey::kUngueltigeEmail},
    {feldtyp::kBic, errorkey::kUngueltigeBIC},
    {feldtyp::kIban, errorkey::kUngueltigeIBAN},
    {feldtyp::kDatumMMJJ, errorkey::kUngueltigesDatumMMJJ},
    {feldtyp::kDatumTTMMJJ, errorkey::kUngueltigesDatumTTMMJJ},
    {feldtyp::kIdNr, errorkey::kUngueltigeIDNummer},
    {feldtyp::kUStIdNr, errorkey::kUngueltigeUStIDNr},
    {feldtyp::kSteuernummer, errorkey::kUngueltigeSteuernummer},
    {feldtyp::kEinheitswertAktenzeichen, errorkey::kUngueltigesEinheitswertAktenzeichen},
    {feldtyp::kBundesfinanzamtsnummer, errorkey::kUngueltigeBundesfinanzamtsnummer},
    {feldtyp::kLaenderkuerzel, errorkey::kUngueltigesLaenderkuerzel},
    {feldtyp::kBundessteuernummer, errorkey::kUngueltigeBundessteuernummer},
    {feldtyp::kDeutscheUStIdNr, errorkey::kUngueltigeDeutscheUStIDNr},
    {feldtyp::kWIdNr, errorkey::kUngueltigeWirtschaftsIdentifikationsnummer},
    {feldtyp::kStrafAktenzeichen, errorkey::kUngueltigesStrafAktenzeichen},
    {feldtyp::kWIdNrU, errorkey::kUngueltigeWirtschaftsIdentifikationsnummerU},
    {feldtyp::kIbanInternational, errorkey::kUngueltigeIBANinternational},
};

std::string_view errorKeyOfType(std::string_view typName) {
  for (const auto& [name, key] : kErrorKeys) {
    if (name == typName) return key;
  }
  throw std::runtime_error("FeldtypName nicht unterstuetzt!");
}

}  // namespace

bool VordefinierterFeldtyp::hasScreenForm(const DarstellungsOptionen& optionen) const {
  return optionen.isKonvertiereSteuernummer() &&
         (typName_ == feldtyp::kSteuernummer || typName_ == feldtyp::kBundessteuernummer ||
          typName_ == feldtyp::kEinheitswertAktenzeichen);
}

PruefErgebnis VordefinierterFeldtyp::check(const PruefKontext& kontext) const {
  const std::string_view wert = kontext.getWert();
  const IDefdatenSteuernummer* defdaten = kontext.getDefdatenSteuernummer();
  if (!hasScreenForm(*kontext.getDarstellungsOptionen())) return checkWert(wert, defdaten);

  // The verifier takes a missing Land for its caller's fault and throws; here it is the filer's.
  const bool lacksLand = typName_ == feldtyp::kSteuernummer && wert.find('@') == std::string_view::npos;
  const KonvertierungsErgebnis intern =
      lacksLand ? KonvertierungsErgebnis{.meldung = std::string(kUngueltigeSteuernummerMeldung)}
                : getFeldtypVerifier(typName_).convertToIntern(wert, defdaten);
  if (intern.meldung.empty()) return checkWert(intern.wert, defdaten);
  return {.ergebnis = reportFormalErrorWithText(errorKeyOfType(typName_), intern.meldung, kontext), .geprueft = false};
}

PruefErgebnis VordefinierterFeldtyp::checkWert(std::string_view wert, const IDefdatenSteuernummer* defdaten) const {
  return {.fehlerId = getFeldtypVerifier(typName_).check(wert, defdaten)};
}

KonvertierungsErgebnis VordefinierterFeldtyp::convert(std::string_view wert, const DarstellungsOptionen& optionen,
                                                      bool toDisplay, const IDefdatenSteuernummer* defdaten) const {
  if (wert.empty()) return {.meldung = "Wert mit der Laenge 0 wird nicht konvertiert."};
  if (!hasScreenForm(optionen)) return {.wert = std::string(wert)};
  const IFeldtypVordefiniert& verifier = getFeldtypVerifier(typName_);
  return toDisplay ? verifier.convertToOberflaeche(wert, defdaten) : verifier.convertToIntern(wert, defdaten);
}

std::string_view VordefinierterFeldtyp::getErrorKey(int fehlerId) const {
  return fehlerId == FehlerIds::kIdNrTestNumber ? errorkey::kTestIDNummer : errorKeyOfType(typName_);
}

FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(std::int32_t minLaenge, std::int32_t maxLaenge,
                                                           std::string_view typName)
    : minLaenge_(minLaenge), maxLaenge_(maxLaenge), feldtyp_(typName) {
  parameter_.set(keys::kFeldtyp, std::string(typName));
  parameter_.set(keys::kMinLaenge, minLaenge);
  parameter_.set(keys::kMaxLaenge, maxLaenge);
}

PruefStatus FormatDefinitionVordefiniert::validate(const PruefKontext& kontext, const IMetaDataValidierung*) const {
  const PruefErgebnis result = feldtyp_.check(kontext);
  if (!result.geprueft) return result.ergebnis;
  if (result.fehlerId != FehlerIds::kValid) {
    const std::string_view key = errorKeyOf(result.fehlerId);
    return reportFormalErrorWithText(key, formalErrorTextByKey(key, result.fehlerId), kontext);
  }
  if (feldtyp_.getTypName() != feldtyp::kEMail) return PruefStatus::gueltig;
  return checkLength(kontext.getWert(), minLaenge_, maxLaenge_, kontext);
}

int FormatDefinitionVordefiniert::checkWert(std::string_view wert, const IDefdatenSteuernummer* defdaten) const {
  const int fehlerId = feldtyp_.checkWert(wert, defdaten).fehlerId;
  if (fehlerId == FehlerIds::kValid) return 0;
  errorKeyOf(fehlerId);  // Throws for a type without a key, as validate would.
  return 1;
}

std::string_view FormatDefinitionVordefiniert::errorKeyOf(int fehlerId) const {
  const std::string_view key = feldtyp_.getErrorKey(fehlerId);
  if (!key.empty()) return key;
  throw std::runtime_error(concat("Der vordefinierte Feldtyp '", feldtyp_.getTypName(), "' wird nicht unterstuetzt."));
}

std::string FormatDefinitionVordefiniert::convert(std::string_view wert, const DarstellungsOptionen& optionen,
                                                  bool toDisplay, const IDefdatenSteuernummer* defdaten) const {
  return feldtyp_.convert(wert, optionen, toDisplay, defdaten).wert;
}

int FormatDefinitionVordefiniert::compare(std::string_view a, std::string_view b) const {
  return compareIgnoringCase(a, b);
}

}  // namespace sivrelrules_54_0
