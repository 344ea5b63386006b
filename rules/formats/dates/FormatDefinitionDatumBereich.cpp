/*
 * Validates, converts and compares two dates joined by a separator, using the single-date format
 * for the age check and the messages. validate goes from coarse to fine and stops at the first
 * failure: the separator, two non-empty halves, each date by itself, then their order and age. It
 * works with the presented mask and separator, whereas compare expects the internal ones.
 */
#include "rules/formats/dates/FormatDefinitionDatumBereich.h"

#include "rules/formats/dates/DatumBereich.h"
#include "rules/metadata/DarstellungsOptionen.h"
#include "rules/metadata/IMetaDataValidierung.h"
#include "rules/values/Strings.h"

namespace sivrelrules_54_0 {

// The base constructor has already set the parameters for one date; setParameter replaces them
// with those of the range. "dd.MM" with "-" gives "dd.MM-dd.MM" and the length 11.
FormatDefinitionDatumBereich::FormatDefinitionDatumBereich(const DatumBereichBeschreibung& beschreibung)
    : FormatDefinitionDatum({.maske = beschreibung.maske, .zusatzPruefung = beschreibung.zusatzPruefung}),
      trenner_(beschreibung.trenner),
      jahreswechsel_(beschreibung.jahreswechsel) {
  const std::string maske = concat(beschreibung.maske, trenner_, beschreibung.maske);
  setParameter("DatumBereich", maske, static_cast<std::int32_t>(maske.size()));
}

PruefStatus FormatDefinitionDatumBereich::validate(const PruefKontext& kontext,
                                                   const IMetaDataValidierung* metadaten) const {
  const std::string_view wert = kontext.getWert();
  const DarstellungsOptionen& optionen = *kontext.getDarstellungsOptionen();
  const std::string maske = optionen.toDarstellungsMaske(getDatumFormat());
  const std::string_view trenner = optionen.getDatumBereichTrenner(trenner_);
  // The mask of the whole range is needed only for messages, so it is built on demand.
  const auto bereichsMaske = [&] { return concat(maske, trenner, maske); };
  const auto melde = [&](std::string_view errorKey, FormalError id) {
    return meldeDatumFehler(kontext, errorKey, id, bereichsMaske());
  };

  if (wert.find(trenner) == std::string_view::npos) {
    return melde(errorkey::kDatumBereichTrennerFehlt, FormalError::kBereichFormatFalsch);
  }
  if (const auto texte = teileBereich(wert, trenner); texte[0].empty() || texte[1].empty()) {
    return melde(errorkey::kDatumBereichFormatFalsch, FormalError::kBereichFormatFalsch);
  }

  const auto daten = zerlegeDatumBereich(wert, trenner, maske, optionen.isTagMonatDarstellung(getDatumFormat()),
                                         metadaten->getVeranlagungsjahr(), jahreswechsel_);
  const std::optional<DateTime> start = tryParseDatumStreng(daten[0]);
  if (!start) return meldeUngueltigesDatum(kontext, daten[0], bereichsMaske(), Stelle::start);
  const std::optional<DateTime> ende = tryParseDatumStreng(daten[1]);
  if (!ende) return meldeUngueltigesDatum(kontext, daten[1], bereichsMaske(), Stelle::ende);

  // Equal dates pass as a range of one day. Since the end is not before the start from here on,
  // checking the age of the start covers both.
  if (*ende < *start) return melde(errorkey::kDatumBereichNichtGueltig, FormalError::kBereichEndeVorAnfang);
  if (const FormalError id = pruefeAlter(*start, FormalError::kBereichVor1900, FormalError::kBereichVor1583)) {
    return melde(errorkey::kDatumBereichDatumFalsch, id);
  }
  return PruefStatus::gueltig;
}

std::string FormatDefinitionDatumBereich::convert(std::string_view wert, const DarstellungsOptionen& optionen,
                                                  bool toDisplay, const IDefdatenSteuernummer*) const {
  if (wert.empty()) return {};
  return toDisplay ? optionen.datumBereichToDarstellung(wert, getDatumFormat(), trenner_, jahreswechsel_)
                   : optionen.datumBereichFromDarstellung(wert, getDatumFormat(), trenner_, jahreswechsel_);
}

// The qualified call is needed, as a plain compare would call this override again. "01.01-30.06"
// and "01.01-31.12" compare as equal.
int FormatDefinitionDatumBereich::compare(std::string_view a, std::string_view b) const {
  return FormatDefinitionDatum::compare(teileBereich(a, trenner_)[0], teileBereich(b, trenner_)[0]);
}

}  // namespace sivrelrules_54_0
