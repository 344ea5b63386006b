/*
 * Validates, converts and compares single dates, and provides the age check and error messages
 * that the range format uses too. validate works on the value under its presented mask: it
 * completes a missing year, judges and fills unknown parts, and only then parses strictly. When
 * that parse fails, meldeUngueltigesDatum looks at the parts again to find the most fitting
 * message. Conversion is left to the presentation options, and comparison to vergleichsZeitpunkt,
 * which both start from the internal mask.
 */
#include "rules/formats/dates/FormatDefinitionDatum.h"

#include "rules/FormalErrorReporting.h"
#include "rules/ValidationLogger.h"
#include "rules/formats/FormalErrorCatalogue.h"
#include "rules/formats/dates/DateMasks.h"
#include "rules/formats/dates/PartialDates.h"
#include "rules/metadata/DarstellungsOptionen.h"
#include "rules/metadata/IMetaDataValidierung.h"
#include "rules/values/Strings.h"

namespace sivrelrules_54_0 {
namespace {

using Id = FormalError;

constexpr std::int32_t kFirstModernYear = 1900;

/// The number that the part's leading digits spell; 0 without any. A blank or a sign is no digit.
std::int32_t leadingNumber(std::string_view part) {
  // When the part is all digits the search gives npos and substr keeps everything; "1x" is cut to
  // "1".
  return stringToLong(part.substr(0, part.find_first_not_of("0123456789")));
}

/// The texts that say why something is no date.
struct Wording {
  std::string_view errorKey;
  Id format, vor1900, monat, schaltjahr, tag;
};

// By FormatDefinitionDatum::Stelle.
constexpr Wording kWordings[] = {
    {errorkey::kDatumBereichFormatFalsch, Id::kBereichFormatFalsch, Id::kBereichVor1900, Id::kStartMonatFalsch,
     Id::kStartKeinSchaltjahr, Id::kStartTagFalsch},
    {errorkey::kDatumBereichFormatFalsch, Id::kBereichFormatFalsch, Id::kBereichVor1900, Id::kEndeMonatFalsch,
     Id::kEndeKeinSchaltjahr, Id::kEndeTagFalsch},
    {errorkey::kDatumFormatFalsch, Id::kDatumFormatFalsch, Id::kDatumVor1900, Id::kDatumMonatFalsch,
     Id::kDatumKeinSchaltjahr, Id::kDatumTagFalsch},
};

}  // namespace

FormatDefinitionDatum::FormatDefinitionDatum(const DatumBeschreibung& beschreibung) : format_(beschreibung) {
  setParameter("Datum", format_.maske, maskenLaenge(format_.maske));
}

// The range format calls this again from its own constructor, after the base constructor has set
// the values for a single date. One length serves as minimum and maximum, because the internal
// mask fixes it.
void FormatDefinitionDatum::setParameter(std::string_view feldtyp, std::string_view maske, std::int32_t laenge) {
  parameter_.set(keys::kFeldtyp, std::string(feldtyp));
  parameter_.set(keys::kFormat, replaceChar(replaceChar(maske, 'T', 'd'), 'J', 'y'));
  parameter_.set(keys::kMinLaenge, laenge);
  parameter_.set(keys::kMaxLaenge, laenge);
}

PruefStatus FormatDefinitionDatum::validate(const PruefKontext& kontext, const IMetaDataValidierung* metadaten) const {
  if (kontext.getLogger()->isDebugEnabled()) kontext.getLogger()->debug("Validiere Datum <###> .");

  const DarstellungsOptionen& optionen = *kontext.getDarstellungsOptionen();
  const std::string maske = optionen.toDarstellungsMaske(format_.maske);
  DatumMitFormat datum(kontext.getWert(), maske);
  // The internal mask decides whether a year is missing, while the text and the mask being
  // completed are the presented ones.
  vervollstaendigeDatum(datum, format_.maske, optionen.isTagMonatDarstellung(format_.maske),
                        metadaten->getVeranlagungsjahr());

  // The rules for unknown parts need a text that can be split. One that cannot skips this block,
  // fails the strict parse below and is reported as a format error.
  if (isTeilbekannt() && istZerlegbar(datum)) {
    if (const std::int32_t id = pruefeTeilbekanntheit(datum, format_.teilbekanntheit)) {
      return reportCatalogueError(errorkey::kDatumFalsch, id, kontext);
    }
    DatumsBestandteile unbekannt;
    // Filling in numbers leaves the known parts to be checked: an unknown day in month 13 becomes
    // day 01 of month 13 and still fails.
    ergaenzeFuerPruefung(datum, unbekannt);
  }

  const std::optional<DateTime> zeitpunkt = tryParseDatumStreng(datum);
  if (!zeitpunkt) return meldeUngueltigesDatum(kontext, datum, maske, Stelle::einzeln);
  // The condition relies on kKeinFehler converting to false, so that just a real error id enters
  // the branch.
  if (const Id id = pruefeAlter(*zeitpunkt, Id::kDatumVor1900, Id::kDatumVor1583)) {
    return meldeDatumFehler(kontext, errorkey::kDatumFalsch, id, maske);
  }
  return PruefStatus::gueltig;
}

// The two limits are alternatives. With zusatzPruefung only the year counts: 31.12.1899 gives
// `vor1900`, 01.01.1900 passes, and `vor1583` is not used.
FormalError FormatDefinitionDatum::pruefeAlter(DateTime datum, FormalError vor1900, FormalError vor1583) const {
  if (format_.zusatzPruefung) return datum.date().year() < kFirstModernYear ? vor1900 : Id::kKeinFehler;
  return datum.date() < Date(1583, boost::date_time::Oct, 16) ? vor1583 : Id::kKeinFehler;
}

// The pairs are applied in turn. Double letters are first reduced to one, so "d" and "dd" both end
// as "TT", and "M" and "MM" both as "MM". "a" must come last, or the M in "AM/PM" would be doubled
// as well.
std::string FormatDefinitionDatum::meldungsMaske(std::string_view maske) {
  return fillPlaceholders(std::string(maske),
                          {{"dd", "d"}, {"d", "TT"}, {"MM", "M"}, {"y", "J"}, {"M", "MM"}, {"a", "AM/PM"}});
}

PruefStatus FormatDefinitionDatum::meldeDatumFehler(const PruefKontext& kontext, std::string_view errorKey,
                                                    std::int32_t id, std::string_view maske, Placeholders teile) {
  // A text is about a date or about a range, so it has only one of the two.
  const std::string shown = meldungsMaske(maske);
  const std::string text =
      fillPlaceholders(formalErrorTextById(id), {{"<dateFormat>", shown}, {"<timeIntervalFormat>", shown}});
  // The caller's parts are filled in after the mask, so a date text taken from the value is not
  // searched for the mask placeholders.
  return reportFormalErrorWithText(errorKey, fillPlaceholders(text, teile), kontext);
}

// Call this only after the strict parse has failed, because the last branch blames the day without
// proof. 31.04.2020 has a possible month, so the day is reported; 29.02.2021 gets the leap year
// message.
PruefStatus FormatDefinitionDatum::meldeUngueltigesDatum(const PruefKontext& kontext, const DatumMitFormat& datum,
                                                         std::string_view maske, Stelle stelle) const {
  // The value of Stelle is the row index, so kWordings must keep the order start, end, single.
  const Wording& wording = kWordings[static_cast<int>(stelle)];
  if (!istZerlegbar(datum)) return meldeDatumFehler(kontext, wording.errorKey, wording.format, maske);

  const std::int32_t tag = leadingNumber(bestandteilText(datum, DatumsBestandteil::TAG));
  const std::int32_t monat = leadingNumber(bestandteilText(datum, DatumsBestandteil::MONAT));
  const std::int32_t jahr = leadingNumber(bestandteilText(datum, DatumsBestandteil::JAHR));
  const Id id = [&] {
    // Zero also stands for a part that the mask lacks or that does not begin with a digit.
    if (tag == 0 || monat == 0 || jahr == 0) return wording.format;
    if (format_.zusatzPruefung && jahr < kFirstModernYear) return wording.vor1900;
    if (monat > boost::date_time::Dec) return wording.monat;
    return tag == 29 && monat == boost::date_time::Feb ? wording.schaltjahr : wording.tag;
  }();
  return meldeDatumFehler(kontext, wording.errorKey, id, maske,
                          {{"<dateString>", datum.wert},
                           {"<dateStringDay>", concat(tag)},
                           {"<dateStringMonth>", concat(monat)},
                           {"<dateStringYear>", concat(jahr)}});
}

std::string FormatDefinitionDatum::convert(std::string_view wert, const DarstellungsOptionen& optionen, bool toDisplay,
                                           const IDefdatenSteuernummer*) const {
  if (wert.empty()) return {};
  return toDisplay ? optionen.datumToDarstellung(wert, format_.maske, isTeilbekannt())
                   : optionen.datumFromDarstellung(wert, format_.maske, isTeilbekannt());
}

// Both values must be in internal form. A text that fits the mask but names no existing day makes
// the comparison throw std::out_of_range.
int FormatDefinitionDatum::compare(std::string_view a, std::string_view b) const {
  return compareResult(vergleichsZeitpunkt({a, format_.maske}), vergleichsZeitpunkt({b, format_.maske}));
}

}  // namespace sivrelrules_54_0
