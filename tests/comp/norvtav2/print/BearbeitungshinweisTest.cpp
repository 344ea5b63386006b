/*
 * Renders the element straight from an attribute map and checks where its lines and texts land.
 * Each test hands attributes to drawn, which flattens the boxes in the output and their atoms into
 * strings for the matchers.
 */
#include "comp/norvtav2/print/UStK71Bearbeitungshinweis.h"
#include "tests/comp/norvtav2/print/PrintFixture.h"

namespace norv::test {
namespace {

/// "x y length text" of each text and vertical line in the box, in whole millimetres from the left of the output.
std::vector<std::string> drawn(AttributeMap attributes) {
  ustk71::XMLHaruDruckUStK71Bearbeitungshinweis element;
  element.setAttributeMap(std::move(attributes));
  DruckZeile output(DruckPosInfo{});
  const FormatContext context;
  element.render({}, output, {context});

  std::vector<std::string> atoms;
  for (const auto& box : output.getElements()) {
    for (const auto& atom : dynamic_cast<const DruckZeile&>(*box).getElements()) {
      // An atom's x counts from its box, so the box's x is added, while y is the atom's own. The
      // int casts cut off fractions of a millimetre.
      const auto add = [&](DruckPosition length, std::string_view text) {
        atoms.push_back(util::concat(int(box->getPosition().x.mm + atom->getPosition().x.mm), ' ',
                                     int(atom->getPosition().y.mm), ' ', int(length.mm), ' ', text));
      };
      if (const auto* line = dynamic_cast<const DruckLinieSenkrecht*>(atom.get())) add(line->getLength(), "|");
      if (const auto* text = dynamic_cast<const DruckText*>(atom.get())) add(text->getBreite(), text->getText());
    }
  }
  return atoms;
}

TEST(Bearbeitungshinweis, PutsTheNoteCellAtTheLowerRight) {
  // With breitevermerk 50 the cell runs from the line at 140 to the one at 190. Further atoms may
  // be drawn without failing the test.
  EXPECT_THAT(
      drawn({{"xpos", "13"}, {"titel", "T"}, {"textzeile2", "Z"}, {"vermerk", "V"}, {"breitevermerk", "50"}}),
      testing::IsSupersetOf({"14 1 40 |", "190 1 40 |", "140 21 20 |", "16 2 172 T", "16 15 172 Z", "142 22 46 V"}));
}

TEST(Bearbeitungshinweis, NeedsTitleAndCellWidth) {
  const CapturedLog log(LogLevel::error);
  EXPECT_THAT(drawn({}), IsEmpty());
  EXPECT_THAT(drawn({{"titel", "T"}}), IsEmpty());
  // Exactly two errors in all, the title's before the width's.
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("Angaben zum Titel"), HasSubstr("Breite fuer die Box")));
}

}  // namespace
}  // namespace norv::test
