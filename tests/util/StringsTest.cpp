/*
 * Checks the text helpers, from joining and trimming to splitting, encoding and formatting.
 * Character sets are given as UTF-8 texts and work by whole characters, so many cases use letters
 * that share bytes. Several functions shorten the text they are given, and the tests follow what
 * remains.
 */
#include <cstdint>

#include <gmock/gmock.h>

#include "util/Concat.h"
#include "util/Strings.h"

namespace norv::util {
namespace {

using testing::ElementsAre;

TEST(Concat, TellsCharactersFromNumbers) {
  // An uint8_t is written as the number 65, not as the letter A, while a char stays a character.
  EXPECT_EQ(concat("a", std::string("b"), 'c', std::uint8_t{65}, ' ', INT64_MIN, ' ', UINT64_MAX),
            "abc65 -9223372036854775808 18446744073709551615");
}

TEST(Strings, TrimmingKeepsEverythingThatIsNotInTheSet) {
  const std::pair<std::string, const char*> cases[] = {
      {" \t\r\na b\r\n", "a b"}, {" \t", ""},         {"", ""}, {" ä ", "ä"}, {"a😀 ", "a😀"},
      {"😀 a ", "😀 a"},           {"a\xC3 ", "a\xC3"},
  };
  // A copy, because trimInPlace changes the text.
  for (auto [text, trimmed] : cases) {
    EXPECT_EQ(trim(text), trimmed);
    trimInPlace(text);
    EXPECT_EQ(text, trimmed);
  }
  EXPECT_EQ(trimRight("x¤ää", "ä"), "x¤");  // both letters end in the same byte
  EXPECT_EQ(trimRight("x ", ""), "x ");
}

TEST(Strings, CuttingGivesTheWholeTextWithoutThePart) {
  const struct {
    std::string (*cut)(std::string_view, std::string_view);
    const char* result;
  } cases[] = {
      {substringBefore, "a"}, {substringBeforeLast, "a::b"}, {substringFrom, "::b::c"}, {substringAfterLast, "c"}};
  for (const auto& [cut, result] : cases) {
    EXPECT_EQ(cut("a::b::c", "::"), result);
    // Without the separator all four give the whole text.
    EXPECT_EQ(cut("a:b", "::"), "a:b");
  }
  EXPECT_EQ(substringAfterLast("a.", "."), "");
  EXPECT_EQ(substringAfterLast("a.", ""), "a.");

  std::string before = "a==b==c";
  std::string after;
  // The source is also an output, so it must be read before it is overwritten.
  splitOnce("==", before, before, after);
  EXPECT_THAT((std::vector{before, after}), ElementsAre("a", "b==c"));
  splitOnce("=", "x", before, after);
  EXPECT_THAT((std::vector{before, after}), ElementsAre("x", ""));
}

TEST(Strings, OccurrencesDoNotOverlapButRemovalStartsOver) {
  // Inserted text is not searched again, or this would never end.
  EXPECT_EQ(replaceAll("aba", "a", "aa"), "aabaa");
  EXPECT_EQ(replaceAll("aaa", "aa", "x"), "xa");
  EXPECT_EQ(replaceAll("ab", "", "x"), "ab");
  // Removing the inner "ab" brings the outer a and b together, and that pair goes too: xaabby,
  // xaby, xy.
  EXPECT_EQ(removeAll("xaabby", "ab"), "xy");
  EXPECT_EQ(removeAll("ab", ""), "ab");
  // Counting from the left, the first "aa" uses up two letters and a single a is left at the end.
  EXPECT_FALSE(endsWithOccurrence("aaa", "aa"));
  EXPECT_FALSE(endsWithOccurrence("aa", "aa"));
  EXPECT_TRUE(endsWithOccurrence("baa", "aa"));
}

TEST(Strings, SplitKeepsEmptyFields) {
  EXPECT_THAT(split("a,,b€c,", ",€"), ElementsAre("a", "", "b", "c", ""));
  EXPECT_THAT(split("", ","), ElementsAre(""));
  // A broken byte spoils the whole set, so even the comma no longer splits.
  EXPECT_THAT(split("a,b", ",\xFF"), ElementsAre("a,b"));
}

TEST(Strings, TakingATokenDropsOneCharacter) {
  // Only the separator found is dropped: after "a" the text is "=b€c:d", and after "c:d" it is
  // "=b".
  std::string text = "a€=b€c:d";
  EXPECT_EQ(nextToken(text, "€="), "a");
  EXPECT_EQ(takeLastToken(text, "€;"), "c:d");
  EXPECT_EQ(takeLastToken(text, ":"), "=b");
  EXPECT_EQ(text, "");
  EXPECT_EQ(nextToken(text, "="), "");
}

TEST(Strings, Join) {
  EXPECT_EQ(joinAlternatives({}), "{ leer! }");
  EXPECT_EQ(joinAlternatives({"a"}), "a");
  EXPECT_EQ(joinAlternatives({"a", "b", "c"}), "a, b oder c");
  EXPECT_EQ(joinWithSuffixes({"b", "a"}, ";"), "a;b;");
}

TEST(Strings, CodingsUndoEachOther) {
  EXPECT_EQ(percentEncode("a /ä\n~\x7F%"), "a%20%2F%C3%A4%0A~\x7F%25");
  // One hex digit is enough: %9z gives a tab and uses up the z, and %A a newline.
  EXPECT_EQ(percentDecode("%2f%9z%A"), "/\t\n");
  EXPECT_THROW(percentDecode("%zz"), std::invalid_argument);
  EXPECT_THROW(percentDecode("a%"), std::invalid_argument);

  std::string bytes;
  for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
  EXPECT_EQ(percentDecode(percentEncode(bytes)), bytes);
  // Each byte becomes two characters.
  EXPECT_EQ(scrambleText(bytes).size(), 512u);
  EXPECT_EQ(unscrambleText(scrambleText(bytes)), bytes);
}

TEST(Strings, FormatsTheWholeTextWhateverTheHint) {
  // The text has 6 characters, so the hints lie below, at and above its length.
  for (const std::size_t hint : {0, 5, 6, 7, 100}) EXPECT_EQ(formatString(hint, "%s-%03d", "ab", 7), "ab-007");
}

TEST(Strings, KnowByteOrderMarks) {
  for (const char* text : {"\xEF\xBB\xBF<", "\xFF\xFE", "\x2B\x2F\x76\x39"}) EXPECT_TRUE(startsWithByteOrderMark(text));
  // The UTF-7 mark is "+/v" followed by 8, 9, + or /, so a 7 does not complete it.
  for (const char* text : {"\xEF\xBB", "+/v7", ""}) EXPECT_FALSE(startsWithByteOrderMark(text));
  EXPECT_FALSE(startsWithByteOrderMark(nullptr));
}

}  // namespace
}  // namespace norv::util
