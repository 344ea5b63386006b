/*
 * Tests FormatDefinitionString in its variants: free text, a closed list, an open list and a list
 * read from a table. FormatCheck feeds values in and compares key and message, while direct calls
 * cover sorting, columns and parameters. A closed list limits what may be entered and sets the
 * sort order; an open one merely proposes values and keeps the rules of plain text. Errors in a
 * description appear at construction, except for a malformed pattern, which shows on first use.
 */
#include "rules/formats/FormatDefinitionString.h"
#include "tests/support/FormatCheck.h"
#include "tests/support/PackedTable.h"

namespace sivrelrules_54_0::test {
namespace {

using testing::ElementsAre;
using Texte = std::vector<std::string>;

// The values are deliberately not in sorted order, so that list order and text order give
// different results in the comparisons below.
constexpr std::string_view kWerte[] = {"2", "1", "3"};
constexpr std::string_view kNamen[] = {"zwei", "eins"};
constexpr std::string_view kSpalten[] = {"Art", "Farbe"};
// Cells are stored row by row, one row per entry of kWerte and one cell per column: the row of "1"
// is "ungerade", "blau".
constexpr std::string_view kSpaltenwerte[] = {"gerade", "rot", "ungerade", "blau", "ungerade", "gelb"};

TEST(Text, CountsCodePointsAndLineBreaksOnce) {
  // Length is counted in code points: "äöü" has six bytes but fits into 3. Text that is not valid
  // UTF-8, here with the byte FF, is refused as too long instead of being counted.
  FormatCheck(TextBeschreibung{.minLaenge = 2, .maxLaenge = 3})
      .expect({
          {"äöü"},
          {"ä", "stringZuKurz", "Das Feld '$/F$' muss mindestens 2 Zeichen enthalten."},
          {"äöüß", "stringZuLang", "maximal 3 Zeichen"},
          {"äö\xFF", "stringZuLang"},
          {"a\nb", "stringMitNewline"},
          {"a\rb", "stringMitNewline"},
      });
  // CR LF is one line break, so the first text has three characters; LF CR is two breaks and makes
  // four.
  FormatCheck(TextBeschreibung{.maxLaenge = 3, .zeilenumbruchErlaubt = true})
      .expect({{""}, {"a\r\nb"}, {"a\n\rb", "stringZuLang"}});
}

TEST(Text, TestsThePatternBeforeTheLength) {
  // "12S" breaks both rules and gets the pattern error, so the pattern comes first. It must cover
  // the whole value, alternatives included, or "12S" would pass on its "12". In the custom text
  // $Feld.Wert$ becomes the value and $Feld$ the field path between '$' signs.
  FormatCheck(TextBeschreibung{.maxLaenge = 2, .muster = "[0-9]+|S", .fehlertext = "$Feld.Wert$ passt nicht in $Feld$"})
      .expect({{"12"}, {"S"}, {"12S", "stringFalschesMuster", "12S passt nicht in $/F$"}, {"123", "stringZuLang"}});

  // Needs more room to backtrack than a match starts with.
  FormatCheck(TextBeschreibung{.muster = "(a|b)+"}).expect({{std::string(5000, 'a')}});

  const FormatCheck malformed(TextBeschreibung{.muster = "("});
  // A malformed pattern does not disturb construction; it throws when a value is checked.
  EXPECT_THROW(malformed.expect({{"x"}}), std::runtime_error);
}

TEST(Text, SortsWithoutRegardToCaseAndAnswersBothPairsOfLengths) {
  const FormatDefinitionString format(TextBeschreibung{.maxLaenge = 9, .minLaengeMeta = 2, .maxLaengeMeta = 8});
  EXPECT_EQ(format.compare("abc", "ABD"), -1);
  EXPECT_EQ(format.compare("abc", "ABC"), 0);
  // '_' lies between the capital and the small letters in ASCII, so sorting it after "a" shows
  // that letters are compared as capitals.
  EXPECT_EQ(format.compare("_", "a"), 1);
  // getParameter answers with the limits that are checked, the getters with the separate Meta
  // pair.
  EXPECT_EQ(boost::any_cast<int>(format.getParameter("MinLaenge")), 1);
  EXPECT_EQ(boost::any_cast<int>(format.getParameter("MaxLaenge")), 9);
  EXPECT_EQ(format.getMinLaenge(), 2);
  EXPECT_EQ(format.getMaxLaenge(), 8);
  EXPECT_TRUE(format.getParameter("Fehlertext").empty());
}

TEST(Enumeration, TakesItsValuesOrTheirPresentedTexts) {
  constexpr EnumerationBeschreibung kListe{.werte = kWerte, .oberflaechenwerte = kNamen};
  const FormatCheck plain(kListe);
  plain.expect({
      {"3"},
      {"4", "stringFalschesMuster", "Das Feld '$/F$' enthält einen ungültigen Wert."},
      {"", "stringFalschesMuster"},
      {"eins", "stringFalschesMuster"},
  });
  EXPECT_EQ(plain.toDisplay("1"), "1");
  FormatCheck(EnumerationBeschreibung{.fehlertext = "Nicht $Feld.Wert$!", .werte = kWerte})
      .expect({{"4", "stringFalschesMuster", "Nicht 4!"}});

  // Once texts are presented, they replace the values: "eins" is accepted and "1" refused. "3" has
  // no text, as kNamen is one entry shorter than kWerte, and is shown as itself.
  const FormatCheck presented(kListe, {{"KonvertiereEnumerationen", "j"}});
  presented.expect({{"eins"}, {"1", "stringFalschesMuster"}});
  EXPECT_EQ(presented.toDisplay("1"), "eins");
  EXPECT_EQ(presented.toIntern("zwei"), "2");
  EXPECT_EQ(presented.toDisplay("3"), "3");
}

TEST(Enumeration, SortsByItsListAndKnowsItsColumns) {
  EnumerationBeschreibung liste{.werte = kWerte, .spalten = kSpalten, .spaltenwerte = kSpaltenwerte, .sValue = "3"};
  const FormatDefinitionString format(liste);
  // Position in the list decides, so "2" comes before "1". A value outside the list sorts after
  // the listed ones, and two such values count as equal.
  EXPECT_EQ(format.compare("2", "1"), -1);
  EXPECT_EQ(format.compare("0", "3"), 1);
  EXPECT_EQ(format.compare("0", "9"), 0);
  EXPECT_EQ(format.getSpaltenwert("1", "Farbe"), "blau");
  EXPECT_EQ(format.getSpaltenwert("1", "Form"), "");
  EXPECT_EQ(format.getSpaltenwert("9", "Farbe"), "");
  EXPECT_EQ(boost::any_cast<std::string>(format.getParameter("SValue")), "3");

  // Three values with two columns need six cells; with five the constructor throws instead of
  // reading past the end later.
  liste.spaltenwerte = liste.spaltenwerte.first(5);
  EXPECT_THROW(FormatDefinitionString{liste}, std::out_of_range);
}

TEST(OpenEnumeration, OnlyProposesItsValues) {
  const FormatCheck check(OffeneEnumerationBeschreibung{.maxLaenge = 5, .werte = kWerte});
  check.expect({{"abc"}, {""}, {"abcdef", "stringZuLang"}});
  // Unlike the closed list, this one sorts by text, so "2" comes after "1" despite standing first.
  EXPECT_EQ(check.format->compare("2", "1"), 1);
  EXPECT_EQ(check.parameter<std::string>("Feldtyp"), "NichtAbgeschlosseneEnumeration");
  EXPECT_THAT(check.parameter<Texte>("EnumerationWerte"), ElementsAre("2", "1", "3"));
}

TEST(TableEnumeration, TakesValuesTextsAndCategoriesFromItsTable) {
  // NW fills two rows because it belongs to two categories, (a, rot) and (b, rot). The first line
  // names the columns.
  const ITableCache cache =
      PackedTable("L;L_Display;L.Sitz;Art;Farbe\nNW;West;Bonn;a;rot\nBY;Süd;Hof;a;rot\nNW;West;Hamm;b;rot").cache();
  constexpr TabellenEnumerationBeschreibung kLand{
      .tabelle = "T", .schluesselSpalte = "L", .kategorieSpalten = kSpalten};
  const TestRuleSet meta(kTestContainer, kTestFelder, kTestKopf, &cache);
  FormatCheck(kLand, {}, meta).expect({{"BY"}, {"HE", "stringFalschesMuster"}});

  const FormatCheck check(kLand, {{"KonvertiereEnumerationen", "j"}}, meta);
  EXPECT_EQ(check.toIntern("Süd"), "BY");
  // Repeated keys are listed once, in the order of their first row.
  EXPECT_THAT(check.parameter<Texte>("EnumerationWerte"), ElementsAre("NW", "BY"));
  EXPECT_THAT(check.parameter<Texte>("EnumerationOberflaechenwerte"), ElementsAre("West", "Süd"));

  const auto& format = dynamic_cast<const FormatDefinitionString&>(*check.format);
  EXPECT_EQ(format.getSpaltenwert("NW", "Sitz"), "Bonn");
  EXPECT_EQ(format.getSpaltenwert("HE", "Sitz"), "");
  // Values of a category come back sorted by key, not in table order. All category columns must be
  // given; "a" alone finds nothing.
  EXPECT_THAT(format.getCategoryValues({"a", "rot"}), ElementsAre("BY", "NW"));
  EXPECT_THAT(format.getCategoryValues({"b", "rot"}), ElementsAre("NW"));
  EXPECT_THAT(format.getCategoryValues({"a"}), ElementsAre());
}

TEST(TableEnumeration, NeedsAConsistentTable) {
  constexpr TabellenEnumerationBeschreibung kLand{.tabelle = "T", .schluesselSpalte = "L"};
  // Three different faults: the rule set has no table T, the table has no column L, and the key
  // column occurs twice beside a single display column.
  EXPECT_THROW(createFormatDefinition(kLand, testRuleSet()), std::runtime_error);
  EXPECT_THROW(FormatDefinitionString(kLand, PackedTable("K\n1").cache()), std::out_of_range);
  EXPECT_THROW(FormatDefinitionString(kLand, PackedTable("L;L;L_Display\n1;2;x").cache()), std::invalid_argument);
}

}  // namespace
}  // namespace sivrelrules_54_0::test
