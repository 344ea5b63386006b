/*
 * Checks the store of field values behind a block, and what the kinds of block and the read-only
 * wrapper make of it. Values are kept by identifier, that is path, root index and indices, and
 * iteration follows that order. The helpers turn identifiers into short text and back, where an
 * index that is not written means 1.
 */
#include <gmock/gmock.h>

#include "comp/norvtav2/data/TAVDatenWrapper.h"
#include "tests/support/PluginFakes.h"
#include "tests/support/TestRuleSet.h"

namespace norv::tav2 {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::ThrowsMessage;

// Keeps the order of the iterator, so comparing two results compares the order as well.
Werte werteOf(const rules::IDaten& daten) {
  Werte werte;
  for (const auto entry = daten.getIterator(); entry->hasNext(); entry->next()) {
    werte.emplace_back(rules::test::textOf(*entry->getIdentifier()), entry->getWert());
  }
  return werte;
}

std::string wertOf(const rules::IDaten& daten, std::string_view text) {
  const auto identifier = identifierOf(text);
  return daten.getWert(&identifier);
}

// Values given to makeBlock replace earlier ones for the same occurrence, so "/B[2]/X" ends as
// "b2" in a single entry.
TEST(TAVDaten, KeepsTheLastValueOfEachOccurrenceInIdentifierOrder) {
  const auto block = makeBlock({{"/B[2]/X", "old"},
                                {"/A/X", "a"},
                                {"/B[10]/X", "b10"},
                                {"3:/B/X", "sub-area"},
                                {"/B/X", "b1"},
                                {"/B[2]/X", "b2"},
                                {"/B[3]/X", ""}});
  // insertWert does not overwrite. The empty value already stored counts as present, so the call
  // returns false and "late" is dropped.
  EXPECT_FALSE(block->insertWert(identifierOf("/B[3]/X"), "late"));
  EXPECT_TRUE(block->insertWert(identifierOf("/B[4]/X"), "b4"));

  // Indices are ordered as numbers, 4 before 10, and the root index goes before them: sub-area 3
  // follows even "/B[10]/X" of the same path.
  EXPECT_EQ(werteOf(*block), (Werte{{"/A/X", "a"},
                                    {"/B/X", "b1"},
                                    {"/B[2]/X", "b2"},
                                    {"/B[3]/X", ""},
                                    {"/B[4]/X", "b4"},
                                    {"/B[10]/X", "b10"},
                                    {"3:/B/X", "sub-area"}}));
  EXPECT_EQ(wertOf(*block, "/B[10]/X"), "b10");
  EXPECT_EQ(wertOf(*block, "3:/A/X"), "");
  // A null identifier reads like a field without a value.
  EXPECT_EQ(block->getWert(nullptr), "");
}

// A change in the copy must not reach the original, and the copy must stay usable once the
// original is gone.
TEST(TAVDaten, ACopyGoesItsOwnWay) {
  auto original = makeBlock({{"/A/X", "1"}, {"/A[2]/X", "2"}});
  TAVEErklDaten copy = *original;
  const auto second = identifierOf("/A[2]/X");
  copy.addWert(&second, "changed");
  EXPECT_EQ(wertOf(*original, "/A[2]/X"), "2");

  // The original is destroyed before the copy is extended and read, so data still shared with it
  // would show up here.
  original.reset();
  copy.insertWert(identifierOf("/A[3]/X"), "3");
  EXPECT_EQ(werteOf(copy), (Werte{{"/A/X", "1"}, {"/A[2]/X", "changed"}, {"/A[3]/X", "3"}}));
}

// The same field is named by its full XML path with the block number, by the short form "X/2.1",
// or by the path within the block.
TEST(TAVDaten, EachKindOfBlockNamesFieldsAndFindsHeaderDataInItsOwnWay) {
  const auto field = identifierOf("/A[2]/X");
  EXPECT_EQ(TAVDaten(3).getFeldname(&field), "/Sivrel[1]/DatenTeil[1]/Nutzdatenblock[3]/Nutzdaten[1]/A[2]/X[1]");

  TAVErklDaten erklaerung;
  EXPECT_EQ(erklaerung.getFeldname(&field), "X/2.1");
  erklaerung.setOrdNrArt("O");
  erklaerung.setStNr("9181");
  // Here the setters store header data as ordinary fields. StNr comes first because capital
  // letters sort before small ones.
  EXPECT_EQ(werteOf(erklaerung),
            (Werte{{"/Vorsatzdat/Vorsatzdaten/StNr", "9181"}, {"/Vorsatzdat/Vorsatzdaten/ordNrArt", "O"}}));
  EXPECT_EQ(erklaerung.getStNr(), "9181");

  // An eXML block answers getStNr with the Ordnungsbegriff if there is one; only the kind "S"
  // makes it return the StNr field.
  const auto eXml = makeBlock({{"/Vorsatz/StNr", "9181"}, {"/Vorsatz/Ordnungsbegriff", "KEY"}});
  EXPECT_EQ(eXml->getFeldname(&field), "/A[2]/X[1]");
  EXPECT_EQ(eXml->getStNr(), "KEY");
  eXml->setOrdNrArt("S");
  EXPECT_EQ(eXml->getStNr(), "9181");
}

// "A field" means one occurrence: /A[2]/X may have its own number beside /A/X. A second number for
// the same occurrence throws, and the first one stays.
TEST(TAVErklDaten, AFieldHasOnePrivateKennnummer) {
  TAVEErklDaten block;
  block.addPrivateKennnummer(identifierOf("/A/X"), "first");
  block.addPrivateKennnummer(identifierOf("/A[2]/X"), "other");
  EXPECT_THAT(
      [&] { block.addPrivateKennnummer(identifierOf("/A/X"), "second"); },
      ThrowsMessage<PrivateKennnummerFehler>("Unter /A/X ist bereits eine private Kennnummer hinterlegt worden"));
  EXPECT_EQ(block.getPrivateKennnummer(identifierOf("/A/X")), "first");
}

// Reading /Haupt/Posten gives "x" although the block has no such value, yet iteration lists just
// what the block holds. Setters throw, so the block cannot be changed through its wrapper.
TEST(TAVErklDatenWrapper, ShowsTheBlockWithItsContainersFilled) {
  const auto block = makeBlock({{"/Haupt/Text", "abc"}});
  block->setEmpfaenger("9181");
  block->addPrivateKennnummer(identifierOf("/Haupt/Text"), "mine");
  TAVErklDatenWrapper wrapper(*block, rules::test::testRuleSet());

  EXPECT_EQ(wertOf(wrapper, "/Haupt/Posten"), "x");
  EXPECT_EQ(wertOf(wrapper, "/Haupt/Text"), "abc");
  EXPECT_EQ(werteOf(wrapper), werteOf(*block));
  EXPECT_EQ(wrapper.getEmpfaenger(), "9181");
  EXPECT_EQ(wrapper.getPrivateKennnummer(identifierOf("/Haupt/Text")), "mine");
  EXPECT_THROW(wrapper.setStNr("1"), std::runtime_error);
}

// The text "secret" is in the block to prove that the dump names the filled field and its indices
// without its value.
TEST(TAVNutzdatenListe, DumpsWhichFieldsAreFilledButNoValue) {
  TAVNutzdatenListe blocks;
  blocks.add(makeBlock({{"/A[2]/X", "secret"}}));
  // Positions count from 0, so with one block 1 is already out of range, although the dump numbers
  // the blocks from 1.
  EXPECT_THROW(blocks.getNutzdatenblock(1), std::out_of_range);
  {
    // At level note just the summary is written; the details per block need the lower level that
    // the second capture allows.
    CapturedLog log(LogLevel::note);
    blocks.dump();
    EXPECT_THAT(log.lines, ElementsAre("2: TAVNutzdatenListe  Nutzdatenliste mit 1 Nutzdatensaetzen"));
  }
  CapturedLog log;
  blocks.dump();
  EXPECT_THAT(log.lines,
              ElementsAre(testing::_, "1: TAVNutzdatenListe  - 1. Nutzdatensatz:",
                          "2: TAVEErklDaten  Nutzdaten eines eXML-Erklaerungssteuerfalls inklusive Vorsatzdaten",
                          "1: TAVDaten  Nutzdaten mit 1 Feldern.",
                          "1: TAVDaten  /A/X (2, 1), Usb: -2, Index Lieferung: DEFAULT"));
}

}  // namespace
}  // namespace norv::tav2
