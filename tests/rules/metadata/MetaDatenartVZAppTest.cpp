/*
 * Builds rule sets from a header and constexpr tables of containers and fields, then reads them
 * back. There are two ways in: getWert and getWertParams answer a text key with a boost::any,
 * while getMetaDataValidierung gives a typed interface. Most questions go to the shared
 * testRuleSet(); tests that need another header or other tables build their own set. Much of the
 * checking is about how "no value" looks, since an empty any, a null pointer, a fallback number
 * and an exception each occur.
 */
#include <gmock/gmock.h>

#include "rules/Exceptions.h"
#include "rules/metadata/MetaDatenartVZApp.h"
#include "tests/support/TestRuleSet.h"

namespace sivrelrules_54_0::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::ThrowsMessage;

// A template because lists of containers and lists of fields hold different pointer types. The
// order is kept, so ElementsAre also checks the order of the entities.
template <class Liste>
std::vector<std::string> namesOf(const Liste& entities) {
  std::vector<std::string> names;
  for (const IMetaEntity* entity : entities) names.push_back(entity->getName());
  return names;
}

TEST(MetaDatenartVZApp, IsNamedAfterItsPeriodOrElseItsVersion) {
  EXPECT_EQ(testRuleSet().getName(), "test_T1_2024_54.0.1");
  EXPECT_EQ(testRuleSet().getMetaDataValidierung()->getVeranlagungsjahr(), 2024);

  // A copy, so that the header shared with other tests stays as it is.
  DatenartKopf kopf = kTestKopf;
  kopf.vzBasiert = false;
  kopf.appVersion = "3b";
  kopf.vzJahr = 2023;
  const TestRuleSet meta(kTestContainer, kTestFelder, kopf);
  EXPECT_EQ(meta.getName(), "test_T1_3b_54.0.1");
  // Without vzBasiert the year of the header no longer counts as assessment year and 2000 is
  // reported, while the beginning of the period below still follows vzJahr.
  EXPECT_EQ(meta.getMetaDataValidierung()->getVeranlagungsjahr(), 2000);
  EXPECT_EQ(meta.getMetaDataValidierung()->getVZBeginn(), Date(2023, 1, 1));
}

TEST(MetaDatenartVZApp, LeavesOutWhatTheHeaderDoesNotGive) {
  // Only the year is set; the other header members keep their defaults and both tables are empty.
  const TestRuleSet meta({}, {}, {.vzJahr = 2024});
  for (const char* key : {"VZ", "AppVersion", "Annotation"}) EXPECT_TRUE(meta.getWert(key).empty()) << key;
  // The typed getter has no way to say "no value": where the key gives an empty any, it fails with
  // the cast.
  EXPECT_THROW(meta.getMetaDataValidierung()->getVZ(), boost::bad_any_cast);
  // This key differs from those above: its value is present and holds a null pointer.
  EXPECT_EQ(metaValue(meta, keys::kXMLWriter), nullptr);
  EXPECT_FALSE(meta.getMetaDataValidierung()->hatIndexFelder());
  EXPECT_TRUE(meta.getMetaDataValidierung()->isHModell());
}

TEST(MetaDatenartVZApp, FindsEachKindOfNameOnlyUnderItsOwnKey) {
  const MetaDatenartVZApp& meta = testRuleSet();
  const IMetaFeld* summe = meta.getMetaFeldByIndex(1);
  ASSERT_EQ(summe->getName(), "Summe");
  // The general field key takes the unique name as well as the path, and both lead to the same
  // object.
  EXPECT_EQ(findFeld(meta, "Summe"), summe);
  EXPECT_EQ(findFeld(meta, "/Haupt/Summe"), summe);
  // This key knows unique names only, so the path that worked above finds nothing.
  EXPECT_EQ(findEntity(meta, keys::kMetaFeldEindeutig, "Summe"), summe);
  EXPECT_EQ(findEntity(meta, keys::kMetaFeldEindeutig, "/Haupt/Summe"), nullptr);
  EXPECT_EQ(findFeld(meta, "/Haupt"), nullptr);
  // Containers and fields are looked up apart: the path of one is unknown to the other.
  EXPECT_EQ(findContainer(meta, "/Haupt/Summe"), nullptr);
  EXPECT_EQ(meta.getMetaFeldByPfad("Summe"), nullptr);
  // An index before the first or just past the last field gives a null pointer and does not throw.
  EXPECT_EQ(meta.getMetaFeldByIndex(-1), nullptr);
  EXPECT_EQ(meta.getMetaFeldByIndex(std::size(kTestFelder)), nullptr);
  // An unknown name is a null pointer inside the value, not an empty value.
  EXPECT_EQ(boost::any_cast<const IMetaFeld*>(meta.getWertParams("MetaFeld", {""s})), nullptr);
  // A key that needs no parameters ignores those it is given.
  EXPECT_EQ(boost::any_cast<std::string>(meta.getWertParams("Datenart", {1, 2})), "T1");
}

TEST(MetaDatenartVZApp, RefusesWrongQuestions) {
  const struct {
    const char* key;
    MetaParameter parameter;
    const char* message;
  } cases[] = {
      {"MetaFeld", {}, "Anzahl der Parameter muss 1 sein"},
      {"MetaFeld", {1}, "Falscher Datentyp fuer Parameter (erwartet: std::string als Feldpfad)."},
      {"MetaContainer", {1}, "Falscher Datentyp fuer Parameter (erwartet: std::string als Pfadname)."},
      {"MetaFeldEindeutig", {1}, "Falscher Datentyp fuer Parameter (erwartet: std::string als UniqueName)."},
      {"Annotation", {"a"s, "b"s}, "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 1 sein"},
      {"ALL_AnnotatedEntities", {1}, "Falscher Datentyp fuer Parameter (erwartet: std::string als Annotation key)."},
      {"PfadName", {}, "Unbekannter Schluessel 'PfadName' beim Zugriff auf die Metadatenschnittstelle."},
  };
  for (const auto& c : cases) {
    // ThrowsMessage gets a plain string here, so the whole message must match and any change of
    // wording fails the test.
    EXPECT_THAT([&] { testRuleSet().getWertParams(c.key, c.parameter); }, ThrowsMessage<std::runtime_error>(c.message));
  }
  // The parameter is missing because getWert cannot pass one. The message names the key as
  // KEY_MetaFeldUnique, not by the text that was asked for.
  EXPECT_THAT([] { testRuleSet().getWert("MetaFeldEindeutig"); },
              ThrowsMessage<std::runtime_error>("Fuer den Schluessel 'KEY_MetaFeldUnique' muss ein Parameter angegeben "
                                                "werden. Dies erfolgt mit getWertParams()."));
  // A key may be valid for one kind of entity only: MaxIndex is answered by containers and Feldtyp
  // by fields, and the other kind throws.
  EXPECT_THROW(findFeld(testRuleSet(), "Text")->getWert("MaxIndex"), SchluesselNichtDefiniertException);
  EXPECT_THROW(findContainer(testRuleSet(), "/Haupt")->getWert("Feldtyp"), SchluesselNichtDefiniertException);
}

TEST(MetaDatenartVZApp, LinksContainersAndFieldsInTableOrder) {
  const MetaDatenartVZApp& meta = testRuleSet();
  // Only direct children are listed: Posten and Person appear under Haupt, not here.
  EXPECT_THAT(namesOf(metaValue(meta, keys::kContainerListe)), ElementsAre("Haupt", "Anlage"));
  const IMetaContainer& haupt = *findContainer(meta, "/Haupt");
  EXPECT_THAT(namesOf(metaValue(haupt, keys::kContainerListe)), ElementsAre("Posten", "Person"));
  EXPECT_TRUE(haupt.getWert("MaxUSB").empty());
  // Without an index field the maximum is an empty any, but the field itself is a null pointer
  // inside the value.
  EXPECT_EQ(metaValue(haupt, keys::kUSBIndexFeld), nullptr);

  const IMetaContainer& anlage = *findContainer(meta, "/Anlage");
  EXPECT_THAT(namesOf(metaValue(anlage, keys::kFelderListe)), ElementsAre("Bereich", "AnlageBetrag"));
  EXPECT_EQ(metaValue(anlage, keys::kUSBIndexFeld), findFeld(meta, "Bereich"));
  // any_cast demands the exact type, so the limit must be stored as long and not as int.
  EXPECT_EQ(boost::any_cast<long>(anlage.getWert("MaxUSB")), 3);
  EXPECT_THAT(meta.getMetaDataValidierung()->getUsbIndexFeldNamen(), ElementsAre("Bereich"));
}

TEST(MetaDatenartVZApp, JoinsSeveralFieldTables) {
  static constexpr ContainerTabelle container[] = {{.pfad = "/A", .maxOccurs = 2},
                                                   {.pfad = "/A/B", .maxOccurs = 0, .indexFelder = "/A/B/z,x,"}};
  static constexpr FeldTabelle first[] = {{"X", "/A/B/x", &kTextFormat}, {"Y", "/A/B/y", &kTextFormat}};
  static constexpr FeldTabelle second[] = {{.uniqueName = "Z", .pfad = "/A/B/z", .format = &kJaFormat, .maxZeile = 4}};
  const MetaDatenartVZApp meta(kTestKopf, {first, second}, container, nullptr);
  const IMetaDataValidierung& validierung = *meta.getMetaDataValidierung();

  // Numbering runs on through the tables: X and Y of the first take 0 and 1, so Z, the first row
  // of the second, gets 2.
  EXPECT_EQ(validierung.getFeldIndex("Z"), 2);
  // The row names its index fields as "/A/B/z,x,", mixing a path with a bare name. The answer
  // follows the order of the field tables, not of that text, and the empty entry after the last
  // comma is dropped.
  EXPECT_THAT(namesOf(*validierung.getIndexFelder("/A/B")), ElementsAre("x", "z"));
  // A container without limit counts as a level for containers, but not for fields.
  EXPECT_TRUE(findContainer(meta, "/A/B")->getWert("MaxIndex").empty());
  EXPECT_THAT(validierung.getContainerMaxIndices("/A/B"), ElementsAre(2, 0));
  // The 2 comes from /A and the 4 from the field's own maxZeile; the 0 of /A/B is left out.
  EXPECT_THAT(validierung.getMaxIndices("Z"), ElementsAre(2, 4));
}

TEST(MetaDatenartVZApp, AnswersAnnotationsByEntityAndByKey) {
  static constexpr Annotation ofApp[] = {{"k", "app"}, {"_qorlam.vetrix.kernel.deactivateLegalCharCheck", ""}};
  // The key occurs twice on purpose: the later row wins, as the answers below show.
  static constexpr Annotation ofContainer[] = {{"k", "replaced"}, {"k", "container"}};
  // An empty text is still an annotation and must not be mistaken for a missing one.
  static constexpr Annotation ofFeld[] = {{"k", ""}};
  static constexpr ContainerTabelle container[] = {{.pfad = "/A", .annotationen = ofContainer}};
  static constexpr FeldTabelle felder[] = {
      {.uniqueName = "X", .pfad = "/A/X", .format = &kJaFormat, .annotationen = ofFeld}, {"Y", "/A/Y", &kJaFormat}};
  DatenartKopf kopf = kTestKopf;
  kopf.annotationen = ofApp;
  const TestRuleSet meta(container, felder, kopf);

  // The result is keyed by path, and the rule set itself stands under the empty path. Y has no
  // annotation and does not appear.
  EXPECT_EQ(boost::any_cast<TextMap>(meta.getWertParams("ALL_AnnotatedEntities", {"k"s})),
            (TextMap{{"", "app"}, {"/A", "container"}, {"/A/X", ""}}));
  // If no entity has the key, the answer is an empty any and not an empty map, so a caller must
  // test for that before casting.
  EXPECT_TRUE(meta.getWertParams("ALL_AnnotatedEntities", {"other"s}).empty());
  EXPECT_EQ(boost::any_cast<std::string>(findContainer(meta, "/A")->getWertParams("Annotation", {"k"s})), "container");
  EXPECT_EQ(boost::any_cast<std::string>(findFeld(meta, "X")->getWertParams("Annotation", {"k"s})), "");
  EXPECT_TRUE(findFeld(meta, "X")->getWertParams("Annotation", {"other"s}).empty());
  EXPECT_TRUE(findFeld(meta, "Y")->getWertParams("Annotation", {"k"s}).empty());
  // The presence of the key is enough; its value is empty in the table above.
  EXPECT_TRUE(meta.getMetaDataValidierung()->isLegalCharCheckDeaktiviert());
  EXPECT_FALSE(testRuleSet().getMetaDataValidierung()->isLegalCharCheckDeaktiviert());
}

TEST(MetaDatenartVZApp, RefusesBrokenTables) {
  // The parent /A has no row of its own, so the container cannot be linked and the set is refused.
  static constexpr ContainerTabelle orphan[] = {{.pfad = "/A/B"}};
  static constexpr FormatBeschreibung fromTable = TabellenEnumerationBeschreibung{.tabelle = "T"};
  // The container /Haupt exists in the table used below, so only the missing ITableCache can make
  // this field fail. It does so while the set is built, not on the first query.
  static constexpr FeldTabelle needsTable[] = {{"X", "/Haupt/X", &fromTable}};
  EXPECT_THROW(TestRuleSet(orphan, {}), std::invalid_argument);
  // Fields need their containers: the same fields are refused once the container table is empty.
  EXPECT_THROW(TestRuleSet({}, kTestFelder), std::invalid_argument);
  EXPECT_THROW(TestRuleSet({}, {}, {.vzJahr = 1399}), std::out_of_range);
  EXPECT_THAT([] { TestRuleSet(kTestContainer, needsTable); },
              ThrowsMessage<std::runtime_error>(testing::HasSubstr("has not provided any ITableCache")));
}

TEST(MetaDataValidierung, ResolvesElementsByTextAndById) {
  const IMetaDataValidierung& meta = *testRuleSet().getMetaDataValidierung();
  const MetaElement& teilBetrag = meta.getElement("TeilBetrag");
  // Addresses are compared: unique name and path must lead to the same element, not to equal
  // copies.
  EXPECT_EQ(meta.findElement("/Haupt/Posten/Teil/TeilBetrag"), &teilBetrag);
  EXPECT_EQ(teilBetrag.section.text(), "Haupt");
  EXPECT_EQ(teilBetrag.parent->parent, &meta.getElement("/Haupt/Posten"));
  // One limit for each level of the path: Haupt 1, Posten 9, Teil 3, and last the field's own 1.
  EXPECT_THAT(teilBetrag.maxIndices, ElementsAre(1, 9, 3, 1));
  EXPECT_FALSE(teilBetrag.hasSubAreas());
  EXPECT_THAT(meta.getElement("/Haupt/Person").indexFelder, ElementsAre(meta.findElement("Rolle")));
  EXPECT_EQ(meta.findElementById("a name of no rule set"), nullptr);
  // A default id must not match an element by accident.
  EXPECT_EQ(meta.findElementById({}), nullptr);
}

TEST(MetaDataValidierung, AnswersByName) {
  const IMetaDataValidierung& meta = *testRuleSet().getMetaDataValidierung();
  EXPECT_EQ(meta.getPfadName("Lohn"), "/Haupt/Person/Lohn");
  // A container has no separate unique name; its path serves as both and is returned unchanged.
  EXPECT_EQ(meta.getPfadName("/Anlage"), "/Anlage");
  EXPECT_EQ(meta.getUniqueName("/Haupt/Person/Lohn"), "Lohn");
  EXPECT_EQ(meta.getUniqueName("/Anlage"), "/Anlage");
  EXPECT_EQ(meta.getMaxUSB("AnlageBetrag"), 3);
  EXPECT_EQ(meta.getMaxUSB("/Anlage"), 3);
  // The limit is found by a field's unique name or a container's path. The path of a field counts
  // as unknown and gives -2, the same as for "X" in the next test.
  EXPECT_EQ(meta.getMaxUSB("/Anlage/AnlageBetrag"), -2);
  EXPECT_EQ(meta.getMaxZeile("Zeile"), 3);
  EXPECT_TRUE(meta.isIndexFeld("Rolle"));
  EXPECT_FALSE(meta.isIndexFeld("Lohn"));
  // Containers are given by path and fields by unique name. Only direct children count, so
  // TeilBetrag is missing.
  EXPECT_THAT(meta.getUnterelemente("/Haupt/Posten"),
              ElementsAre("/Haupt/Posten/Teil", "PostenBetrag", "PostenDatum", "PostenText", "PostenZeitraum"));
}

TEST(MetaDataValidierung, TellsWhenANameIsUnknown) {
  const IMetaDataValidierung& meta = *testRuleSet().getMetaDataValidierung();
  // The two messages tell which kind of name a method expected: getUniqueName and getMaxIndices
  // miss a field, getPfadName and getIndexFelder a container.
  const auto noFeld = ThrowsMessage<std::invalid_argument>("Feld <X> in Regelmenge nicht definiert");
  const auto noContainer = ThrowsMessage<std::invalid_argument>("Container <X> in Regelmenge nicht definiert");
  EXPECT_THAT([&] { meta.getUniqueName("X"); }, noFeld);
  EXPECT_THAT([&] { meta.getMaxIndices("X"); }, noFeld);
  EXPECT_THAT([&] { meta.getPfadName("X"); }, noContainer);
  EXPECT_THAT([&] { meta.getIndexFelder("X"); }, noContainer);
  EXPECT_THAT([&] { meta.getMetaFeld("X"); },
              ThrowsMessage<std::invalid_argument>("The set of fields does not contain <X>."));
  // From here on an unknown name gives a fallback and no exception. A caller cannot always tell it
  // from a real answer: isIndexFeld is also false for the existing field "Lohn".
  EXPECT_EQ(meta.getMaxUSB("X"), -2);
  EXPECT_EQ(meta.getMaxZeile("X"), 0);
  EXPECT_EQ(meta.getFormatDefinition("X"), nullptr);
  EXPECT_FALSE(meta.isIndexFeld("X"));
  EXPECT_THAT(meta.getUnterelemente("X"), IsEmpty());
}

}  // namespace
}  // namespace sivrelrules_54_0::test
