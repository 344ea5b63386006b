/*
 * Checks searching with a Regex through a RegexMatcher, which holds one subject and the state of
 * its last match. find starts over, findNext goes on behind the last match, and prefix, suffix and
 * group describe it.
 */
#include <gmock/gmock.h>

#include "util/Regex.h"

namespace norv::util {
namespace {

std::vector<std::string> prefixesAndMatches(const std::string& pattern, std::string_view subject) {
  const Regex regex(pattern, true);
  RegexMatcher matcher(regex, subject);
  std::vector<std::string> found;
  // The bound stops the loop should empty matches fail to advance.
  while (found.size() <= subject.size() && matcher.findNext())
    found.push_back(matcher.prefix() + '|' + matcher.group(0));
  return found;
}

TEST(Regex, FindsMatchAfterMatch) {
  EXPECT_THAT(prefixesAndMatches(R"(\$.)", "a$äbc$xd"), testing::ElementsAre("a|$ä", "bc|$x"));
  // After the empty match before ä the search must step over both bytes of the letter.
  EXPECT_THAT(prefixesAndMatches("x*", "äx"), testing::ElementsAre("|", "ä|x", "|"));
  // One broken byte prevents a match even for the x before it.
  EXPECT_THAT(prefixesAndMatches("x", "x\xFF"), testing::IsEmpty());
}

TEST(Regex, GroupsAreThoseOfTheLastMatch) {
  const Regex regex("(a)?(b)(c)?", false);
  RegexMatcher matcher(regex, "xbay");
  EXPECT_EQ(matcher.group(0), "");
  ASSERT_TRUE(matcher.find());
  EXPECT_FALSE(matcher.findNext());
  EXPECT_EQ(matcher.group(2), "b");
  // Groups 1 and 3 took no part in the match, and group 4 does not exist.
  for (const int absent : {1, 3, 4}) EXPECT_EQ(matcher.group(absent), "");
  EXPECT_EQ(matcher.prefix(), "x");
  EXPECT_EQ(matcher.suffix(), "ay");
  EXPECT_TRUE(matcher.find());
}

TEST(Regex, MatchesOnlyTheWholeSubject) {
  const Regex regex("a+", false);
  EXPECT_TRUE(RegexMatcher(regex, "aa").matches());
  for (const char* subject : {"ab", "ba", ""}) EXPECT_FALSE(RegexMatcher(regex, subject).matches());
}

TEST(Regex, RefusesABadPattern) {
  EXPECT_THAT([] { Regex("(a", true); },
              testing::ThrowsMessage<std::runtime_error>(testing::StrEq("Pattern (a nicht valide")));
}

TEST(Regex, TellsItsUnicodeVersion) {
  EXPECT_TRUE(RegexMatcher(Regex(R"(\d+\.\d+\.\d+)", false), getUnicodeVersion()).matches());
}

}  // namespace
}  // namespace norv::util
