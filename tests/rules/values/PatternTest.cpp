/*
 * Checks regular expressions against whole UTF-8 texts, the groups they capture and the cache of
 * compiled patterns. A Matcher ties one Pattern to one subject, and its groups stay empty until
 * matches() has succeeded.
 */
#include <gmock/gmock.h>

#include "rules/values/Pattern.h"

namespace sivrelrules_54_0 {
namespace {

TEST(Pattern, MatchesOnlyWholeUtf8Texts) {
  const struct {
    std::string_view pattern, subject;
    bool matches;
  } cases[] = {
      {"[0-9]{4}", "2024", true},   {"[0-9]{4}", "20245", false},
      {"[0-9]{4}", "a2024", false}, {"[0-9]{4}", "2024\n", false},
      {"a|ab", "ab", true},         {".", "ä", true},
      {".*", "\xC3\x28", false},    {"a*", {}, true},
      {"a", {"a\0b", 3}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(Pattern(c.pattern).matches(c.subject), c.matches) << c.pattern << c.subject;
}

TEST(Pattern, ACopyOutlivesItsOriginal) {
  Pattern copy("x");
  {
    // Destroyed at the end of the block, so the copy must not depend on it.
    const Pattern original("y+");
    copy = original;
  }
  EXPECT_TRUE(copy.matches("yy"));
}

TEST(Matcher, GivesTheCapturedGroupsAndOtherwiseNothing) {
  const Pattern pattern("(a+)-(?:(b)|(c))");
  Matcher match(pattern, "aa-c");
  EXPECT_EQ(match.group(1), "");
  ASSERT_TRUE(match.matches());
  std::vector<std::string_view> groups;
  // groupCount() includes the whole match, making 4 here, so the last turn asks for a group that
  // does not exist.
  for (std::size_t n = 0; n <= match.groupCount(); ++n) groups.push_back(match.group(n));
  EXPECT_THAT(groups, testing::ElementsAre("aa-c", "aa", "", "c", ""));

  Matcher mismatch(pattern, "aa-d");
  EXPECT_FALSE(mismatch.matches());
  EXPECT_EQ(mismatch.group(1), "");
}

TEST(PatternCache, KeepsWhatCompilesAndRefusesTheRestEveryTime) {
  EXPECT_EQ(&getCachedPattern("[A-Z]+"), &getCachedPattern(std::string("[A-Z]+")));
  // The second attempt shows that a failed compilation leaves no entry behind.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_THAT([] { getCachedPattern("("); }, testing::ThrowsMessage<std::runtime_error>("Pattern ( nicht valide"));
  }
}

}  // namespace
}  // namespace sivrelrules_54_0
