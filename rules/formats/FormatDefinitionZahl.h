#pragma once

#include <optional>

#include "rules/formats/FormatBeschreibung.h"
#include "rules/formats/FormatParameter.h"
#include "rules/formats/IFormatDefinition.h"
#include "rules/values/RationalNumber.h"

namespace sivrelrules_54_0 {

/// Numbers and money amounts.
class FormatDefinitionZahl final : public IFormatDefinition {
 public:
  /// Throws std::runtime_error when a bound is no number.
  explicit FormatDefinitionZahl(const ZahlBeschreibung& beschreibung);

  PruefStatus validate(const PruefKontext& kontext, const IMetaDataValidierung* metadaten) const override;
  const boost::any& getParameter(std::string_view key) const override { return parameter_.get(key); }
  std::string getNullwert(const IMetaDataValidierung& metadaten,
                          const DarstellungsInformation& darstellung) const override;
  FormatTyp getTyp() const override { return FormatTyp::zahl; }
  std::string convert(std::string_view wert, const DarstellungsOptionen& optionen, bool toDisplay,
                      const IDefdatenSteuernummer* defdaten) const override;
  int compare(std::string_view a, std::string_view b) const override;

  bool isMitVorzeichen() const { return format_.mitVorzeichen; }

 private:
  ZahlBeschreibung format_;
  std::optional<RationalNumber> minimum_;
  std::optional<RationalNumber> maximum_;
  FormatParameter parameter_;
};

}  // namespace sivrelrules_54_0
