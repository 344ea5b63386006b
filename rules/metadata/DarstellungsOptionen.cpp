/*
 * Reads the single options of a presentation once, at construction, and hands date work to the
 * DatumsDarstellung built from the same presentation. A bad decimal separator thus fails the
 * construction, not a later conversion. The four date conversions copy their input only while the
 * presentation has no entry at all; one entry, even one unrelated to dates, sends them through
 * DatumsDarstellung.
 */
#include "rules/metadata/DarstellungsOptionen.h"

#include "rules/Exceptions.h"
#include "rules/values/Strings.h"

namespace sivrelrules_54_0 {
namespace {

using Info = DarstellungsInformation;

// The whole text must match: "," gives ',', while "", ",," and ";" throw.
char leseDezimalTrenner(std::string_view wert) {
  if (wert == "." || wert == ",") return wert.front();
  throw UngueltigeDarstellungsInformationException(
      concat("Ungueltiger Dezimaltrenner '", wert, "' in Darstellungsinformation."));
}

}  // namespace

// Members are initialised in the order of their declaration, so darstellung_ must stay first,
// because getOption reads it, and hatDezimalTrenner_ must precede dezimalTrenner_. An unset
// separator has to be caught by hasWert, since it would read as "null" and throw. The default
// separator is taken unchecked.
DarstellungsOptionen::DarstellungsOptionen(char defaultDezimalTrenner, const DarstellungsInformation& darstellung,
                                           std::int32_t jahr)
    : darstellung_(darstellung),
      datumsDarstellung_(jahr, darstellung),
      konvertiereSteuernummer_(getOption(Info::kKonvertiereSteuernummer) == Info::kJa),
      konvertiereEnumerationen_(getOption(Info::kKonvertiereEnumerationen) == Info::kJa),
      hatDezimalTrenner_(darstellung.hasWert(Info::kDezimalTrenner)),
      wertWahr_(getOption(Info::kWertWahr)),
      wertFalsch_(getOption(Info::kWertFalsch)),
      defaultDezimalTrenner_(defaultDezimalTrenner),
      dezimalTrenner_(hatDezimalTrenner_ ? leseDezimalTrenner(getOption(Info::kDezimalTrenner))
                                         : defaultDezimalTrenner) {}

std::string DarstellungsOptionen::datumFromDarstellung(std::string_view wert, std::string_view maske,
                                                       bool teilbekannt) const {
  return darstellung_.isEmpty() ? std::string(wert) : datumsDarstellung_.datumVonAnzeige(wert, maske, teilbekannt);
}

std::string DarstellungsOptionen::datumToDarstellung(std::string_view wert, std::string_view maske,
                                                     bool teilbekannt) const {
  return darstellung_.isEmpty() ? std::string(wert) : datumsDarstellung_.datumZurAnzeige(wert, maske, teilbekannt);
}

std::string DarstellungsOptionen::datumBereichFromDarstellung(std::string_view wert, std::string_view maske,
                                                              std::string_view trenner,
                                                              Jahreswechsel jahreswechsel) const {
  if (darstellung_.isEmpty()) return std::string(wert);
  return datumsDarstellung_.bereichVonAnzeige(wert, maske, trenner, jahreswechsel);
}

std::string DarstellungsOptionen::datumBereichToDarstellung(std::string_view wert, std::string_view maske,
                                                            std::string_view trenner,
                                                            Jahreswechsel jahreswechsel) const {
  if (darstellung_.isEmpty()) return std::string(wert);
  return datumsDarstellung_.bereichZurAnzeige(wert, maske, trenner, jahreswechsel);
}

// Has no shortcut for an empty presentation, unlike the conversions above; getAnzeigeFormat gets
// the mask either way.
std::string DarstellungsOptionen::toDarstellungsMaske(std::string_view maske) const {
  return datumsDarstellung_.getAnzeigeFormat(maske);
}

}  // namespace sivrelrules_54_0
