/*
 * Checks random integers and texts by drawing so often that each possible value should turn up.
 */
#include <gmock/gmock.h>

#include "util/Random.h"

namespace norv::util {
namespace {

// Has neither the digit 0 nor the letter O, which leaves 34 characters.
constexpr std::string_view kAlphabet = "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ";

std::set<std::string> eachOf(std::string_view characters) {
  std::set<std::string> words;
  for (const char character : characters) words.emplace(1, character);
  return words;
}

TEST(Random, IntervalsExcludeTheirEnd) {
  Random random;
  std::set<int> drawn;
  for (int i = 0; i < 500; ++i) drawn.insert(random.randomInt(-1, 2));
  EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
  EXPECT_THROW(random.randomInt(5, 5), std::range_error);
}

TEST(Random, TextsUseTheWholeAlphabetAndAvoidTheWords) {
  Random random;
  EXPECT_EQ(eachOf(random.randomString(5000)), eachOf(kAlphabet));

  // Only "1" and "2" are left, and removing another character may bring them together.
  std::set<std::string> words = eachOf(kAlphabet.substr(2));
  words.insert("12");
  // Without "12" no 1 may stand before a 2, so these four are left of the eight texts.
  for (int i = 0; i < 50; ++i) EXPECT_THAT(random.randomString(3, words), testing::AnyOf("111", "211", "221", "222"));
}

TEST(Random, AnImpossibleTextEnds) {
  EXPECT_EQ(Random().randomString(0), "");
  // With each character forbidden no text exists, so the search has to give up.
  EXPECT_THROW(Random().randomString(1, eachOf(kAlphabet)), std::runtime_error);
}

}  // namespace
}  // namespace norv::util
