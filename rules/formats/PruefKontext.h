#pragma once

#include <string_view>

#include "rules/IDaten.h"
#include "rules/IErgebnis.h"

namespace sivrelrules_54_0 {

class DarstellungsOptionen;
class IDefdatenSteuernummer;
class ValidationLogger;

/// One value under check, and where its error is to go. Borrows everything for the length of the check.
class PruefKontext {
 public:
  PruefKontext(std::string_view wert, const IIdentifier* identifier, IErgebnis* ergebnis, bool fehlerUnterdrueckt,
               const DarstellungsOptionen* darstellungsOptionen, const IDefdatenSteuernummer* defdatenSteuernummer,
               const ValidationLogger* logger, const IDaten* metaDaten)
      : wert_(wert),
        identifier_(identifier),
        ergebnis_(ergebnis),
        fehlerUnterdrueckt_(fehlerUnterdrueckt),
        darstellungsOptionen_(darstellungsOptionen),
        defdatenSteuernummer_(defdatenSteuernummer),
        logger_(logger),
        metaDaten_(metaDaten) {}

  std::string_view getWert() const { return wert_; }
  const IIdentifier* getIdentifier() const { return identifier_; }
  IErgebnis* getErgebnis() const { return ergebnis_; }
  /// An error only shows in the result; nothing is reported.
  bool isFehlerUnterdrueckt() const { return fehlerUnterdrueckt_; }
  const DarstellungsOptionen* getDarstellungsOptionen() const { return darstellungsOptionen_; }
  /// May be null.
  const IDefdatenSteuernummer* getDefdatenSteuernummer() const { return defdatenSteuernummer_; }
  const ValidationLogger* getLogger() const { return logger_; }
  /// The data, which know what messages call the field.
  const IDaten* getMetaDaten() const { return metaDaten_; }

 private:
  std::string_view wert_;
  const IIdentifier* identifier_;
  IErgebnis* ergebnis_;
  bool fehlerUnterdrueckt_;
  const DarstellungsOptionen* darstellungsOptionen_;
  const IDefdatenSteuernummer* defdatenSteuernummer_;
  const ValidationLogger* logger_;
  const IDaten* metaDaten_;
};

enum class PruefStatus {
  gueltig = 0,
  formalerFehler = 1,
  testIDNummer = 2,  ///< An error too, but one whose value the rules still get to see.
};

}  // namespace sivrelrules_54_0
