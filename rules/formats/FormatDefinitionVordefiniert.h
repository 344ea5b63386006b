#pragma once

#include "rules/formats/FormatBeschreibung.h"
#include "rules/formats/FormatParameter.h"
#include "rules/formats/IFormatDefinition.h"
#include "rules/formats/verifiers/IFeldtypVordefiniert.h"

namespace sivrelrules_54_0 {

struct PruefErgebnis {
  int fehlerId = 0;                             ///< The verifier's answer, when geprueft.
  PruefStatus ergebnis = PruefStatus::gueltig;  ///< What validate is to return, when not geprueft.
  /// False when the value could not be converted from its screen form. That has been reported.
  bool geprueft = true;
};

/// Hands values to the verifier of a predefined type. A type name without a verifier throws std::runtime_error when it
/// is used, not before.
class VordefinierterFeldtyp {
 public:
  explicit VordefinierterFeldtyp(std::string_view typName) : typName_(typName) {}

  const std::string& getTypName() const { return typName_; }

  /// Converts first, when the presentation gives tax numbers in their screen form.
  PruefErgebnis check(const PruefKontext& kontext) const;
  PruefErgebnis checkWert(std::string_view wert, const IDefdatenSteuernummer* defdaten) const;
  KonvertierungsErgebnis convert(std::string_view wert, const DarstellungsOptionen& optionen, bool toDisplay,
                                 const IDefdatenSteuernummer* defdaten) const;
  std::string_view getErrorKey(int fehlerId) const;

 private:
  bool hasScreenForm(const DarstellungsOptionen& optionen) const;

  std::string typName_;
};

/// Tax numbers, bank codes, e-mail addresses and the other types that have a verifier. The lengths are checked for
/// e-mail addresses only.
class FormatDefinitionVordefiniert final : public IFormatDefinition {
 public:
  FormatDefinitionVordefiniert(std::int32_t minLaenge, std::int32_t maxLaenge, std::string_view typName);
  explicit FormatDefinitionVordefiniert(const VordefiniertBeschreibung& beschreibung)
      : FormatDefinitionVordefiniert(beschreibung.minLaenge, beschreibung.maxLaenge, beschreibung.typName) {}

  PruefStatus validate(const PruefKontext& kontext, const IMetaDataValidierung* metadaten) const override;
  const boost::any& getParameter(std::string_view key) const override { return parameter_.get(key); }
  std::string getNullwert(const IMetaDataValidierung&, const DarstellungsInformation&) const override { return {}; }
  FormatTyp getTyp() const override { return FormatTyp::vordefiniert; }
  std::string convert(std::string_view wert, const DarstellungsOptionen& optionen, bool toDisplay,
                      const IDefdatenSteuernummer* defdaten) const override;
  int compare(std::string_view a, std::string_view b) const override;

  /// 0 when the verifier accepts the value, which is in internal form, else 1. Reports nothing.
  int checkWert(std::string_view wert, const IDefdatenSteuernummer* defdaten) const;

 private:
  std::string_view errorKeyOf(int fehlerId) const;

  std::int32_t minLaenge_;
  std::int32_t maxLaenge_;
  VordefinierterFeldtyp feldtyp_;
  FormatParameter parameter_;
};

}  // namespace sivrelrules_54_0
