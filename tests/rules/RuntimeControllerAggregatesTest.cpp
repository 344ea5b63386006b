/*
 * Runs the controller's aggregates over fixed field values and compares each result as text, the
 * flag letters following the value. A ControllerRun holds the values, references() turns a text
 * into the list of fields, and show() renders what the aggregate returns. Typically an empty field
 * leaves a result standing but flagged, while in the number table a faulty one replaces it by 0 I.
 * The static fold functions take their values directly and need no run.
 */
#include <gmock/gmock.h>

#include "tests/rules/ControllerRun.h"

namespace sivrelrules_54_0::test {
namespace {

// Gaps are part of the data: PostenBetrag stops at 3, and PostenText[1] and PostenDatum[1] have no
// value. Filling one of them changes flags expected in several tests.
const ControllerRun::Values kValues = {
    {"Betrag", "100,10"},
    {"Iban", kFaulty},
    {"PostenBetrag[1]", "7"},
    {"PostenBetrag[2]", "-3"},
    {"PostenBetrag[3]", "7,00"},
    {"Zeile[1]", "0"},
    {"Zeile[2]", "2"},
    {"PostenText[2]", "A"},
    {"PostenText[3]", "B"},
    {"Text", "A"},
    {"Datum", "01.06.2024"},
    {"PostenDatum[2]", "01.03.2024"},
    {"PostenDatum[3]", "01.06.2024"},
    {"PostenZeitraum[2]", "01.01.2024-31.01.2024"},
    {"Vage", "00.00.0000"},
};

TEST(NumberAggregates, ShowMissingValuesInTheirFlags) {
  const ControllerRun run(kValues);
  // PostenBetrag[1-3] sums to 7 - 3 + 7 = 11; 7 and 7,00 are one number but two filled fields. Six
  // more empty fields keep the 11 and flag it, and then the maximum gets G and the minimum S.
  // Zeile[1] holds 0, which is a value: it becomes the minimum and counts as filled.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      // Sum, maximum, minimum, first, different, filled.
      {"", {"0", "0", "0", "0", "0", "0"}},
      {"PostenBetrag[1-3]", {"11", "7", "-3", "7", "2", "3"}},
      {"PostenBetrag[1-9]", {"11 GS", "7 G", "-3 S", "7 S", "2 G", "3 G"}},
      {"Betrag Zeile[1]", {"100.1", "100.1", "0", "100.1", "2", "2"}},
      {"Betrag Anzahl", {"100.1 G", "100.1 G", "100.1 S", "100.1", "1 G", "1 G"}},
      {"Summe Betrag", {"100.1 GS", "100.1 G", "100.1 S", "100.1 S", "1 G", "1 G"}},
      {"Anzahl", {"0 GS", "0 GS", "0 GS", "0 GS", "0 G", "0 G"}},
      {"?Betrag", {"100.1 GS", "100.1 GS", "100.1 GS", "100.1 GS", "1 GS", "1 GS"}},
      {"Betrag Iban", {"0 I", "0 I", "0 I", "0 I", "0 I", "0 I"}},
  };
  for (const auto& [text, expected] : cases) {
    const auto fields = references(text);
    // The table row is the value under test and the computed texts are the matchers, so a failure
    // message shows the two roles swapped.
    EXPECT_THAT(expected,
                testing::ElementsAre(show(run.summe({}, fields)), show(run.maxWert({}, fields)),
                                     show(run.minWert({}, fields)), show(run.firstValueNumber({}, fields)),
                                     show(run.numberOfDifferentNumbers({}, fields)), show(run.countFilled({}, fields))))
        << text;
  }
}

// The first range spans 50 times 40 index pairs, three of them filled. 1, 20 and 300 use different
// decimal places, so a wrong sum tells which value was missed.
TEST(NumberAggregates, ReachEveryValueOfALargeSparseRange) {
  const ControllerRun run({{"TeilBetrag@-2@1@1@1@1", "1"},
                           {"TeilBetrag@-2@1@7@40@1", "20"},
                           {"TeilBetrag@-2@1@50@3@1", "300"},
                           {"AnlageBetrag@1@1@1", "1"},
                           {"AnlageBetrag@3@1@1", "2"}});
  EXPECT_EQ(show(run.summe({}, references("TeilBetrag@-2@1@1-50@1-40@1"))), "321 GS");
  EXPECT_EQ(show(run.summe({}, references("AnlageBetrag@1-99@1@1"))), "3 GS");
}

TEST(DateAggregates, AreEmptyIfADateIsMissing) {
  const ControllerRun run(kValues);
  // An empty field keeps the date found but marks it empty. For the first date the order matters:
  // PostenDatum[1-3] meets the gap before 2024-03-01 and is marked, PostenDatum[2-9] meets it
  // afterwards and is not. Vage is filled, but its text gives no day, so the dates are invalid.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      // Latest, earliest, first, different.
      {"Datum PostenDatum[2-3]", {"2024-06-01", "2024-03-01", "2024-06-01", "2"}},
      {"PostenDatum[1-3]", {"2024-06-01 empty", "2024-03-01 empty", "2024-03-01 empty", "2 G"}},
      {"PostenDatum[2-9]", {"2024-06-01 empty", "2024-03-01 empty", "2024-03-01", "2 G"}},
      {"Vage Datum", {"none invalid", "none invalid", "none invalid", "1 G"}},
      {"", {"none", "none", "none", "0"}},
  };
  for (const auto& [text, expected] : cases) {
    const auto fields = references(text);
    EXPECT_THAT(expected, testing::ElementsAre(show(run.maxDate({}, fields)), show(run.minDate({}, fields)),
                                               show(run.firstValueDate({}, fields)),
                                               show(run.numberOfDifferentDates({}, fields))))
        << text;
  }
  EXPECT_EQ(show(run.firstValueDateRange({}, references("PostenZeitraum[1-9]"))), "2024-01-01..2024-01-31 empty");
}

TEST(TextAggregates, SkipEmptyFields) {
  const ControllerRun run(kValues);
  EXPECT_EQ(show(run.firstValueString({}, references("PostenText[1-9]"))), "'A'");
  EXPECT_EQ(show(run.firstValueString({}, references("Vorschlag"))), "'' empty");
  EXPECT_EQ(show(run.numberOfDifferentStrings({}, references("Text PostenText[2-3]"))), "2");
  EXPECT_EQ(show(run.numberOfDifferentStrings({}, references("Text PostenText[1-3]"))), "2 G");
}

TEST(ValueAggregates, FoldEmptyValuesToo) {
  // The empty number takes part as 0, so it beats -4 and -9 as maximum and hands on its G, while
  // the minimum is an unflagged -9.
  const TAVRationalNumber numbers[] = {number("-4"), number("0 GN"), number("-9")};
  EXPECT_EQ(show(RuntimeController::maxWertOf(numbers)), "0 G");
  EXPECT_EQ(show(RuntimeController::minWertOf(numbers)), "-9");
  const TAVDate dates[] = {TAVDate(dateTime("2024-05-01")), TAVDate(dateTime("2024-02-01"))};
  EXPECT_EQ(show(RuntimeController::maxDateOf(dates)), "2024-05-01");
  EXPECT_EQ(show(RuntimeController::minDateOf(dates)), "2024-02-01");
}

TEST(Counts, OfEqualValues) {
  const ControllerRun run(kValues);
  // A text is compared by its spelling, so 7,00 does not match; the number 7 below matches both.
  EXPECT_EQ(show(run.countEqual({}, references("PostenBetrag[1-3]"), "7")), "1");
  const std::pair<const char*, const char*> cases[] = {{"PostenBetrag[1-3]", "2"},
                                                       {"PostenBetrag[1-9]", "2 G"},
                                                       {"Summe ?Betrag", "0 G"},
                                                       {"?PostenBetrag[1]", "1 GS"},
                                                       {"Iban", "0 I"}};
  for (const auto& [fields, count] : cases) EXPECT_EQ(show(run.countEqual({}, references(fields), number("7"))), count);
}

TEST(Counts, SumOfProductsWalksTwoRangesInStep) {
  const ControllerRun run(kValues);
  // Pairs are formed by position: 7 * 0 + -3 * 2 = -6, and the third PostenBetrag has no partner
  // and adds nothing. With -3 as the other factor, an empty Anzahl yields S instead of the G it
  // gives to a plain sum.
  const std::pair<const char*, const char*> cases[] = {{"PostenBetrag[1-3] Zeile[1-2]", "-6"},
                                                       {"PostenBetrag[1-9] Zeile[1-2]", "-6 GS"},
                                                       {"PostenBetrag[2] Anzahl", "0 S"},
                                                       {"Betrag Iban", "0 I"},
                                                       {"", "0"}};
  for (const auto& [fields, sum] : cases) EXPECT_EQ(show(run.sumOfProducts({}, references(fields))), sum) << fields;
}

TEST(Counts, HighestFilledIndex) {
  const ControllerRun run(kValues);
  const std::pair<const char*, const char*> cases[] = {
      {"Zeile[1-2] Betrag", "2"}, {"Zeile[1-3]", "2 G"}, {"Summe", "0 G"}, {"Iban", "0 I"}};
  for (const auto& [fields, index] : cases)
    EXPECT_EQ(show(run.highestFilledIndex({}, references(fields))), index) << fields;
}

TEST(Counts, ARepetitionCountsOnceHoweverManyOfItsFieldsAreFilled) {
  const auto count = [](const ControllerRun::Values& values, const char* outer) {
    return show(ControllerRun(values).countFilledInMap({}, {{reference(outer), references("PostenText PostenDatum")}}));
  };
  EXPECT_EQ(count(kValues, "/Haupt/Posten[2-3]"), "2");
  EXPECT_EQ(count(kValues, "/Haupt/Posten[1-9]"), "2 G");
  // One filled field is enough even beside a faulty one; with the faulty one alone the count is
  // invalid.
  EXPECT_EQ(count({{"PostenText", "A"}, {"PostenDatum", kFaulty}}, "/Haupt/Posten"), "1");
  EXPECT_EQ(count({{"PostenDatum", kFaulty}}, "/Haupt/Posten"), "0 I");
}

}  // namespace
}  // namespace sivrelrules_54_0::test
