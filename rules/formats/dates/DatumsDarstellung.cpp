/*
 * Rewrites dates and date ranges from a field's internal mask to the mask in which a presentation
 * shows them, and back. The constructor reads the options and refuses combinations that do not fit
 * together, so the const methods need no further checks of them. getAnzeigeFormat derives the
 * shown mask; the two directions differ only in which mask is source and which is target. Single
 * dates and both halves of a range end in umformatieren, which parses under one mask and writes
 * under the other.
 */
#include "rules/formats/dates/DatumsDarstellung.h"

#include <algorithm>
#include <optional>

#include "rules/Exceptions.h"
#include "rules/formats/dates/DateMasks.h"
#include "rules/formats/dates/DatumBereich.h"
#include "rules/formats/dates/PartialDates.h"
#include "rules/metadata/DarstellungsInformation.h"
#include "rules/values/Strings.h"

namespace sivrelrules_54_0 {
namespace {

using Info = DarstellungsInformation;

[[noreturn]] void refuse(const std::string& message) { throw UngueltigeDarstellungsInformationException(message); }

// Accepts the German letters T, M and J once each in any order and stores their mask letters, so
// "TMJ" becomes "dMy". An unset order gives an empty string, which the other methods read as "no
// order".
std::string leseReihenfolge(std::string_view wert) {
  if (wert == Info::kNull) return {};
  if (!std::ranges::is_permutation(wert, std::string_view("TMJ"))) {
    refuse(concat("Ungueltige Reihenfolge '", wert, "' fuer Datumsbestandteile."));
  }
  std::string letters;
  for (const char buchstabe : wert) letters += bestandteilFuerBuchstabe(buchstabe).buchstabe;
  return letters;
}

/// The date under another mask; nothing when it does not fit its own.
std::optional<std::string> umformatieren(DatumMitFormat datum, std::string_view zielMaske, std::int32_t jahr) {
  // A date of only day and month must get its year before it is built: datumAusWerten would
  // otherwise assume 1970, which has no 29 February, and throw.
  vervollstaendigeDatum(datum, datum.format, /*schlusspunkt=*/true, jahr);
  const DatumsWerte werte = zerlegeDatum(datum.wert, datum.format);
  // Only a text that does not fit its mask ends here. One that fits but names no existing day gets
  // past this test and makes datumAusWerten throw.
  if (werte.empty()) return std::nullopt;
  return formatiereDatum(datumAusWerten(werte), zielMaske);
}

// Unknown parts are replaced by valid numbers for the parse and put back afterwards. An unknown
// day in May 2020 is parsed as 01.05.2020, written as "2020-05-01" under "yyyy-MM-dd", and then
// its "01" becomes the day's placeholder again.
std::string datumUmformatieren(std::string_view wert, std::string_view vonMaske, std::string_view nachMaske,
                               bool teilbekannt, std::int32_t jahr) {
  DatumMitFormat datum(wert, vonMaske);
  DatumsBestandteile unbekannt;
  if (teilbekannt) ergaenzeFuerPruefung(datum, unbekannt);
  const std::optional<std::string> text = umformatieren(std::move(datum), nachMaske, jahr);
  // Returns the input and not the working copy, in which placeholders may already have been
  // replaced.
  if (!text) return std::string(wert);

  // Restoring goes by the target mask, because the parts may have changed places. Only the parts
  // listed in `unbekannt` are touched, so a real first of January stays as it is.
  DatumMitFormat ergebnis(*text, nachMaske);
  stelleUnbekannteWiederHer(ergebnis, unbekannt);
  return std::move(ergebnis.wert);
}

}  // namespace

// pruefe runs in the body because it compares members with each other. It is handed the raw option
// text, since nullenOptional_ only records whether that text was kJa and could not reveal an
// illegal value.
DatumsDarstellung::DatumsDarstellung(std::int32_t standardJahr, const DarstellungsInformation& darstellung)
    : datumTrenner_(getDarstellungsWert(darstellung, Info::kDatumTrenner)),
      datumBereichTrenner_(getDarstellungsWert(darstellung, Info::kDatumBereichTrenner)),
      reihenfolge_(leseReihenfolge(getDarstellungsWert(darstellung, Info::kDatumReihenfolge))),
      nullenOptional_(getDarstellungsWert(darstellung, Info::kDatumNullenOptional) == Info::kJa),
      standardJahr_(standardJahr) {
  pruefe(getDarstellungsWert(darstellung, Info::kDatumNullenOptional));
}

void DatumsDarstellung::pruefe(std::string_view nullenOptional) const {
  if (nullenOptional != Info::kNull && nullenOptional != Info::kJa && nullenOptional != Info::kNein) {
    refuse(concat("Schluessel 'DatumNullenOptional' hat unzulaessigen Wert '", nullenOptional, "'"));
  }
  const bool hatTrenner = datumTrenner_ != Info::kNull;
  const bool hatBereichTrenner = datumBereichTrenner_ != Info::kNull;
  if (datumTrenner_ == " ") refuse("Datumstrenner darf nicht das Leerzeichen sein");
  // An empty separator passes here, for dates written without one; the range separator below must
  // have exactly one character.
  if (hatTrenner && datumTrenner_.size() > 1) {
    refuse(concat("Datumstrenner darf nur ein Zeichen umfassen ('", datumTrenner_, "')"));
  }
  if (hatBereichTrenner && datumBereichTrenner_.size() != 1) {
    refuse("DatumsBereichtrenner darf nur ein Zeichen umfassen");
  }
  // The second comparison is true for a separator without an order and for an order without a
  // separator. Past this point all three options are set or none is.
  if (hatTrenner != hatBereichTrenner || hatTrenner == reihenfolge_.empty()) {
    refuse(
        "Wenn fuer einen der Schluessel 'DatumTrenner', 'DatumBereichTrenner' oder 'DatumReihenfolge' ein Wert "
        "spezifiziert wird, muss fuer die anderen Schluessel auch ein Wert spezifiziert werden.");
  }
  // Without a separator, shortened parts could not be told apart: "1112020" might be 1.11.2020 or
  // 11.1.2020.
  if (nullenOptional_ && (!hatTrenner || datumTrenner_.empty())) {
    refuse("DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert.");
  }
  if (hatTrenner && datumTrenner_ == datumBereichTrenner_) {
    refuse("DatumTrenner und DatumBereichTrenner muessen verschieden sein.");
  }
}

// With the order "dMy" and the separator ".", "yyyyMMdd" becomes "dd.MM.yyyy" and "yyyyMM" becomes
// "MM.yyyy". A mask with hours comes back unchanged, because the order covers only day, month and
// year.
std::string DatumsDarstellung::getAnzeigeFormat(std::string_view maske) const {
  // pruefe() has seen to it that a separator and optional zeros come only together with an order.
  if (reihenfolge_.empty() || maske.find("HH") != std::string_view::npos) return std::string(maske);

  std::string anzeige;
  for (const char letter : reihenfolge_) {
    if (maske.find(letter) == std::string_view::npos) continue;
    if (!anzeige.empty()) anzeige += datumTrenner_;
    // The year gets four letters whatever the internal mask has, so "yy" is presented as "yyyy".
    anzeige.append(letter == DatumsBestandteil::JAHR.buchstabe ? 4 : 2, letter);
  }
  return nullenOptional_ ? kurzeMaske(anzeige) : anzeige;
}

// Without an order both searches give npos, and the comparison is false.
bool DatumsDarstellung::brauchtSchlusspunkt(std::string_view maske) const {
  return datumTrenner_ == "." && istTagMonatMaske(maske) && reihenfolge_.find('d') < reihenfolge_.find('M');
}

// The result views either the argument or a member, so it must not outlive the one it comes from.
std::string_view DatumsDarstellung::getBereichTrenner(std::string_view standard) const {
  return datumBereichTrenner_ == Info::kNull ? standard : datumBereichTrenner_;
}

std::string DatumsDarstellung::datumVonAnzeige(std::string_view wert, std::string_view maske, bool teilbekannt) const {
  return datumUmformatieren(wert, getAnzeigeFormat(maske), maske, teilbekannt, standardJahr_);
}

std::string DatumsDarstellung::datumZurAnzeige(std::string_view wert, std::string_view maske, bool teilbekannt) const {
  return datumUmformatieren(wert, maske, getAnzeigeFormat(maske), teilbekannt, standardJahr_);
}

// BereichsForm merely views the mask that getAnzeigeFormat returns. That temporary lives until the
// end of the return statement, so the form must not be kept beyond the call.
std::string DatumsDarstellung::bereichVonAnzeige(std::string_view wert, std::string_view maske,
                                                 std::string_view trenner, Jahreswechsel jahreswechsel) const {
  return bereichUmformatieren(wert, {getAnzeigeFormat(maske), getBereichTrenner(trenner)}, {maske, trenner},
                              jahreswechsel);
}

std::string DatumsDarstellung::bereichZurAnzeige(std::string_view wert, std::string_view maske,
                                                 std::string_view trenner, Jahreswechsel jahreswechsel) const {
  return bereichUmformatieren(wert, {maske, trenner}, {getAnzeigeFormat(maske), getBereichTrenner(trenner)},
                              jahreswechsel);
}

// Each half is completed with its own year, so that a range without years can run across a change
// of year.
std::string DatumsDarstellung::bereichUmformatieren(std::string_view wert, BereichsForm von, BereichsForm nach,
                                                    Jahreswechsel jahreswechsel) const {
  if (wert.find(von.trenner) == std::string_view::npos) return std::string(wert);
  const auto texte = teileBereich(wert, von.trenner);
  const auto jahre =
      bestimmeBereichsJahre(von.maske, texte, jahreswechsel, standardJahr_, brauchtSchlusspunkt(von.maske));
  const std::optional<std::string> start = umformatieren({texte[0], von.maske}, nach.maske, jahre[0]);
  const std::optional<std::string> ende = umformatieren({texte[1], von.maske}, nach.maske, jahre[1]);
  // When either half does not fit its mask, the whole value comes back as it was, never half
  // converted.
  return start && ende ? concat(*start, nach.trenner, *ende) : std::string(wert);
}

std::int32_t DatumsDarstellung::getMinAnzeigeLaenge(std::string_view maske) const {
  return maskenLaenge(getAnzeigeFormat(maske));
}

// Measures the long form of the shown mask, as each part may be written with its zeros, and adds
// one for a closing point.
std::int32_t DatumsDarstellung::getMaxAnzeigeLaenge(std::string_view maske) const {
  const std::string anzeige = getAnzeigeFormat(maske);
  return maskenLaenge(vollstaendigeMaske(anzeige)) + (brauchtSchlusspunkt(anzeige) ? 1 : 0);
}

std::int32_t DatumsDarstellung::getMinAnzeigeLaengeBereich(std::string_view maske, std::string_view trenner) const {
  return 2 * getMinAnzeigeLaenge(maske) + static_cast<std::int32_t>(getBereichTrenner(trenner).size());
}

// The closing point counts for both dates. Two dates of 10 characters and a separator of one make
// 2 * 10 + 1 = 21.
std::int32_t DatumsDarstellung::getMaxAnzeigeLaengeBereich(std::string_view maske, std::string_view trenner) const {
  return 2 * getMaxAnzeigeLaenge(maske) + static_cast<std::int32_t>(getBereichTrenner(trenner).size());
}

}  // namespace sivrelrules_54_0
