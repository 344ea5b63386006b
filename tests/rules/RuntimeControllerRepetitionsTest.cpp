/*
 * Looks at repeated parts of the data as a whole: whether a section exists, whether indices leave
 * a gap, and whether rows repeat. The answers draw on the values given to the run, on an
 * IterationState that fixes the current row and, for sub-areas, on a registry that the tests fill
 * themselves. Gaps come out as Unknown, not True, and a faulty value counts neither as data nor as
 * a gap.
 */
#include <gmock/gmock.h>

#include "rules/RepetitionNotUniqueErrorCache.h"
#include "tests/rules/ControllerRun.h"

namespace sivrelrules_54_0::test {
namespace {

using enum ThreeValued;

TEST(Sections, ExistWhereTheyHaveData) {
  const ControllerRun run({{"AnlageBetrag@1@1@1", "1"},
                           {"AnlageBetrag@1@2@1", "1"},
                           {"AnlageBetrag@2@2@1", "1"},
                           {"AnlageBetrag@3@1@1", kFaulty}});
  // The first number of each key is the root index, the second the section's own: index 2 under
  // root 2 exists, index 1 does not. Root 3 holds just a faulty value, so its section neither
  // exists nor counts as missing.
  const struct {
    const char* section;
    Index index, rootIndex;
    ThreeValued exists, missing;
  } cases[] = {
      {"Anlage", kAnyIndex, kAnyIndex, True, False},
      {"Anlage", kAnyIndex, 2, True, False},
      {"Anlage", kAnyIndex, 4, False, Unknown},
      {"Anlage", 2, kAnyIndex, True, False},
      {"Anlage", 3, kAnyIndex, False, Unknown},
      {"Anlage", 2, 2, True, False},
      {"Anlage", 1, 2, False, Unknown},
      {"Anlage", 1, 3, False, False},
      {"Haupt", kAnyIndex, kAnyIndex, False, Unknown},
      {"Haupt", 1, kNoRootIndex, False, Unknown},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(concat(c.section, " ", c.index, " ", c.rootIndex));
    EXPECT_EQ(run.containerExists(c.section, c.index, c.rootIndex), c.exists);
    EXPECT_EQ(run.containerMissing(c.section, c.index, c.rootIndex), c.missing);
  }
  EXPECT_EQ(run.getMaxIndex(0), 2);
  EXPECT_EQ(run.getMaxIndex(5), 1);
  EXPECT_EQ(run.getTopLevelMaxIndex(), 2);
  EXPECT_EQ(show(run.getRepetitionCount("Anlage", 1)), "2 G");
  // Root 1 has indices 1 and 2. Root 2 has 2 without 1, which is a gap. Root 3, with only a faulty
  // value, reports none.
  EXPECT_EQ(run.containerIndexGap("Anlage", 1), False);
  EXPECT_EQ(run.containerIndexGap("Anlage", 2), Unknown);
  EXPECT_EQ(run.containerIndexGap("Anlage", 3), False);
}

TEST(Sections, CanBeSelectedByTheirKey) {
  static constexpr ContainerTabelle kContainer[] = {{.pfad = "/Kind", .maxOccurs = 3, .indexFelder = "Name"}};
  static constexpr FeldTabelle kFelder[] = {
      {.uniqueName = "Name", .pfad = "/Kind/Name", .format = &kTextFormat, .indexField = true}};
  const TestRuleSet ruleSet(kContainer, kFelder);
  const ControllerRun run({{"Name[2]", "Eva"}}, *ruleSet.getMetaDataValidierung());
  // @-6 looks the section up by the running key of the iteration state, so Max finds nothing. @-4
  // brings its own key, a literal or the value of another field, and the running Max does not
  // matter.
  const struct {
    Index index;
    const char *container, *runningKey;
    ThreeValued exists;
  } cases[] = {
      {kRunningSemanticIndex, "/Kind@-2@-6", "Eva", True},
      {kRunningSemanticIndex, "/Kind@-2@-6", "Max", False},
      {kSemanticIndex, "/Kind@-2@-4#\"Eva\"", "Max", True},
      {kSemanticIndex, "/Kind@-2@-4#Name@-2@2@1", "Max", True},
  };
  for (const auto& c : cases) {
    const IterationState state({kNoRootIndex, 1}, c.runningKey);
    EXPECT_EQ(run.containerExistsAt("Kind", c.index, kNoRootIndex, state, reference(c.container)), c.exists)
        << c.container;
  }
}

TEST(SubAreas, HaveAGapIfTheirOwnNumbersDo) {
  // Positions 1 and 2 follow each other in both rounds; what makes the gap is the numbers the
  // areas carry, 1 and 3.
  for (const auto& [second, gap] : {std::pair("2", False), std::pair("3", Unknown)}) {
    ControllerRun run({{"Bereich@1@1@1", "1"}, {"Bereich@2@1@1", second}});
    run.data.getUsbRegistry().registerOccurrence(id("Bereich@1@1@1"), "1");
    run.data.getUsbRegistry().registerOccurrence(id("Bereich@2@1@1"), second);
    EXPECT_EQ(run.outerIndexGap("Anlage"), gap);
    EXPECT_EQ(run.outerIndexGap("Haupt"), False);
    EXPECT_EQ(show(run.getRecordedTopLevelCount()), "2 G");
  }
}

TEST(SubAreas, ARuleIsSkippedIfTwoShareANumber) {
  ControllerRun run({});
  run.data.getUsbRegistry().registerOccurrence(id("Bereich@1@1@1"), "4");
  EXPECT_TRUE(run.checkUsbIndexFields());
  run.data.getUsbRegistry().registerOccurrence(id("Bereich@2@1@1"), "4");
  EXPECT_FALSE(run.checkUsbIndexFields());
  // The single entry also shows that the first, passing check recorded no reason.
  EXPECT_THAT(run.skipReasons, testing::ElementsAre("Regel wird nicht ausgewertet, da nicht alle USB Index Felder "
                                                    "korrekt angegeben sind."));
}

TEST(Rows, MustNotFollowAnEmptyOne) {
  const ControllerRun run({{"PostenText[1]", "a"},
                           {"PostenBetrag[2]", "1"},
                           {"PostenText[4]", "a"},
                           {"PostenBetrag[6]", kFaulty},
                           {"PostenText[7]", "a"}});
  const auto fields = references("PostenText[e] PostenBetrag[e]");
  // Rows 3, 5, 8 and 9 have no value. Row 4 is filled behind an empty row; row 7 is not reported,
  // because row 6 is faulty and not empty.
  for (Index row = 1; row <= 9; ++row) {
    EXPECT_EQ(run.zeilenNichtAufsteigend(IterationState({kNoRootIndex, 1, row}), fields), row == 4 ? Unknown : False);
  }
  // Without a third entry in the state, [e] has no row to stand for.
  EXPECT_THROW(run.zeilenNichtAufsteigend(IterationState({kNoRootIndex, 1}), fields), std::runtime_error);

  // PostenText[1] and PostenBetrag[2] together fill rows 1 and 2 without a gap, which gives
  // Unknown. PostenText[1] and [4] leave a gap, and PostenBetrag[6] is faulty, so those lists give
  // False.
  const std::pair<const char*, ThreeValued> contiguous[] = {{"PostenText[1-3] PostenBetrag[1-3]", Unknown},
                                                            {"PostenText[1-4]", False},
                                                            {"PostenText[1-3] PostenBetrag[1-9]", False},
                                                            {"PostenDatum[1-9]", False}};
  for (const auto& [text, expected] : contiguous)
    EXPECT_EQ(run.indicesContiguous({}, references(text)), expected) << text;
}

TEST(Rows, BothOfARepeatedPairAreReported) {
  const ControllerRun run({
      {"PostenText[1]", "A"},
      {"PostenBetrag[1]", "5"},  // Repeated by 3.
      {"PostenText[2]", "B"},
      {"PostenBetrag[2]", "5"},  //
      {"PostenText[3]", "A"},
      {"PostenBetrag[3]", "5,00"},  //
      {"PostenText[4]", "A"},       // Repeated by 9.
      {"PostenDatum[5]", "x"},
      {"PostenDatum[6]", "x"},  // Nothing filled.
      {"PostenText[7]", "A"},
      {"PostenBetrag[7]", kFaulty},  //
      {"PostenText[9]", "A"},
  });
  RepetitionNotUniqueErrorCache cache;
  // Counted from 0, position 2 of the state below holds the row.
  const std::int32_t levels[] = {2};
  std::vector<Index> reported;
  for (Index row = 1; row <= 9; ++row) {
    const IterationState state({kNoRootIndex, 1, row, 1});
    if (mayHold(run.repetitionNotUnique(state, references("PostenText[e] PostenBetrag[e]"), levels, cache, -1))) {
      reported.push_back(row);
    }
  }
  // 5 equals 5,00, so rows 1 and 3 match, and the earlier one is reported as well. Rows 4 and 9
  // match with PostenBetrag empty in both. Row 7 drops out for its faulty field, rows 5 and 6
  // because neither compared field is filled.
  EXPECT_THAT(reported, testing::ElementsAre(1, 3, 4, 9));
}

}  // namespace
}  // namespace sivrelrules_54_0::test
