/*
 * Prints small templates and reads the PDF back to see where the text ends up. Where only order
 * and page breaks count, tests compare the strings from pages(), in which "|" separates lines.
 * Where positions count, they call pdfWords() on the file that pages() has just written. The
 * expected numbers build on the fixture's printing area, which begins 20 from the left and 30 from
 * the top and holds five lines unless a test sets another height.
 */
#include "host/include/print/XMLHaruBasePlaceable.h"
#include "tests/host/print/EngineFixture.h"

namespace norv::test {
namespace {

using testing::ElementsAre;
using Layout = EngineTest;

/// The values "1", "2", ... as occurrences of one field.
std::vector<Value> numbered(int count) {
  // One value of a second field comes along, so that a test can put something before or after the
  // numbers.
  std::vector<Value> values{{"/F/x", "x"}};
  for (int i = 1; i <= count; ++i) values.push_back({"/F/n", std::to_string(i), {1, i}});
  return values;
}

// The angabe for /F/G/a has position 1 and the one for /F/G/b position 2. The vorlage "cell"
// builds the column name from it, c1 or c2, which must match a DruckSpalteDef in "row".
const std::string kTable = R"(
    <mehrspaltenbereich vorlageRef='row'>
      <ueberschriftenfolge><ueberschrift position='2' vorlageRef='cell' varname='wert'>EUR</ueberschrift>
      </ueberschriftenfolge>
      <wiederholungsblock kontext='/F/G'><mehrfachangabe vorlageRef='row'>
        <angabe id='/F/G/a' position='1' vorlageRef='cell'/><angabe id='/F/G/b' position='2' vorlageRef='cell'/>
      </mehrfachangabe></wiederholungsblock>
    </mehrspaltenbereich>)";
const std::string kTableVorlagen = R"(
    <vorlage id='cell'><DruckSpalte name='c${position}' inhalt='${wert}'/></vorlage>
    <vorlage id='row'><TabellenZeile>
      <DruckSpalteDef name='c1' breite='30'/><DruckSpalteDef name='c2' xpos='50' breite='40' ausrichtung='rechts'/>
    </TabellenZeile></vorlage>)";

TEST_F(Layout, BreaksPagesOnlyWhereRowsMayPart) {
  const std::string n = feld("/F/n"), x = feld("/F/x"), boundX = feld("/F/x", "zusammenMit='vorheriger'");
  const std::string newPage = "<vorlagentrigger vorlageRef='newPage'/>";
  // Five lines fit on a page. After three numbers, A, B and x would make six, so both titles move
  // along with x. With zusammenMit='vorheriger' x takes the 5 with it to the next page. A title
  // and six bound numbers exceed any page, so they start a new one and break where it is full. A
  // page break at the start, or right after another, gives no empty page.
  const struct {
    std::string laufdaten;
    int count;
    std::vector<std::string> pages;
  } cases[] = {
      {n + x, 4, {"1|2|3|4|x"}},
      {n + x, 5, {"1|2|3|4|5", "x"}},
      {n + block("A", block("B", x)), 3, {"1|2|3", "A|B|x"}},
      {n + boundX, 5, {"1|2|3|4", "5|x"}},
      {x + block("A", feld("/F/n", "zusammenMit='vorheriger'")), 6, {"x", "A|1|2|3|4", "5|6"}},
      {newPage + n + newPage + newPage + x, 1, {"1", "x"}},
  };
  for (const auto& [laufdaten, count, expected] : cases) {
    const Template t{.laufdaten = laufdaten,
                     .vorlagen = "<vorlage id='newPage'><DruckZeile seitenumbruch='ja'/></vorlage>"};
    EXPECT_EQ(pages(t, numbered(count)), expected) << laufdaten;
  }
}

TEST_F(Layout, PutsPagePartsWithTheirCountersOnTheirPages) {
  // The total is known only when all pages are laid out: eleven numbers make pages of 5, 5 and 1.
  // The druckbereich "1" means the first page and "2-" all from the second on, given as an
  // attribute or as a variable; without one the part is on every page.
  const Template t{
      .fixierungen =
          "<ausgabe vorlageRef='titel' titel='${haru.seitennummer}/${haru.seitengesamt}'/>"
          "<ausgabe vorlageRef='low' text='first' druckbereich='1'/>"
          "<ausgabe vorlageRef='low' text='later'><variable varname='druckbereich'>2-</variable></ausgabe>",
      .laufdaten = feld("/F/n"),
      .vorlagen = "<vorlage id='low'><DruckTextFrei ypos='10' inhalt='${text}'/></vorlage>"};
  EXPECT_THAT(pages(t, numbered(11)), ElementsAre("1/3|first|1|2|3|4|5", "2/3|later|6|7|8|9|10", "3/3|later|11"));
}

TEST_F(Layout, RepeatsATablesHeadOnlyWhileTheTableLasts) {
  std::vector<Value> values = numbered(4);
  for (int i = 1; i <= 5; ++i) values.push_back({"/F/G/b", "b" + std::to_string(i), {1, i}});
  // The head takes one of the five lines, so four rows fit on the first page. The head returns on
  // the second page for b5, but not on the third, where the table is over.
  EXPECT_THAT(pages({.laufdaten = kTable + feld("/F/n"), .vorlagen = kTableVorlagen}, values),
              ElementsAre("EUR|b1|b2|b3|b4", "EUR|b5|1|2|3", "4"));
}

TEST_F(Layout, AlignsAndWrapsCellsWithinTheirColumns) {
  pages({.laufdaten = kTable, .vorlagen = kTableVorlagen, .pageHeight = "200"},
        {{"/F/G/a", "Umsätze nach dem § 13b"}, {"/F/G/b", "1.234,56"}, {"/F/G/b", "-7€", {1, 2}}});
  std::map<std::string, PdfWord> words;
  // emplace() keeps the first of equal words, and at() below throws if an expected word was not
  // printed.
  for (const PdfWord& word : pdfWords(daten_.file)) words.emplace(word.text, word);

  // The area begins at 20, and the second column starts 50 into it and is 40 wide, so its right
  // edge is at 20 + 90.
  for (const char* amount : {"EUR", "1.234,56", "-7€"}) EXPECT_NEAR(words.at(amount).right, 20 + 90, 0.05) << amount;
  EXPECT_NEAR(words.at("Umsätze").top, words.at("1.234,56").top, 0.05);
  EXPECT_NEAR(words.at("§").left, 20, 0.05) << "it would fit into the first line, but not with its number";
  // The second row must start below the wrapped text of the first, although the amount in the
  // first row takes a single line.
  EXPECT_GT(words.at("-7€").top, words.at("13b").bottom);
}

TEST_F(Layout, LosesNothingOfAWordLongerThanAPage) {
  std::string word, printed;
  // 333 different numbers of three digits give 999 digits, so a lost or swapped piece would show.
  // At 56 to a line they fill 18 lines, which need four pages of five.
  for (int i = 0; i < 333; ++i) word += std::to_string(100 + i);
  const auto text = pages({.laufdaten = feld("/F/a")}, {{"/F/a", word}});
  EXPECT_EQ(text.size(), 4U);  // 56 digits to a line
  for (const PdfWord& piece : pdfWords(daten_.file)) {
    printed += piece.text;
    // The vorlage "wert" is 100 wide, and the area ends 21 below its top at 30; no piece may stick
    // out.
    EXPECT_LE(piece.right, 20 + 100);
    EXPECT_LE(piece.bottom, 30 + 21);
  }
  EXPECT_EQ(printed, word);
}

TEST_F(Layout, EndsATextAtItsHeightWithAnEllipsis) {
  const Template t{.laufdaten = "<vorlagentrigger vorlageRef='v'/>",
                   .vorlagen = "<vorlage id='v'><DruckText breite='10' hoehe='8' inhalt='1111 2222 3333'/></vorlage>"};
  // Two lines fit into the height of 8. The third is dropped, and the last digit of the second
  // gives way to the ellipsis.
  EXPECT_THAT(pages(t), ElementsAre("1111|222…"));
}

TEST_F(Layout, PrintsWesternCharactersAndMarksOthers) {
  // The tab becomes a blank, and the Cyrillic letter, the emoji and the invalid byte become one
  // question mark each, however many bytes they have. Parentheses and the backslash have a meaning
  // in PDF strings and must still print as themselves.
  EXPECT_THAT(pages({.laufdaten = feld("/F/a")}, {{"/F/a", "äÖß€ŠšŽžŒœŸ§ (\\)\tЖ😀\xFF\nend"}}),
              ElementsAre("äÖß€ŠšŽžŒœŸ§ (\\) ???|end"));
}

TEST_F(Layout, MakesRoomForWhatAPlugInElementDraws) {
  // An element as a plug-in would supply it: registerClass() makes the class known under "Box",
  // and the registrierklasse below ties it to the element name Kasten.
  struct Box : XMLHaruBasePlaceable {
    Box() : XMLHaruBasePlaceable("Box") { addAttributeParameter("text", text, hasText); }
    void render(const OutputChannelPDF& channel, DruckContainer& output, const OutputNode& node) override {
      DruckPosInfo position;
      getPrintCoordinates(channel, node, position);
      const auto line = makeObject<DruckZeile>(position);
      // Hands the element's spacing, here platzDanach, to the line; without it the 2 would be
      // missing in the last expectation.
      getAbstaende(node, *line);
      // The vertical rule is 40 long and much taller than the text, so it sets the height that the
      // layout has to reserve.
      line->add(makeObject<DruckLinieSenkrecht>(DruckPosInfo{}, DruckPosition{40}, 0.3));
      line->add(makeObject<DruckText>(DruckPosInfo{{2}, {0}}, text, 9));
      output.add(line);
    }
    std::string text;
    bool hasText = false;
  };
  registerClass<Box>(factory_, "Box");
  pages({.laufdaten = "<feld id='/F/x' vorlageRef='box'/>" + feld("/F/n"),
         .vorlagen = "<vorlage id='box'><Kasten xpos='13' platzDanach='2' text='${wert}'/></vorlage>",
         .registrations = "<registrierklasse klassenname='Box' elementname='Kasten'/>",
         .pageHeight = "200"},
        numbered(1));

  const auto words = pdfWords(daten_.file);
  ASSERT_EQ(words.size(), 2U);
  EXPECT_EQ(words[0].text, "x");
  // The area's left edge, the element's xpos and the offset of the text within the line.
  EXPECT_NEAR(words[0].left, 20 + 13 + 2, 0.05);
  // The next field starts after the height of the rule and the platzDanach of 2.
  EXPECT_NEAR(words[1].top - words[0].top, 40 + 2, 0.05);
}

}  // namespace
}  // namespace norv::test
