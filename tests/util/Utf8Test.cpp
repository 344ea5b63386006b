/*
 * Checks stepping, searching, cutting, filtering and converting UTF-8 texts. Positions are byte
 * offsets, while counts and widths are in characters. Decoding ends at three bytes, so 😀 gives
 * 0xFFFF and an advance of one byte, but cutting and the UTF-16 conversions take it as one
 * character.
 */
#include <gtest/gtest.h>

#include "util/Utf8.h"

namespace norv::util {
namespace {

constexpr std::size_t kNone = std::string::npos;

TEST(Utf8, DecodesUpToThreeBytes) {
  const struct {
    const char* text;
    CodeValue code;
    std::size_t next;
    bool valid;
    // Where isValidUtf8 leaves the position: at the last byte of a valid text, such as the x at 3
    // in "€x", or at the byte where checking ended, such as the x behind 0xC3.
    std::size_t lastLookedAt;
  } cases[] = {
      {"ä", 0xE4, 2, true, 1},         {"€x", 0x20AC, 3, true, 3},       {"\xC0\xA0", 0x20, 2, true, 1},
      {"😀", 0xFFFF, 1, false, 0},      {"\x80x", 0xFFFF, 1, false, 0},   {"\xE2\x82", 0xFFFF, 1, false, 1},
      {"\xC3xy", 0xFFFF, 1, false, 1}, {"", 0xFFFF, kNone, true, kNone},
  };
  for (const auto& [text, code, next, valid, lastLookedAt] : cases) {
    SCOPED_TRACE(text);
    std::size_t position = 0;
    EXPECT_EQ(decodeUtf8Next(position, text), code);
    EXPECT_EQ(position, next);
    EXPECT_EQ(isValidUtf8(text, &position), valid);
    EXPECT_EQ(position, lastLookedAt);
  }
}

TEST(Utf8, StepsAndCountsByCharacters) {
  // x, ä and € take one, two and three bytes, and 6 is the end of the text.
  const std::size_t starts[] = {0, 1, 3, 6};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(nextCharPos(starts[i], "xä€"), starts[i + 1]);
    EXPECT_EQ(prevCharPos(starts[i + 1], "xä€"), starts[i]);
  }
  EXPECT_EQ(nextCharPos(6, "xä€"), kNone);
  EXPECT_EQ(prevCharPos(0, "xä€"), kNone);
  // kNone as the start means the end of the text, so the last character is found.
  EXPECT_EQ(prevCharPos(kNone, "xä€"), 3u);
  // With a broken byte the result is the size in bytes, not 2.
  EXPECT_EQ(utf8Length("ä\xFF"), 3u);
  EXPECT_EQ(padLeft("ä", 3, u'€'), "€€ä");
  EXPECT_EQ(padRight("ä€", 3, '.'), "ä€.");
  EXPECT_EQ(padLeft("1234", 3, '0'), "1234");
  // The limit counts characters: x is the third one, though it stands at byte 5.
  EXPECT_EQ(findInLeft("ä€x", "x", 3), 5u);
  EXPECT_EQ(findInLeft("ä€x", "x", 2), kNone);
}

TEST(Utf8, CuttingLosesAndBreaksNothing) {
  const struct {
    std::string left, right;
    // A count beyond the length takes the whole text, and broken bytes count one each.
    std::size_t leftCount, rightCount;
  } cases[] = {{"ä€", "x", 2, 1},           {"ab", "ab", 2, 2}, {"a😀", "😀b", 2, 2},
               {"ä", "\x80\xF0\x9F", 1, 3}, {"äb", "", 5, 0},   {"", "äb", 0, 5}};
  for (const auto& [left, right, leftCount, rightCount] : cases) {
    std::string text = left + right;
    EXPECT_EQ(utf8SkipLeft(text, leftCount), right);
    EXPECT_EQ(utf8DropRight(text, rightCount), left);
    EXPECT_EQ(takeLeft(text, leftCount), left);
    EXPECT_EQ(text, right);
    // takeLeft has removed its part from the text, so it is put together again.
    text = left + right;
    EXPECT_EQ(takeRight(text, rightCount), right);
    EXPECT_EQ(text, left);
  }
}

TEST(Utf8, FindsCharactersOfASet) {
  const struct {
    const char *text, *set;
    // start is the lower bound for the backward searches too: from 8 on, only the last ä remains
    // in the first text, so lastNotOf finds nothing although € stands at 5.
    std::size_t start, firstOf, firstNotOf, lastOf, lastNotOf;
  } cases[] = {
      {"äxä€ä", "ä", 0, 0, 2, 8, 5},
      {"äxä€ä", "ä", 8, 8, kNone, 8, kNone},
      {":a", ":", 0, 0, 1, 0, 1},
      {"a😀", "a", 0, 0, 1, 0, 1},
      {"\xA4", "ä", 0, kNone, 0, kNone, 0},
      {"aä", "", 0, kNone, 0, 0, 1},
      {"ab", "a", 2, kNone, kNone, kNone, kNone},
      {"ab", "a\xC3", 0, kNone, kNone, kNone, kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " in " << c.set << " from " << c.start);
    EXPECT_EQ(utf8FindFirstOf(c.text, c.set, c.start), c.firstOf);
    EXPECT_EQ(utf8FindFirstNotOf(c.text, c.set, c.start), c.firstNotOf);
    EXPECT_EQ(utf8FindLastOf(c.text, c.set, c.start), c.lastOf);
    EXPECT_EQ(utf8FindLastNotOf(c.text, c.set, c.start), c.lastNotOf);
  }
}

TEST(Utf8, Filters) {
  constexpr std::string_view text = "Maß-é 2€😀4ü";
  EXPECT_EQ(removeChars(text, "€ -"), "Maßé2😀4ü");
  EXPECT_EQ(removeCodePoint(text, u'€'), "Maß-é 2😀4ü");
  EXPECT_EQ(keepAsciiAlnum(text), "Ma24");
  // ß and ü pass, but é does not.
  EXPECT_EQ(keepAsciiAlnumAndUmlauts(text), "Maß24ü");
  EXPECT_EQ(digitsOnly(text), "24");
  EXPECT_EQ(digitSum(text), 6);
}

TEST(Utf8, ConvertsOnlyWellFormedTextsToAndFromUtf16) {
  EXPECT_EQ(utf8ToUtf16("aä€😀\U0010FFFF"), u"aä€😀\U0010FFFF");
  EXPECT_EQ(utf16ToUtf8(u"aä€😀\U0010FFFF"), "aä€😀\U0010FFFF");
  // In order: a lone continuation byte, a cut-off sequence, an overlong form, the surrogate U+D800
  // and a value above U+10FFFF.
  for (const char* text : {"\x80", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"})
    EXPECT_FALSE(utf8ToUtf16(text));
  // A surrogate without its partner has no UTF-8 form.
  for (const char16_t* text : {u"\xD83D", u"\xD83Dx", u"\xDE00"}) EXPECT_FALSE(utf16ToUtf8(text));
}

}  // namespace
}  // namespace norv::util
