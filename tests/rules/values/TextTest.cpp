/*
 * Checks the text helpers: splitting and replacing, reading integers, escaping, counting and
 * cutting UTF-8 by characters, and taking paths apart. The tests share no state and concentrate on
 * edge cases such as malformed bytes and numbers too large for the result.
 */
#include <gmock/gmock.h>

#include "rules/values/Paths.h"
#include "rules/values/Strings.h"
#include "rules/values/Utf8.h"

namespace sivrelrules_54_0::test {
namespace {

using testing::ElementsAre;

TEST(Strings, SplitKeepsEveryEmptyPiece) {
  EXPECT_THAT(split("", ','), ElementsAre(""));
  EXPECT_THAT(split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
  // As no piece is dropped, joining restores the text with only the separator changed.
  EXPECT_EQ(joinWithChar(split(",a,,b,", ','), ';'), ";a;;b;");
}

TEST(Strings, TrimAndReplace) {
  EXPECT_EQ(trim(" \ta b\r\n"), "a b");
  EXPECT_EQ(rtrim("000", "0"), "");
  EXPECT_FALSE(isBlank("\t \t"));
  EXPECT_TRUE(isBlank(" \t\n\t "));
  // The search goes on behind each replacement, so the new a does not join the last one to form
  // another match.
  EXPECT_EQ(replaceAll("aaa", "aa", "a"), "aa");
  EXPECT_EQ(replaceAll("ab", "", "x"), "ab");
  EXPECT_EQ(replaceChars("a-b_c", "-_", "::"), "a::b::c");
  EXPECT_EQ(unquote("x"), "");
  EXPECT_EQ(toUpper("straße"), "STRAßE");
  EXPECT_FALSE(substringEquals("ab", "", 3, 0));
}

// stringToLong stops at the first character that does not fit and holds overflow at the 32-bit
// limits; parseInteger throws on leftovers.
TEST(Strings, ReadIntegers) {
  EXPECT_EQ(stringToLong(" -12x"), -12);
  EXPECT_EQ(stringToLong("x"), 0);
  EXPECT_EQ(stringToLong("99999999999999999999"), 2147483647);
  EXPECT_EQ(stringToLong("-3000000000"), -2147483648);
  EXPECT_THROW(parseInteger("12x"), std::bad_cast);
}

TEST(Strings, EscapeForMessages) { EXPECT_EQ(escape("\n\"'\\\x1F\xFFü", '"'), R"(\n\"'\\\u001F\u007Fü)"); }

// A single malformed sequence makes the count fall back to bytes for the whole text.
TEST(Utf8, CountsCharactersOrElseBytes) {
  const std::pair<std::string_view, int> cases[] = {
      {"", 0},
      {"Datenprüfung", 12},
      {"€\U0001F600", 2},
      {"ü\x80", 3},             // a lone continuation byte
      {"\xC3\x28", 2},          // no continuation byte
      {"\xC0\xAF", 2},          // over-long
      {"\xED\xA0\x80", 3},      // a surrogate
      {"\xF4\x90\x80\x80", 4},  // beyond U+10FFFF
      {"ü\xE2\x82", 4},         // cut off
  };
  for (const auto& [text, count] : cases) EXPECT_EQ(countUtf8CodePoints(text), count) << text;
}

TEST(Utf8, CutsByCharacters) {
  EXPECT_EQ(substrCodePoints("Datenprüfung", 7, 3), "üfu");
  // Adding this length to the start must not wrap round.
  EXPECT_EQ(substrCodePoints("a€\U0001F600", 1, UINT32_MAX), "€\U0001F600");
  // The malformed byte becomes U+FFFD and ends the result, so z is missing.
  EXPECT_EQ(substrCodePoints("a\x80z", 0, 3), "a\uFFFD");
}

TEST(Paths, GiveTheirGroups) {
  EXPECT_EQ(groupPath("/A/B/C", 0), "");
  EXPECT_EQ(groupPath("/A/B/C", 2), "/A/B");
  EXPECT_EQ(groupPath("/A", 1), "/A");
  EXPECT_EQ(sectionName("/USt2A/Allg"), "USt2A");
  EXPECT_EQ(sectionName("/FV"), "FV");
}

}  // namespace
}  // namespace sivrelrules_54_0::test
