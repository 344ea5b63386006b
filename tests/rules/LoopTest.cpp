/*
 * Checks the loops that produce iteration states and field occurrences: their order, their bounds,
 * and the ways to leave combinations out. A loop is set up and narrowed first, and a separate
 * position then walks it.
 */
#include <gmock/gmock.h>

#include "rules/FieldLoop.h"
#include "tests/rules/References.h"
#include "tests/support/RuleRun.h"

namespace sivrelrules_54_0::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Id = RtInternalIdentifier;

// Writes each state as its semantic key followed by the indices, without the first level.
std::vector<std::string> walk(const RepetitionLoop& loop) {
  std::vector<std::string> states;
  for (auto position = loop.begin(); position.hasNext();) {
    const IterationState state = position.next();
    std::string& text = states.emplace_back(state.getSemanticKey());
    for (const Index index : subRange(state.getIndices(), 1, state.getIndices().size())) text += concat(index);
  }
  return states;
}

TEST(RepetitionLoop, RunsLikeAnOdometer) {
  EXPECT_THAT(walk({{-2, 1, 1}, {-2, 2, 2}}), ElementsAre("11", "12", "21", "22"));
  // Stepping past the largest index must end the loop and not overflow.
  EXPECT_THAT(walk({{-2, INT32_MAX}, {-2, INT32_MAX}}), ElementsAre("2147483647"));
  EXPECT_THAT(walk({{-2, -6, 1}, {-2, -6, 2}, "K"}), ElementsAre("K-61", "K-62"));

  const RepetitionLoop backwards({-2, 3}, {-2, 2});
  EXPECT_THAT(walk(backwards), IsEmpty());
  // The first state is available even if the loop is empty, whereas next() on it throws.
  EXPECT_THAT(backwards.firstState().getIndices(), ElementsAre(-2, 3));
  EXPECT_THROW(backwards.begin().next(), std::runtime_error);
  EXPECT_THAT(RepetitionLoop({-2, -6}, {-2, -6}).firstState().getIndices(), ElementsAre(-2, 1));
}

TEST(RepetitionLoop, SkipsWhatDoesNotExistButNeverAFirstIndex) {
  IndexRegistry registry;
  registry.registerIdentifier({"A", {1, 3}});
  registry.registerIdentifier({"A", {3, 2}});
  // Index 1 is visited on each level even if unregistered, hence 11 and 31. Of the others only
  // registered ones remain, so 2x and 4x are skipped.
  EXPECT_THAT(walk({{-2, 1, 1}, {-2, 4, 4}, &registry}), ElementsAre("11", "13", "31", "32"));
  // Whatever index will do at the registry level, except where that level itself is tested.
  EXPECT_THAT(walk({{-2, 1, 1}, {-2, 4, 4}, &registry, 0}), ElementsAre("11", "12", "13", "31", "32", "33"));
  EXPECT_FALSE(registry.containsAt({}, 0));

  RepetitionLoop hundred({-2, 1, 1}, {-2, 10, 10});
  // A hundred combinations are still walked in full. With the end at 11 there are 110, and the
  // registry is used.
  hundred.useRegistryIfLarge(&registry);
  EXPECT_EQ(walk(hundred).size(), 100);
  hundred.setEnd(2, 11);
  hundred.useRegistryIfLarge(&registry);
  EXPECT_EQ(walk(hundred).size(), 4);
}

TEST(RepetitionLoop, CanBeNarrowed) {
  RepetitionLoop loop({-2, 1, 1}, {-2, 9, 3});
  EXPECT_FALSE(loop.restrictTo({0, 4}));
  // The end is not clipped below the start: 0 leaves index 1, so a second clip changes nothing.
  EXPECT_TRUE(loop.clipEnd(2, 0));
  EXPECT_FALSE(loop.clipEnd(2, 0));
  EXPECT_TRUE(loop.restrictTo({2}));
  EXPECT_THAT(walk(loop), ElementsAre("21"));
  EXPECT_THROW(loop.restrictTo({2, 1, 1}), std::runtime_error);

  struct Odd : CombinationFilter {
    bool accept(const IterationState& state) const override { return state.getLastIndex() % 2 == 1; }
  } const odd;
  RepetitionLoop filtered({-2, 2}, {-2, 5});
  filtered.setFilter(&odd, nullptr);
  EXPECT_THAT(walk(filtered), ElementsAre("3", "5"));
}

TEST(RepetitionLoop, CountsWithoutOverflow) {
  EXPECT_EQ(RepetitionLoop({-2, 1, 1}, {-2, 99, 2}).combinationCount(), 198);
  const RepetitionLoop huge({INT32_MIN, 1, 1}, {INT32_MAX, INT32_MAX, INT32_MAX});
  // The product is capped at the largest index value instead of wrapping.
  EXPECT_EQ(huge.combinationCount(), INT32_MAX);
  EXPECT_TRUE(huge.exceedsLimit());
}

TEST(FieldListLoop, WalksEachOuterRepetitionReferenceByReference) {
  RuleRun()({{"/Haupt/Posten[2]/PostenText", "a"}}, [](RuntimeController& controller) {
    const FieldReference fields[] = {reference("PostenText@-2@1@1-9@1"), reference("TeilBetrag@-2@1@1-9@1-3@1")};
    auto original = std::make_unique<FieldListLoop>(fields, reference("/Haupt/Posten@-2@1@1-9"), IterationState());
    // Counts the repetitions of the container, not the single occurrences.
    EXPECT_EQ(original->combinationCount(), 9);
    // Only Posten[2] is recorded, which leaves repetitions 1 and 2.
    original->restrictToRecorded(*controller.getRunState());
    EXPECT_EQ(original->nextIdentifier(), Id("PostenText", {1, 1, 1}));

    // The copy continues after the identifier already taken and must not depend on the original.
    // Once exhausted, it keeps returning an empty identifier.
    FieldListLoop copy = *original;
    original.reset();
    for (const Id& expected :
         {Id("TeilBetrag", {1, 1, 1, 1}), Id("PostenText", {1, 2, 1}), Id("TeilBetrag", {1, 2, 1, 1}), Id(), Id()}) {
      EXPECT_EQ(copy.nextIdentifier(), expected);
    }
  });
}

}  // namespace
}  // namespace sivrelrules_54_0::test
