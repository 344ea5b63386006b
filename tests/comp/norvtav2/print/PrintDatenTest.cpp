/*
 * Checks PrintDaten over blocks held in memory: what it answers from the rule metadata and logs
 * when there is no answer, how values are found by path or by name, and how constructing it
 * renumbers repeated containers in the block itself. The lookup tests use the rule set of the
 * fixture. The order tests use a small table of containers and fields declared here, whose index
 * fields decide the numbering: they build a PrintDaten over a block, then read the block back and
 * compare.
 */
#include "comp/norvtav2/print/PrintExceptions.h"
#include "tests/comp/norvtav2/print/PrintFixture.h"
#include "tests/support/TestRuleSet.h"

namespace norv::test {
namespace {

using namespace rules::test;

tav2::TAVIdentifier at(std::string_view text) { return tav2::TAVIdentifier(identifierOf(text)); }

TEST(PrintDaten, AnswersFromTheMetadataAndWithoutThem) {
  const CapturedLog log(LogLevel::note);
  Render render;
  tav2::PrintDaten& daten = render.daten;
  const auto betrag = at("/USt2A/Berech_USt/Tabelle/Verbl_USt/E3011301");
  const auto art = at("/USt2A/Allg/Best_Art/E3002203");

  EXPECT_EQ(daten.getFeldtyp(betrag), "GeldBetragMitCent");
  EXPECT_EQ(daten.getNachkommastellen(betrag), 2);
  // A known field whose format has no decimal places gives -1; a path without metadata gives 0, as
  // /X/Y does further down.
  EXPECT_EQ(daten.getNachkommastellen(art), -1);
  EXPECT_EQ(daten.getSbKzErstwert(art) + '/' + daten.getSbKzZweitwert(art), "11/133");
  // While this is set, both Kennzahlen come back empty; setting it to 0 brings them back. Joining
  // the two makes one comparison enough to notice either.
  daten.setOhneMetaInfo(1);
  EXPECT_EQ(daten.getSbKzErstwert(art) + daten.getSbKzZweitwert(art), "");
  daten.setOhneMetaInfo(0);
  EXPECT_EQ(daten.getSbKzZweitwert(art), "133");
  EXPECT_EQ(daten.getEnumerationText(art.getPfad(), "2"), "vereinnahmten Entgelten (§ 20 UStG)");
  EXPECT_THAT(log.lines, IsEmpty());

  EXPECT_EQ(daten.getEnumerationText(art.getPfad(), "9"), "9");
  EXPECT_EQ(daten.getEnumerationText("/Vorsatz/StNr", "2"), "2");
  EXPECT_EQ(daten.getNachkommastellen(at("/X/Y")), 0);
  EXPECT_EQ(daten.getFeldtyp(at("/_Beteiligter_/1")), "");
  EXPECT_EQ(daten.getEnumerationText("", "2"), "2");
  // Five calls leave four lines, in the order of the calls: the identifier under /_Beteiligter_
  // gets its empty answer silently. The empty path of the last call leaves two blanks in a row.
  EXPECT_THAT(log.lines, ElementsAre("3: Schluesselwert '9' ist fuer /USt2A/Allg/Best_Art/E3002203 nicht definiert",
                                     "2: Oberflaechenwert konnte nicht bestimmt werden, Feldname: /Vorsatz/StNr",
                                     "3: Meta-Informationen zum Feld /X/Y nicht gefunden",
                                     "3: Meta-Informationen zum Feld  nicht gefunden"));

  EXPECT_EQ(Render({}, nullptr).daten.getFeldtyp(betrag), "");
}

TEST(PrintDaten, FindsTheFirstOccurrenceByPathOrName) {
  const Render render({{"/USt2A/Allg/Best_Art/E3002203", "2"}, {"/FV/Aufst_aller_vertr_Unt/Einz[2]/E3300204", "7"}});
  std::unique_ptr<iface::IPrintDatenIterator> found;
  // The block has this field in Einz[2] alone, and a path without a number means the first
  // repetition.
  EXPECT_FALSE(render.daten.findIdentifier("/FV/Aufst_aller_vertr_Unt/Einz/E3300204", found));
  EXPECT_FALSE(render.daten.hasWert("E3002203"));
  ASSERT_TRUE(render.daten.findIdentifier("/USt2A/Allg/Best_Art/E3002203", found));
  EXPECT_EQ(found->getWert(), "2");

  EXPECT_EQ(render.daten.getWertZuFeldname("E3002203"), "2");
  EXPECT_THAT([&] { render.daten.getWertZuFeldname("Nie"); },
              testing::ThrowsMessage<AbortPrintException>(
                  "Feld \"Nie\" ist nicht in Daten vorhanden oder ist nicht eindeutig."));
}

constexpr rules::FormatBeschreibung kRolle =
    rules::EnumerationBeschreibung{.werte = kAuswahlWerte, .oberflaechenwerte = kAuswahlTexte, .sValue = "B"};
// Keyed by the number of the repetition after sorting: Rolle[3] gets 30 and 303.
constexpr rules::SbKzZeile kKennzahlen[] = {{{1}, "10", "101"}, {{2}, "20", "202"}, {{3}, "30", "303"}};

// For a container that repeats, indexFelder names the field whose value orders the repetitions.
constexpr rules::ContainerTabelle kContainer[] = {
    {.pfad = "/H"},
    {.pfad = "/H/Zahl", .maxOccurs = 9, .indexFelder = "/H/Zahl/I"},
    {.pfad = "/H/Zahl/Text", .maxOccurs = 9, .indexFelder = "/H/Zahl/Text/I"},
    {.pfad = "/H/Text", .maxOccurs = 9, .indexFelder = "/H/Text/I"},
    {.pfad = "/H/Rolle", .maxOccurs = 9, .indexFelder = "/H/Rolle/I"},
};
constexpr rules::FeldTabelle kFelder[] = {
    {"Zahl", "/H/Zahl/I", &kAnzahlFormat},
    {.uniqueName = "Usb", .pfad = "/H/Zahl/Usb", .format = &kTextFormat, .hierarchyLevel4UsbMapping = 1},
    {"Innen", "/H/Zahl/Text/I", &kTextFormat},
    {"Text", "/H/Text/I", &kTextFormat},
    {"W", "/H/Text/W", &kTextFormat},
    {"Rolle", "/H/Rolle/I", &kRolle},
    {.uniqueName = "Lohn",
     .pfad = "/H/Rolle/W",
     .format = &kTextFormat,
     .indexFieldRequired4SbKzQuery = "Rolle",
     .sbKz = kKennzahlen},
};

// Both objects are static because the returned reference is used by PrintDaten objects in several
// tests; meta comes first, as the validator is built from it.
const FakeValidator& sortingValidator() {
  static const TestRuleSet meta(kContainer, kFelder);
  static const FakeValidator validator(meta);
  return validator;
}

// Keeps the block's own sequence, so a comparison covers the order of the values as well as their
// paths.
Werte werteOf(const tav2::TAVDaten& block) {
  Werte werte;
  for (const auto& [identifier, wert] : block.getWerte()) werte.emplace_back(rules::test::textOf(identifier), wert);
  return werte;
}

TEST(PrintOrder, RenumbersRepetitionsByTheirIndexValuesAndLosesNone) {
  const struct {
    const char* what;
    // Numbers: 9, 10, 100 sort by value, where text order would put 10 first; x is no number and
    // becomes Zahl[4]. Texts: the byte Z is below a, so Text[4] moves to the front, the two a keep
    // their order as 2 and 3, and Text[1], which has no index value, becomes 4 together with its
    // W.
    Werte read;
    // A Rolle is numbered by its place in the list, not by counting: the one without an index
    // value gets B and number 2, CC gets 3, the unlisted ? follows as 4, and 1 stays free. In the
    // nested case the Zahl with index 8 moves to 2, its inner texts are sorted among themselves,
    // and its Usb carries that 8 as a prefix.
    Werte printed;
  } cases[] = {
      {"numbers by value, unreadable ones last",
       {{"/H/Zahl[1]/I", "x"}, {"/H/Zahl[2]/I", "10"}, {"/H/Zahl[3]/I", "9"}, {"/H/Zahl[4]/I", "100"}},
       {{"/H/Zahl/I", "9"}, {"/H/Zahl[2]/I", "10"}, {"/H/Zahl[3]/I", "100"}, {"/H/Zahl[4]/I", "x"}}},
      {"texts by byte, equal ones as they came, one without a value last",
       {{"/H/Text[1]/W", "ohne"},
        {"/H/Text[2]/I", "a"},
        {"/H/Text[2]/W", "erstes a"},
        {"/H/Text[3]/I", "a"},
        {"/H/Text[3]/W", "zweites a"},
        {"/H/Text[4]/I", "Z"}},
       {{"/H/Text/I", "Z"},
        {"/H/Text[2]/I", "a"},
        {"/H/Text[3]/I", "a"},
        {"/H/Text[2]/W", "erstes a"},
        {"/H/Text[3]/W", "zweites a"},
        {"/H/Text[4]/W", "ohne"}}},
      {"enumerations by their list, with the substitute value filled in",
       {{"/H/Rolle[1]/I", "?"}, {"/H/Rolle[2]/I", "CC"}, {"/H/Rolle[3]/W", "ohne"}},
       {{"/H/Rolle[2]/I", "B"}, {"/H/Rolle[3]/I", "CC"}, {"/H/Rolle[4]/I", "?"}, {"/H/Rolle[2]/W", "ohne"}}},
      {"a group within a group, and the index value as the sub-area",
       {{"/H/Zahl[1]/I", "8"},
        {"/H/Zahl[1]/Usb", "u"},
        {"/H/Zahl[1]/Text[1]/I", "b"},
        {"/H/Zahl[1]/Text[2]/I", "a"},
        {"/H/Zahl[2]/I", "7"}},
       {{"/H/Zahl/I", "7"},
        {"/H/Zahl[2]/I", "8"},
        {"/H/Zahl[2]/Text/I", "a"},
        {"/H/Zahl[2]/Text[2]/I", "b"},
        {"8:/H/Zahl[2]/Usb", "u"}}},
  };
  for (const auto& [what, read, printed] : cases) {
    const Render render(read, &sortingValidator());
    EXPECT_EQ(werteOf(*render.block), printed) << what;
    // The block was changed in place, so sorting it again has to leave numbers and filled-in
    // values as they are.
    const tav2::PrintDaten again(*render.block, 0, 1, &sortingValidator(), nullptr, "", nullptr);
    EXPECT_EQ(werteOf(*render.block), printed) << what << ", printed a second time";
  }
}

TEST(PrintOrder, KeepsReturnDataAndKennzahlenWithTheirValues) {
  const auto block = makeBlock({{"/H/Rolle/I", "CC"}, {"/H/Rolle/W", "1"}});
  // Though it is the only Rolle, it becomes number 3, the place of CC in the list.
  const auto asRead = at("/H/Rolle/W"), printed = at("/H/Rolle[3]/W");
  block->getKivoDaten().setKivoId("id");
  // Stored under the path as read and before PrintDaten exists, so the constructor has to move the
  // reference along with the value.
  block->getKivoDaten().addWert(&asRead, "ref");

  const tav2::PrintDaten daten(*block, 0, 1, &sortingValidator(), nullptr, "", nullptr);
  EXPECT_EQ(daten.getKivoWert(asRead), "");
  EXPECT_EQ(daten.getKivoWert(printed), "ref");
  EXPECT_EQ(block->getKivoDaten().getKivoId(), "id");
  EXPECT_EQ(daten.getSbKzZweitwert(printed), "303");
}

}  // namespace
}  // namespace norv::test
