/*
 * Sends one good and one bad value for each listed format through a complete validation and
 * compares the whole finding, so that key, field, severity and final message text are checked
 * together. Details of the single formats are tested on their own elsewhere; here it matters that
 * their errors reach the result.
 */
#include <gmock/gmock.h>

#include "tests/support/RuleRun.h"

namespace sivrelrules_54_0::test {
namespace {

// A new RuleRun for each call keeps the findings of one value from being mixed with those of the
// next.
std::vector<Finding> findingsOf(const std::string& field, const std::string& wert) {
  RuleRun run;
  run(Werte{{field, wert}});
  return run.ergebnis.findings;
}

TEST(FormalCheck, ABadValueOfEachFormatReachesTheResultWithKeyAndText) {
  // Several pairs sit right at a boundary: 99999 has the five digits that are allowed and 100000
  // has six; 2024 is a leap year and 2023 is not; the two IBANs differ in their last digit, which
  // breaks the checksum.
  const struct {
    std::string field, good, bad, key, message;
  } cases[] = {
      {"/Haupt/Betrag", "-12,50", "12,5", "zahlFalscheAnzahlNachkommastellen",
       "Feld '$/Haupt/Betrag$': Geldbeträge müssen vom Format '0,00' oder '-0,00' mit genau 2 Nachkommastellen sein. "
       "Leerzeichen oder Punkte sind nicht zulässig."},
      {"/Haupt/Anzahl", "99999", "100000", "zahlZuvieleVorkommastellen",
       "Das Feld '$/Haupt/Anzahl$' darf maximal 5 Stellen enthalten."},
      {"/Haupt/Text", "Müller", std::string(21, 'x'), "stringZuLang",
       "Das Feld '$/Haupt/Text$' darf maximal 20 Zeichen enthalten."},
      {"/Haupt/Text", "5 EUR", "5 €", "ZeichenNichtImZeichensatz",
       "Das Feld '$/Haupt/Text$' enthält ein oder mehrere ungültige Zeichen."},
      {"/Haupt/Datum", "29.02.2024", "29.02.2023", "datumFormatFalsch",
       "'$/Haupt/Datum$': Bitte geben Sie ein gültiges Datum TT.MM.JJJJ ein. '29.02.2023' ist keine gültige "
       "Tagesangabe, weil 2023 kein Schaltjahr ist."},
      {"/Haupt/Zeitraum", "01.01.2024-30.06.2024", "01.01.2024", "datumBereichTrennerFehlt",
       "'$/Haupt/Zeitraum$': Bitte geben Sie einen gültigen Datumsbereich TT.MM.JJJJ-TT.MM.JJJJ ein."},
      {"/Haupt/Ja", "X", "x", "feldJaFalsch",
       "'$/Haupt/Ja$': Unzulässiges Zeichen: Es darf nur 'X' (für Ja) eingetragen werden."},
      {"/Haupt/JaNein", "2", "3", "feldJaNeinFalsch",
       "'$/Haupt/JaNein$': Unzulässiges Zeichen: Es darf nur '1' (für Ja) oder '2' (für Nein) eingetragen werden."},
      {"/Haupt/Iban", "DE89370400440532013000", "DE89370400440532013001", "ungueltigeIBAN",
       "Feld '$/Haupt/Iban$': Ungültige IBAN: Die Prüfziffernberechnung zur angegebenen IBAN führt zu einer "
       "abweichenden Prüfziffer."},
      {"/Haupt/Auswahl", "CC", "C", "stringFalschesMuster",
       "Das Feld '$/Haupt/Auswahl$' enthält einen ungültigen Wert."},
      {"/Haupt/Vorschlag", "Dora", "Dora\nEmil", "stringMitNewline",
       "Das Feld '$/Haupt/Vorschlag$' darf keine Zeilenumbrüche enthalten."},
  };
  for (const auto& c : cases) {
    EXPECT_THAT(findingsOf(c.field, c.good), testing::IsEmpty());
    // Exactly one finding is allowed, so a bad value must not trip a second check as well. The '$'
    // signs around the field path belong to the finished message.
    EXPECT_THAT(findingsOf(c.field, c.bad),
                testing::ElementsAre(Finding{Severity::error, "formalePruefung", c.key, c.field, c.message}));
  }
}

}  // namespace
}  // namespace sivrelrules_54_0::test
