/*
 * Declares the range variant of the date format, which overrides checking, conversion and
 * comparison and adds a separator and a rule for the change of year to the mask kept by its base.
 */
#pragma once

#include "rules/formats/dates/FormatDefinitionDatum.h"

namespace sivrelrules_54_0 {

/// Two dates joined by a separator, such as "01.01-30.06". Ranges sort by their start alone.
class FormatDefinitionDatumBereich final : public FormatDefinitionDatum {
 public:
  explicit FormatDefinitionDatumBereich(const DatumBereichBeschreibung& beschreibung);

  PruefStatus validate(const PruefKontext& kontext, const IMetaDataValidierung* metadaten) const override;
  FormatTyp getTyp() const override { return FormatTyp::datumBereich; }
  std::string convert(std::string_view wert, const DarstellungsOptionen& optionen, bool toDisplay,
                      const IDefdatenSteuernummer* defdaten) const override;
  int compare(std::string_view a, std::string_view b) const override;

  std::string_view getBereichTrenner() const { return trenner_; }
  Jahreswechsel getJahreswechsel() const { return jahreswechsel_; }

 private:
  // Only a view: the text behind it must live as long as this object.
  std::string_view trenner_;
  Jahreswechsel jahreswechsel_;
};

}  // namespace sivrelrules_54_0
