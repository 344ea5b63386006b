/*
 * Tests the formats that are chosen by a type name, such as IBAN or tax number, and hand the value
 * to a matching verifier. Each type reports under its own key; a test identification number gets a
 * separate status. Tax numbers may be converted from their screen form before the check, for which
 * the tests plug in a fake source of tax office data through defdaten.
 */
#include "rules/formats/FormatDefinitionVordefiniert.h"
#include "tests/support/FakeDefdatenSteuernummer.h"
#include "tests/support/FormatCheck.h"

namespace sivrelrules_54_0::test {
namespace {

TEST(PredefinedType, ReportsEachTypeUnderItsKey) {
  const FakeDefdatenSteuernummer defdaten;
  // "?" is wrong for each of these types, so a single value is enough to see which key a type
  // reports under.
  for (const auto& [typName, key] : Optionen{
           {"EMail", "ungueltigeEmail"},
           {"BIC", "ungueltigeBIC"},
           {"IBAN", "ungueltigeIBAN"},
           {"DATUM_MMJJ", "ungueltigesDatumMMJJ"},
           {"DATUM_TTMMJJ", "ungueltigesDatumTTMMJJ"},
           {"IDNr", "ungueltigeIDNummer"},
           {"UStIdNr", "ungueltigeUStIDNr"},
           {"Steuernummer", "ungueltigeSteuernummer"},
           {"EinheitswertAktenzeichen", "ungueltigesEinheitswertAktenzeichen"},
           {"Bundesfinanzamtsnummer", "ungueltigeBundesfinanzamtsnummer"},
           {"Laenderkuerzel", "ungueltigesLaenderkuerzel"},
           {"Bundessteuernummer", "ungueltigeBundessteuernummer"},
           {"deutscheUStIdNr", "ungueltigeDeutscheUStIDNr"},
           {"WirtschaftsIdentifikationsnummer", "ungueltigeWirtschaftsIdentifikationsnummer"},
           {"StrafAktenzeichen", "ungueltigesStrafAktenzeichen"},
           {"WirtschaftsIdentifikationsnummerU", "ungueltigeWirtschaftsIdentifikationsnummerU"},
           {"IBANinternational", "ungueltigeIBANinternational"},
       }) {
    FormatCheck check(VordefiniertBeschreibung{.typName = typName});
    // Has to be set before expect, since the tax number types consult this data during the check.
    check.defdaten = &defdaten;
    check.expect({{"?", key, "Feld '$/F$'"}});
  }
}

TEST(PredefinedType, ChecksTheLengthOfEMailAddressesOnly) {
  FormatCheck(VordefiniertBeschreibung{.maxLaenge = 14, .typName = "EMail"})
      .expect({{"ab@example.org"}, {"abc@example.org", "stringZuLang", "maximal 14 Zeichen"}});
  FormatCheck(VordefiniertBeschreibung{.maxLaenge = 14, .typName = "IBAN"})
      .expect({{"DE89370400440532013000"}, {"DE88370400440532013000", "ungueltigeIBAN", "abweichenden Prüfziffer"}});
}

TEST(PredefinedType, TellsATestNumberApartAlsoWhenErrorsAreSuppressed) {
  const FormatCheck check(VordefiniertBeschreibung{.typName = "IDNr"});
  check.expect({{"86095742719"}, {"02476291358", "testIDNummer", "nur für den Testbetrieb"}});

  FakeErgebnis ergebnis;
  // Suppression drops the finding but not the status, so a caller can still tell a test number
  // from a wrong one. The second number is the valid one with its last digit changed.
  EXPECT_EQ(check.validate("02476291358", ergebnis, /*suppressed=*/true), PruefStatus::testIDNummer);
  EXPECT_EQ(check.validate("86095742718", ergebnis, /*suppressed=*/true), PruefStatus::formalerFehler);
  EXPECT_THAT(ergebnis.findings, testing::IsEmpty());
}

TEST(PredefinedType, ConvertsATaxNumberFromItsScreenFormBeforeTheCheck) {
  const FakeDefdatenSteuernummer defdaten;
  FormatCheck check(VordefiniertBeschreibung{.typName = "Steuernummer"}, {{"KonvertiereSteuernummer", "j"}});
  check.defdaten = &defdaten;
  // The first wrong value has the right form but a bad last digit; the other two have the wrong
  // separators or lack the "@91" and cannot be converted. All of them end in the same key, so a
  // failed conversion looks to the user like an invalid number.
  check.expect({
      {"181/815/08155@91"},
      {"181/815/08156@91", "ungueltigeSteuernummer"},
      {"181-815-08155@91", "ungueltigeSteuernummer", "Feld '$/F$': Sie haben eine ungültige Steuernummer"},
      {"181/815/08155", "ungueltigeSteuernummer", "Feld '$/F$': Sie haben eine ungültige Steuernummer"},
  });
  // The stored form joins 9, 181, 0, 815 and 08155, and toDisplay restores the screen form from
  // it. Without the option KonvertiereSteuernummer the stored digits are shown as they are.
  EXPECT_EQ(check.toIntern("181/815/08155@91"), "9181081508155");
  EXPECT_EQ(check.toDisplay("9181081508155"), "181/815/08155@91");
  EXPECT_EQ(check.toIntern(""), "");
  EXPECT_EQ(FormatCheck(VordefiniertBeschreibung{.typName = "Steuernummer"}).toDisplay("9181081508155"),
            "9181081508155");
}

TEST(PredefinedType, ChecksBareValuesAndFindsAnUnknownTypeOnlyThen) {
  const FormatDefinitionVordefiniert idNr(kNoLimit, kNoLimit, "IDNr");
  // 0 means valid and 1 a test number. An identification number needs no tax office data, so null
  // is enough here.
  EXPECT_EQ(idNr.checkWert("86095742719", nullptr), 0);
  EXPECT_EQ(idNr.checkWert("02476291358", nullptr), 1);

  // Type names are case-sensitive. The constructor accepts an unknown one, and the error appears
  // with the first check.
  const FormatDefinitionVordefiniert unknown(kNoLimit, kNoLimit, "iban");
  EXPECT_THROW(unknown.checkWert("x", nullptr), std::runtime_error);
}

}  // namespace
}  // namespace sivrelrules_54_0::test
