/*
 * A text passes when its UTF-8 is well formed and its code points lie in the ranges or form
 * complete sequences of the tree. The ranges are a flat list of inclusive bounds, read in pairs.
 * They hold even when the flag is set; without ranges and sequences, the flag decides between
 * accepting everything and accepting just the basic plane.
 */
#include <gtest/gtest.h>

#include "rules/formats/LegalCharTester.h"

namespace sivrelrules_54_0 {
namespace {

constexpr std::uint32_t kRanges[] = {0x0A, 0x0A, 0x20, 0x7E, 0xA1, 0xA3};
const SequenzKnoten kNoSequences;

TEST(LegalCharTester, AllowsTheRangesWithTheirEnds) {
  const LegalCharTester tester(kRanges, kNoSequences, /*deaktiviert=*/true);
  for (const char* text : {"", "\n", " ~", "¡¢£", "a£\nb"}) EXPECT_TRUE(tester.test(text)) << text;
  for (const char* text : {"\t", "\n\v", "a\x1F", "a\x7F", "\u00A0", "£¤", "€", "\xC0\xAF", "\xC2\x21", "a\xC2"}) {
    EXPECT_FALSE(tester.test(text)) << text;
  }
  // The explicit length keeps the NUL in the text. Without it the literal would count as the empty
  // text, which is allowed.
  EXPECT_FALSE(tester.test({"\0", 1}));
}

TEST(LegalCharTester, WithoutRulesAllowsTheBasicPlaneOrEverything) {
  const LegalCharTester tester({}, kNoSequences, false);
  EXPECT_TRUE(tester.test("\t€\uFFFF"));
  EXPECT_FALSE(tester.test("\U00010000"));
  EXPECT_FALSE(tester.test("\xED\xA0\x80"));
  EXPECT_TRUE(LegalCharTester({}, kNoSequences, true).test("\U00010000\xFF"));
}

TEST(LegalCharTester, AllowsSequencesOnlyWholeAndByTheLongestPath) {
  SequenzKnoten root{.sequenzEnde = true};
  SequenzKnoten& pair = root.kinder[U'α'].kinder[U'β'];
  pair.sequenzEnde = true;
  pair.kinder['c'].kinder['d'].sequenzEnde = true;

  const LegalCharTester tester(kRanges, root, false);
  for (const char* text : {"αβ", "xαβαβy", "αβcd"}) EXPECT_TRUE(tester.test(text)) << text;
  // "αβc" fails although 'c' lies in a range: after "αβ" it leads on to a node that still needs
  // 'd', and the tester does not go back to the shorter sequence.
  for (const char* text : {"α", "β", "αβc", "αβ\xFF"}) EXPECT_FALSE(tester.test(text)) << text;
  EXPECT_FALSE(LegalCharTester({}, root, false).test("x"));
}

}  // namespace
}  // namespace sivrelrules_54_0
