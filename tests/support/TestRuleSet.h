/*
 * Sets up small metadata for the runtime tests in layers: value formats first, then the containers
 * and the fields that point to those formats, then TestRuleSet, which hands the tables to
 * MetaDatenartVZApp and adds the permitted characters. The tables are inline constexpr and live as
 * long as the program, so the addresses and spans between them stay valid. testRuleSet() shares
 * one instance with the default tables; a test that needs others builds its own TestRuleSet.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "rules/metadata/MetaDatenartVZApp.h"
#include "rules/metadata/Tabellen.h"

// A small declaration for the tests of the runtime:
//
//   const MetaDatenartVZApp& meta = test::testRuleSet();          // the tables below
//   const test::TestRuleSet own(kMyContainers, kMyFelder);        // or tables of the test's own

namespace sivrelrules_54_0::test {

// The lengths follow from the digits: the shortest text is "0,00" with 4 characters, the longest
// has a sign, 12 digits, the comma and 2 decimals, 1 + 12 + 1 + 2 = 16. A change to the digits
// needs new lengths.
inline constexpr FormatBeschreibung kBetragFormat = ZahlBeschreibung{.mitVorzeichen = true,
                                                                     .nullErlaubt = true,
                                                                     .vorkommastellen = 12,
                                                                     .nachkommastellen = 2,
                                                                     .nachkommastellenBis = 2,
                                                                     .minLaengeParameter = 4,
                                                                     .maxLaengeParameter = 16,
                                                                     .geldbetrag = true};
// The lengths count digits alone: there are no decimals and there is no room for a sign beside 5
// digits.
inline constexpr FormatBeschreibung kAnzahlFormat = ZahlBeschreibung{
    .nullErlaubt = true, .vorkommastellen = 5, .nachkommastellen = 0, .minLaengeParameter = 1, .maxLaengeParameter = 5};
inline constexpr FormatBeschreibung kTextFormat =
    TextBeschreibung{.maxLaenge = 20, .minLaengeMeta = 1, .maxLaengeMeta = 20};
// With a limit of 1 almost any text is too long, which makes it visible whether ohnePruefung takes
// effect.
inline constexpr FormatBeschreibung kUngeprueftFormat = TextBeschreibung{.maxLaenge = 1, .ohnePruefung = true};
inline constexpr FormatBeschreibung kDatumFormat = DatumBeschreibung{.maske = "dd.MM.yyyy", .zusatzPruefung = true};
// The separator does not occur in the mask, so "01.02.2024-03.04.2024" can be split in one place
// only.
inline constexpr FormatBeschreibung kZeitraumFormat =
    DatumBereichBeschreibung{.maske = "dd.MM.yyyy", .zusatzPruefung = true, .trenner = "-"};
inline constexpr FormatBeschreibung kJaFormat = JaBeschreibung{.wahrWert = "X"};
inline constexpr FormatBeschreibung kJaNeinFormat = JaNeinBeschreibung{.wahrWert = "1", .falschWert = "2"};
inline constexpr FormatBeschreibung kIbanFormat =
    VordefiniertBeschreibung{.minLaenge = 5, .maxLaenge = 34, .typName = "IBAN"};

// Goes by position with kAuswahlTexte: "CC" belongs to "Caesar". A new value needs an entry in
// both lists and in kAuswahlSpaltenwerte.
inline constexpr std::string_view kAuswahlWerte[] = {"A", "B", "CC"};
inline constexpr std::string_view kAuswahlTexte[] = {"Anton", "Berta", "Caesar"};
inline constexpr std::string_view kAuswahlSpalten[] = {"Gruppe"};
// One entry for each value and column, here 3 values times 1 column: "A" and "B" share "vorn",
// "CC" has "hinten".
inline constexpr std::string_view kAuswahlSpaltenwerte[] = {"vorn", "vorn", "hinten"};
inline constexpr FormatBeschreibung kAuswahlFormat = EnumerationBeschreibung{.werte = kAuswahlWerte,
                                                                             .oberflaechenwerte = kAuswahlTexte,
                                                                             .spalten = kAuswahlSpalten,
                                                                             .spaltenwerte = kAuswahlSpaltenwerte};
// Takes the texts of the list above as its values, so "Anton" is a value here but a display text
// in kAuswahlFormat.
inline constexpr FormatBeschreibung kVorschlagFormat =
    OffeneEnumerationBeschreibung{.maxLaenge = 10, .werte = kAuswahlTexte};

// The year 2024 stands in vz, vzJahr and appVersion, and "T1" in datenart and eXMLRootElementName,
// so an expectation on such a value does not show which member it came from.
inline constexpr DatenartKopf kTestKopf{
    .laufzeitVersion = "54.0.1",
    .datenart = "T1",
    .vz = 2024,
    .vzJahr = 2024,
    .appVersion = "2024",
    .anwendung = "test",
    .version = "1.0",
    .vzBasiert = true,
    .eXMLRootElementName = "T1",
    .eXMLSchemaSpecificationVersion = "2.0",
    .dvlNamespace = "urn:test",
    .anhaengeVersion = "1",
    .anhaengeNamespace = "urn:test:anhaenge",
    .vetrixDV = true,
};

// A container stands after the one that encloses it. indexFelder names its field by uniqueName,
// usbIndexFeld by path. Both fields use kAuswahlFormat, whose 3 values match maxOccurs = 3 of
// "/Haupt/Person" and maxUSB = 3 of "/Anlage".
inline constexpr ContainerTabelle kTestContainer[] = {
    {.pfad = "/Haupt"},
    {.pfad = "/Haupt/Posten", .maxOccurs = 9},
    {.pfad = "/Haupt/Posten/Teil", .maxOccurs = 3},
    {.pfad = "/Haupt/Person", .maxOccurs = 3, .indexFelder = "Rolle"},
    {.pfad = "/Anlage", .maxOccurs = 2, .maxUSB = 3, .usbIndexFeld = "/Anlage/Bereich"},
};

// Each path is that of a container above plus one step for the field, and no uniqueName occurs
// twice. "Betrag" and "Summe" share a format, but only "Betrag" has a vordruckZeilennummer.
inline constexpr FeldTabelle kTestFelder[] = {
    // One field of each format.
    {.uniqueName = "Betrag", .pfad = "/Haupt/Betrag", .format = &kBetragFormat, .vordruckZeilennummer = "1"},
    {.uniqueName = "Summe", .pfad = "/Haupt/Summe", .format = &kBetragFormat},
    {.uniqueName = "Anzahl", .pfad = "/Haupt/Anzahl", .format = &kAnzahlFormat},
    {.uniqueName = "Text", .pfad = "/Haupt/Text", .format = &kTextFormat},
    {.uniqueName = "Ungeprueft", .pfad = "/Haupt/Ungeprueft", .format = &kUngeprueftFormat},
    {.uniqueName = "Datum", .pfad = "/Haupt/Datum", .format = &kDatumFormat},
    {.uniqueName = "Zeitraum", .pfad = "/Haupt/Zeitraum", .format = &kZeitraumFormat},
    {.uniqueName = "Ja", .pfad = "/Haupt/Ja", .format = &kJaFormat},
    {.uniqueName = "JaNein", .pfad = "/Haupt/JaNein", .format = &kJaNeinFormat},
    {.uniqueName = "Iban", .pfad = "/Haupt/Iban", .format = &kIbanFormat},
    {.uniqueName = "Auswahl", .pfad = "/Haupt/Auswahl", .format = &kAuswahlFormat},
    {.uniqueName = "Vorschlag", .pfad = "/Haupt/Vorschlag", .format = &kVorschlagFormat},
    // A field that repeats by itself, and one that is not written.
    {.uniqueName = "Zeile", .pfad = "/Haupt/Zeile", .format = &kBetragFormat, .maxZeile = 3},
    {.uniqueName = "Fluechtig", .pfad = "/Haupt/Fluechtig", .format = &kJaFormat, .transient = true},
    // A repeated group with a repeated group inside.
    {.uniqueName = "PostenText", .pfad = "/Haupt/Posten/PostenText", .format = &kTextFormat},
    {.uniqueName = "PostenBetrag", .pfad = "/Haupt/Posten/PostenBetrag", .format = &kBetragFormat},
    {.uniqueName = "PostenDatum", .pfad = "/Haupt/Posten/PostenDatum", .format = &kDatumFormat},
    {.uniqueName = "PostenZeitraum", .pfad = "/Haupt/Posten/PostenZeitraum", .format = &kZeitraumFormat},
    {.uniqueName = "TeilBetrag", .pfad = "/Haupt/Posten/Teil/TeilBetrag", .format = &kBetragFormat},
    // A group whose repetitions are told apart by an index field.
    {.uniqueName = "Rolle", .pfad = "/Haupt/Person/Rolle", .format = &kAuswahlFormat, .indexField = true},
    {.uniqueName = "Lohn", .pfad = "/Haupt/Person/Lohn", .format = &kBetragFormat},
    // A section with sub-areas.
    {.uniqueName = "Bereich", .pfad = "/Anlage/Bereich", .format = &kAuswahlFormat},
    {.uniqueName = "AnlageBetrag", .pfad = "/Anlage/AnlageBetrag", .format = &kBetragFormat},
};

/// Line breaks, printable ASCII and the letters of Latin-1.
inline constexpr std::uint32_t kTestZeichen[] = {0x0A, 0x0A, 0x0D, 0x0D, 0x20, 0x7E, 0xC0, 0xFF};

/// The metadata of the given tables, which must outlive it. Has no payload reader or writer until the test sets them.
class TestRuleSet : public MetaDatenartVZApp {
 public:
  // Each argument has a default of its own: a test that passes containers but no fields still gets
  // kTestFelder, whose paths lead into the containers above.
  explicit TestRuleSet(std::span<const ContainerTabelle> container = kTestContainer,
                       std::span<const FeldTabelle> felder = kTestFelder, const DatenartKopf& kopf = kTestKopf,
                       const ITableCache* tableCache = nullptr)
      : MetaDatenartVZApp(kopf, {felder}, container, tableCache) {
    // The characters come as pairs of first and last code point, such as 0x20 to 0x7E, and are set
    // for a test's own tables too.
    getMetaDataValidierung()->setErlaubteZeichen(kTestZeichen);
  }
};

inline const TestRuleSet& testRuleSet() {
  // Built on the first call and then shared by all tests of the program, hence const.
  static const TestRuleSet ruleSet;
  return ruleSet;
}

}  // namespace sivrelrules_54_0::test
