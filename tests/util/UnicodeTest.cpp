/*
 * Checks the character table, the case mapping and the tests for permitted text. Two sets matter:
 * a small one of 186 characters and a wider one of 761, in which some letters may also carry
 * combining marks. The size test runs through the code values one by one, so an entry added or
 * lost changes a count.
 */
#include <gtest/gtest.h>

#include "util/CharacterSequences.h"
#include "util/Strings.h"
#include "util/Unicode.h"

namespace norv::util {
namespace {

using namespace std::string_view_literals;

std::string utf8(char32_t code) {
  std::string text;
  appendUtf8(text, code);
  return text;
}

/// The accepted texts that one or more combining marks make of the start.
int countSequences(const std::string& start, int maxMarks) {
  int count = 0;
  for (CodeValue mark = 0x0300; maxMarks > 0 && mark < 0x0370; ++mark) {
    const std::string text = start + utf8(mark);
    // 0 means accepted. Further marks are tried only behind an accepted text, so a sequence whose
    // shorter form is refused would not be counted.
    if (scanCharacterSequences(text) == 0) count += 1 + countSequences(text, maxMarks - 1);
  }
  return count;
}

TEST(CharacterProperties, DescribeACharacter) {
  // ISO 8859-15 has € at 0xA4, where ISO 8859-1 has ¤. So € gets that code and ¤ gets 0, which
  // stands for none.
  const struct {
    CodeValue code;
    int characterClass, category, iso;
    bool permitted;
    CodeValue partner;
    const char* decomposition;
  } cases[] = {
      {'A', 5, 6, 0x41, true, 'a', ""},       {'\t', 0, 1, 0x09, false, 0, ""},
      {u'€', 8, 13, 0xA4, true, 0, ""},       {u'¤', 8, 13, 0, false, 0, ""},
      {u'©', 8, 0, 0xA9, false, 0, ""},       {u'Ÿ', 5, 6, 0xBE, true, u'ÿ', "Y\u0308"},
      {0x01F0, 5, 7, 0, false, 0, "j\u030C"}, {0x030C, 20, 21, 0, false, 0, ""},
      {0x2265, 8, 10, 0, false, 0, ""},       {0x00AD, 22, 22, 0, false, 0, ""},
      {0x2266, 22, 22, 0, false, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(utf8(c.code));
    const CharacterProperties& found = characterProperties(c.code);
    EXPECT_EQ(static_cast<int>(found.characterClass), c.characterClass);
    EXPECT_EQ(static_cast<int>(found.category), c.category);
    EXPECT_EQ(found.iso885915Code, c.iso);
    EXPECT_EQ(found.permitted, c.permitted);
    EXPECT_EQ(found.casePartner, c.partner);
    EXPECT_STREQ(found.decomposition.data(), c.decomposition);
  }
}

TEST(CharacterSets, HaveTheirKnownSizes) {
  int known = 0, permitted = 0, accepted = 0, sequences = 0;
  for (CodeValue code = 1; code < kNoCharacter; ++code) {
    // A code without an entry still yields a reference, so only an entry that carries the code
    // itself counts.
    known += characterProperties(code).code == code;
    permitted += checkAllowedCharacters(utf8(code), true);
    if (!checkAllowedCharacters(utf8(code), false)) continue;
    ++accepted;
    sequences += countSequences(utf8(code), 3);
  }
  EXPECT_EQ(known, 781);
  EXPECT_EQ(permitted, 186);
  EXPECT_EQ(accepted, 761);
  EXPECT_EQ(sequences, 142);
}

TEST(CaseMapping, ChangesOnlyLettersWithAPartner) {
  const std::pair<const char*, const char*> pairs[] = {
      {"MÜLLER-ŸŽ 1", "müller-ÿž 1"}, {"J\u030C", "\u01F0"},  {"J\u0301", "j\u0301"},
      {"ßµΩωЖжĈĉ", "ßµΩωЖжĈĉ"},       {"A😀\xFFZ", "a😀\xFFz"},
  };
  // Each pair must hold in both directions, also where the length changes: J with a separate caron
  // and the single letter U+01F0.
  for (const auto& [upper, lower] : pairs) {
    EXPECT_EQ(toLowerCase(upper), lower);
    EXPECT_EQ(toUpperCase(lower), upper);
  }
  // These work in one direction only, as ß and U+01F0 do not lead back to them.
  EXPECT_EQ(toLowerCase("\u1E9Ej\u030C"), "ß\u01F0");
  EXPECT_EQ(compareIgnoreCase("ÄB", "äb"), 0);
  // By bytes "a" (0x61) would come after "B" (0x42).
  EXPECT_LT(compareIgnoreCase("a", "B"), 0);
}

TEST(PermittedCharacters, ReportWhereTheFirstOtherStands) {
  std::size_t position = 0;
  EXPECT_TRUE(checkAllowedCharacters("ä€", true, &position));
  EXPECT_EQ(position, std::string::npos);
  EXPECT_FALSE(checkAllowedCharacters("ä©\t", true, &position));
  // The offset where © starts, behind the two bytes of ä.
  EXPECT_EQ(position, 2u);
  // This function gives the offset behind the character: the tab at 1 yields 2. With true the tab
  // passes, and the no-break space in bytes 2 and 3 yields 4.
  EXPECT_EQ(findFirstNotPermitted("a\t\u00A0", false), 2u);
  EXPECT_EQ(findFirstNotPermitted("a\t\u00A0", true), 4u);
  EXPECT_EQ(findFirstNotPermitted("a\r\n", true), std::string::npos);
}

TEST(CharacterSequences, StopAtTheFirstImpossibleByte) {
  const std::pair<std::string_view, std::size_t> cases[] = {
      {"", 0},
      {"A\0"sv, 0},
      {"A\0\0"sv, 2},
      {"ä€\t\u0259\u00A0©", 0},
      {"J\u030CJÇ\u0306\u1E32\u0304", 0},
      {"J\u0303", 3},
      {"B\u0301", 2},
      {"\u0301", 1},
      {"😀", 1},
      {"ab\xC3", 3},
      {"A\xCC", 2},
      {"L\u0325\u0304r\u0325x", 0},
      {"L\u0304\u0325", 3},
      {"L\u0302\u0304", 4},
  };
  for (const auto& [text, position] : cases) EXPECT_EQ(scanCharacterSequences(text), position) << text;
}

}  // namespace
}  // namespace norv::util
