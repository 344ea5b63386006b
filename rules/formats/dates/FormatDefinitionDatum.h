#pragma once

#include "rules/FormalErrorReporting.h"
#include "rules/formats/FormalErrors.h"
#include "rules/formats/FormatBeschreibung.h"
#include "rules/formats/FormatParameter.h"
#include "rules/formats/IFormatDefinition.h"
#include "rules/formats/dates/DatumMitFormat.h"

namespace sivrelrules_54_0 {

/// Dates, also partially known ones. A date without a year is checked as one of the assessment year, for which
/// validate needs its metadata.
class FormatDefinitionDatum : public IFormatDefinition {
 public:
  explicit FormatDefinitionDatum(const DatumBeschreibung& beschreibung);

  PruefStatus validate(const PruefKontext& kontext, const IMetaDataValidierung* metadaten) const override;
  const boost::any& getParameter(std::string_view key) const override { return parameter_.get(key); }
  std::string getNullwert(const IMetaDataValidierung&, const DarstellungsInformation&) const override { return {}; }
  FormatTyp getTyp() const override { return FormatTyp::datum; }
  std::string convert(std::string_view wert, const DarstellungsOptionen& optionen, bool toDisplay,
                      const IDefdatenSteuernummer* defdaten) const override;
  int compare(std::string_view a, std::string_view b) const override;

  /// The internal mask of one date.
  std::string_view getDatumFormat() const { return format_.maske; }
  bool isTeilbekannt() const { return format_.teilbekanntheit != Teilbekanntheit::Bekannt; }

 protected:
  /// Where a date stands in a value.
  enum class Stelle { start = 0, ende = 1, einzeln = 2 };

  /// The mask in the German letters of the messages: "TT.MM.JJJJ" for "d.M.yyyy".
  static std::string meldungsMaske(std::string_view maske);

  /// Reports a catalogue text. `maske` is the presented mask of the whole value, date or range.
  static PruefStatus meldeDatumFehler(const PruefKontext& kontext, std::string_view errorKey, std::int32_t id,
                                      std::string_view maske, Placeholders teile = {});
  /// Reports why a text that failed the strict parse is no date.
  PruefStatus meldeUngueltigesDatum(const PruefKontext& kontext, const DatumMitFormat& datum, std::string_view maske,
                                    Stelle stelle) const;

  /// `vor1900` or `vor1583` when the date is earlier than the format allows, else no error.
  FormalError pruefeAlter(DateTime datum, FormalError vor1900, FormalError vor1583) const;

  void setParameter(std::string_view feldtyp, std::string_view maske, std::int32_t laenge);

 private:
  DatumBeschreibung format_;
  FormatParameter parameter_;
};

}  // namespace sivrelrules_54_0
