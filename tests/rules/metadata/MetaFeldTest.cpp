/*
 * Tests a single field from the table row up: the keys it answers, the lengths of its presented
 * values, the check and conversion of a value, and the lookup of its sub-area codes. The fields
 * come from two rule sets, one built from the table below and the shared testRuleSet(), and feld()
 * hides which one it used. Presentation settings are written as plain maps and turned by
 * darstellung() into the object the fields expect.
 */
#include <gmock/gmock.h>

#include "rules/Exceptions.h"
#include "rules/metadata/DarstellungsInformation.h"
#include "rules/metadata/MetaFeld.h"
#include "tests/support/FakeDefdatenSteuernummer.h"
#include "tests/support/TestRuleSet.h"

namespace sivrelrules_54_0::test {
namespace {

using namespace std::string_literals;
using testing::ThrowsMessage;

constexpr FormatBeschreibung kSteuernummerFormat = VordefiniertBeschreibung{13, 13, "Steuernummer"};
constexpr FormatBeschreibung kIdNrFormat = VordefiniertBeschreibung{11, 11, "IDNr"};
// The numbers are the repetitions of Posten and Teil. {2, 3} is listed twice, and the later row
// replaces "old".
constexpr SbKzZeile kByRepetition[] = {{{1, 1}, "11", "110"}, {{2, 3}, "old", "old"}, {{2, 3}, "12", "123"}};
// Here the number stands for a value of the field Rolle and not for a repetition: CC is found
// under 3 even in the second Person. There is no row for 2, so some values have no code.
constexpr SbKzZeile kByRolle[] = {{{1}, "21", "A"}, {{3}, "23", "CC"}};
// Levels count from 0, so 1 means Posten below Haupt. A listed level is looked up as repetition 1,
// whatever its real index.
constexpr Index kPostenLevel[] = {1};

constexpr FeldTabelle kFelder[] = {
    {"StNr", "/Haupt/StNr", &kSteuernummerFormat},
    {"IdNr", "/Haupt/IdNr", &kIdNrFormat},
    {.uniqueName = "Pflicht", .pfad = "/Haupt/Pflicht", .format = &kJaFormat, .explicitlyMandatory = true},
    {.uniqueName = "Eigen",
     .pfad = "/Haupt/Eigen",
     .format = &kJaFormat,
     .explicitlyMandatory = true,
     .pflichtFehlertext = "Fehlt."},
    {.uniqueName = "Teil", .pfad = "/Haupt/Posten/Teil/T", .format = &kJaFormat, .sbKz = kByRepetition},
    {.uniqueName = "JederPosten",
     .pfad = "/Haupt/Posten/Teil/J",
     .format = &kJaFormat,
     .sbKzRepetition1 = kPostenLevel,
     .sbKz = kByRepetition},
    {.uniqueName = "Lohn",
     .pfad = "/Haupt/Person/Lohn",
     .format = &kJaFormat,
     .indexFieldRequired4SbKzQuery = "Rolle",
     .sbKz = kByRolle},
    {.uniqueName = "Rolle", .pfad = "/Haupt/Person/Rolle", .format = &kAuswahlFormat, .indexField = true},
};

const TestRuleSet& ownRuleSet() {
  // Built on first use and kept until the program ends, so the fields that feld() returns stay
  // valid between tests.
  static const TestRuleSet meta(kTestContainer, kFelder);
  return meta;
}

const IMetaFeld& feld(std::string_view name) {
  const IMetaFeld* own = findFeld(ownRuleSet(), name);
  // The own table comes first and hides a field of the same name in the shared set. A name found
  // in neither would dereference a null pointer, so tests may use known names only.
  return own ? *own : *findFeld(testRuleSet(), name);
}

DarstellungsInformation darstellung(const TextMap& werte) {
  DarstellungsInformation information;
  for (const auto& [key, wert] : werte) information.setWert(key, wert);
  return information;
}

const TextMap kShortDates{
    {"DatumReihenfolge", "TMJ"}, {"DatumTrenner", "."}, {"DatumBereichTrenner", "-"}, {"DatumNullenOptional", "j"}};

TEST(MetaFeld, AnswersEveryKeyFromItsRowOrItsFormat) {
  const IMetaFeld& betrag = feld("Betrag");
  // A new key changes this number, and if Betrag has no value for it, the list below as well. The
  // loop also proves that no listed key throws.
  EXPECT_EQ(betrag.getSchluessel().size(), 34);
  std::vector<std::string> withoutValue;
  for (const std::string& key : betrag.getSchluessel()) {
    if (betrag.getWert(key).empty()) withoutValue.push_back(key);
  }
  EXPECT_THAT(withoutValue, testing::UnorderedElementsAre(
                                "Annotation", "CustomErrorMessageForRequired", "EnumerationFreitextBezeichnung",
                                "EnumerationOberflaechenwerte", "EnumerationWerte", "Fehlertext", "Format", "InterneNr",
                                "SValue", "SbKzRepetition1", "WertFalsch", "WertWahr"));
  EXPECT_EQ(metaValue(betrag, keys::kFeldtyp), "GeldBetragMitCent");
  EXPECT_EQ(metaValue(betrag, keys::kDezimalTrenner), ',');
  // getName gives the last part of the path, here T, while the field is looked up by its unique
  // name Teil.
  EXPECT_EQ(feld("Teil").getName(), "T");
  EXPECT_EQ(metaValue(feld("Auswahl"), keys::kEnumerationCategoryValues).at("CC").at("Gruppe"), "hinten");
  EXPECT_EQ(metaValue(feld("Auswahl"), keys::kFehlertext), "Das Feld '$Feld$' enthält einen ungültigen Wert.");
}

TEST(MetaFeld, HasAMessageForAMissingValue) {
  const IMetaDataValidierung& meta = *ownRuleSet().getMetaDataValidierung();
  EXPECT_EQ(meta.getPflichtfeldFehlertext("Eigen"), "Fehlt.");
  // A mandatory field without a text of its own gets this default, whose placeholder stands for
  // the field name.
  EXPECT_EQ(metaValue(feld("Pflicht"), keys::kCustomErrorMessageForRequired),
            "'$<fieldName>$': Das Feld muss angegeben werden.");
  // Rolle is not marked as mandatory and still has the default message. The field may be named by
  // unique name or by path.
  EXPECT_EQ(meta.getPflichtfeldFehlertext("Rolle"), meta.getPflichtfeldFehlertext("/Haupt/Pflicht"));
}

TEST(MetaFeld, KnowsTheLengthsOfItsPresentedValues) {
  // Lengths count characters, not bytes: "gewählt" has 7 but takes 8 bytes in UTF-8. For JaNein
  // the shorter and the longer of both texts decide, so "Ja" and "Nein" give 2 and 4. A period is
  // two dates and one separator: 2 * 8 + 1 = 17 up to 2 * 10 + 1 = 21.
  const struct {
    const char* feld;
    TextMap darstellung;
    int min;
    int max;
  } cases[] = {
      {"Ungeprueft", {}, -1, -1},  // The reported pair, not the checked one.
      {"Auswahl", {}, 1, 2},
      {"Betrag", {{"DezimalTrenner", "."}}, 4, 16},
      {"Ja", {}, 1, 1},
      {"Ja", {{"WertWahr", "gewählt"}}, 7, 7},
      {"JaNein", {{"WertWahr", "Ja"}}, 1, 2},
      {"JaNein", {{"WertWahr", "Ja"}, {"WertFalsch", "Nein"}}, 2, 4},
      {"Datum", kShortDates, 8, 10},
      {"Zeitraum", kShortDates, 17, 21},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(boost::any_cast<int>(feld(c.feld).getWertParams("MinLaenge", {darstellung(c.darstellung)})), c.min)
        << c.feld;
    EXPECT_EQ(boost::any_cast<int>(feld(c.feld).getWertParams("MaxLaenge", {darstellung(c.darstellung)})), c.max)
        << c.feld;
  }
  // The parameter is optional, but if given it must be a DarstellungsInformation.
  EXPECT_THAT(
      [] { feld("Ja").getWertParams("MaxLaenge", {1}); },
      ThrowsMessage<std::runtime_error>("Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation)."));
  EXPECT_THAT(
      [] {
        feld("Text").getWertParams("MinLaenge", {1, 2});
      },
      ThrowsMessage<std::runtime_error>(testing::EndsWith("darf hoechstens 1 sein")));
}

TEST(MetaFeld, ChecksOneValue) {
  const auto check = [](std::string_view name, const MetaParameter& parameter) {
    return feld(name).getWertParams("Validierung", parameter);
  };
  EXPECT_TRUE(boost::any_cast<bool>(check("Betrag", {"1,50"s})));
  EXPECT_TRUE(boost::any_cast<bool>(check("IdNr", {"02476291358"s})));  // A test number.
  // An invalid value throws and does not return false, so a caller must be ready for the
  // exception.
  EXPECT_THAT([&] { check("Betrag", {"1.50"s}); },
              ThrowsMessage<std::runtime_error>("Der Wert '1.50' ist fuer das Feld '/Haupt/Betrag' nicht gueltig."));
  EXPECT_THAT([&] { check("Betrag", {}); }, ThrowsMessage<std::runtime_error>(testing::HasSubstr("KEY_Validierung")));
  EXPECT_THROW(check("Betrag", {150}), boost::bad_any_cast);

  FakeDefdatenSteuernummer fake;
  // A pointer to non-const on purpose: any_cast tells it from a pointer to const, and the field
  // has to accept both. The last check passes the const one.
  IDefdatenSteuernummer* defdaten = &fake;
  // Without defdaten a tax number cannot be judged. Even "1" then gives notChecked, which is a
  // ValidType and not a bool, so a caller has to look at the type first.
  EXPECT_EQ(boost::any_cast<ValidType>(check("StNr", {"1"s})), ValidType::notChecked);
  EXPECT_TRUE(boost::any_cast<bool>(check("StNr", {"9181081508155"s, defdaten})));
  // Only the last digit differs from the valid number above.
  EXPECT_THROW(check("StNr", {"9181081508156"s, static_cast<const IDefdatenSteuernummer*>(defdaten)}),
               std::runtime_error);
}

TEST(MetaFeld, ConvertsValidValuesInBothDirections) {
  const struct {
    const char* feld;
    TextMap darstellung;
    const char* intern;
    const char* shown;
  } cases[] = {
      {"Betrag", {{"DezimalTrenner", "."}}, "1,50", "1.50"},
      {"Auswahl", {{"KonvertiereEnumerationen", "j"}}, "B", "Berta"},
      {"Datum",
       {{"DatumReihenfolge", "JMT"}, {"DatumTrenner", "-"}, {"DatumBereichTrenner", "/"}},
       "05.03.2024",
       "2024-03-05"},
      {"StNr", {{"KonvertiereSteuernummer", "j"}}, "9181081508155", "181/815/08155@91"},
  };
  const FakeDefdatenSteuernummer defdaten;
  for (const auto& c : cases) {
    const DarstellungsInformation shown = darstellung(c.darstellung);
    // The flag gives the direction: true turns the internal value into the shown one, false turns
    // it back.
    EXPECT_EQ(feld(c.feld).convertSteuernummer(c.intern, &shown, true, &defdaten), c.shown);
    EXPECT_EQ(feld(c.feld).convertSteuernummer(c.shown, &shown, false, &defdaten), c.intern);
    // A shown value is no valid internal one, so converting it a second time must throw and not
    // return a wrong value.
    EXPECT_THROW(feld(c.feld).convertSteuernummer(c.shown, &shown, true, &defdaten), FormalUngueltigException)
        << c.feld;
  }
  // An unchecked field returns its value unchanged, and neither settings nor defdaten are needed.
  EXPECT_EQ(feld("Ungeprueft").convertSteuernummer("too long", nullptr, true, nullptr), "too long");
  EXPECT_THAT(
      [] { feld("Auswahl").convertSteuernummer("Z", nullptr, false, nullptr); },
      ThrowsMessage<FormalUngueltigException>("Der Wert 'Z' ist mit der gegebenen Darstellungsinformation formal "
                                              "ungueltig: Das Feld '$/[]/Auswahl[1]$' enthält einen ungültigen Wert."));
}

TEST(MetaFeld, LooksUpSubAreaCodes) {
  // A lookup needs one index for each level, the field's own included, so three instead of four
  // find nothing. Teil has no row for the fifth Posten, while JederPosten ignores that index and
  // finds "11". It must still lie within 1 to 9: 0 and 10 are refused. An index value is accepted
  // only where the field asks for one, so "A" spoils the lookup for Teil, and Lohn finds nothing
  // without it.
  const struct {
    const char* feld;
    IndexListe indices;
    const char* indexWert;
    SbKzEintrag expected;
  } cases[] = {
      {"Teil", {1, 1, 1, 1}, "", {"11", "110"}},
      {"Teil", {1, 2, 3, 1}, "", {"12", "123"}},
      {"Teil", {1, 5, 1, 1}, "", {}},
      {"Teil", {1, 1, 1}, "", {}},
      {"Teil", {1, 1, 1, 1}, "A", {}},
      {"JederPosten", {1, 5, 1, 1}, "", {"11", "110"}},
      {"JederPosten", {1, 0, 1, 1}, "", {}},
      {"JederPosten", {1, 10, 1, 1}, "", {}},
      {"Lohn", {1, 2, 1}, "CC", {"23", "CC"}},
      {"Lohn", {1, 1, 1}, "B", {}},
      {"Lohn", {1, 1, 1}, "unlisted", {}},
      {"Lohn", {1, 1, 1}, "", {}},
  };
  for (const auto& c : cases) {
    // Rows have no names, so the trace gives the position in the table, which works because c is a
    // reference into it.
    SCOPED_TRACE(&c - cases);
    EXPECT_EQ(feld(c.feld).getSbKzEintrag(c.indices, c.indexWert), c.expected);
    EXPECT_EQ(feld(c.feld).getSbKzZweitwert(c.indices, c.indexWert), c.expected.second);
  }
  // Cut to 32 bits, this index would wrongly find the code "12" of the row {2, 3}.
  EXPECT_EQ(feld("Teil").getSbKzEintrag({1, 4294967298, 3, 1}, ""), SbKzEintrag());  // 2 in its lower 32 bits.

  // The tables as a caller outside the runtime reads them.
  using Codes = std::map<std::vector<long>, std::pair<std::string, std::string>>;
  // The keys are full index lists: {2, 3} becomes {1, 2, 3, 1}, with Haupt in front and the
  // field's own line at the end. The replaced row is gone. The type must match exactly for the
  // cast, so it is part of what callers rely on.
  EXPECT_EQ(boost::any_cast<Codes>(feld("Teil").getWert("SbKz")),
            (Codes{{{1, 1, 1, 1}, {"11", "110"}}, {{1, 2, 3, 1}, {"12", "123"}}}));
  EXPECT_EQ(boost::any_cast<std::vector<long>>(feld("JederPosten").getWert("SbKzRepetition1")), std::vector<long>{1});
}

}  // namespace
}  // namespace sivrelrules_54_0::test
