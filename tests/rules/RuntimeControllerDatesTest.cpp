/*
 * Exercises how fields become dates and periods, how dates are put together from parts, and when
 * periods overlap. What a field yields depends on its format as well as its text, and a result
 * without a date may be plain none, empty or invalid, which the tables keep apart. Years left out
 * are taken from the run's period, which starts on 2024-01-01, not from its clock, which stands in
 * 2025.
 */
#include <gmock/gmock.h>

#include "tests/rules/ControllerRun.h"

namespace sivrelrules_54_0::test {
namespace {

using enum ThreeValued;
using testing::ThrowsMessage;

TEST(DateFields, AreReadByTheirFormat) {
  // A null date marks fields that are read only as a range. Vage turns day 00 into the first of
  // the month. 30.02.2024 gives none without a flag, unlike an empty or faulty field. Saison has
  // no year: 28.02 lies before 01.11, so its end falls in 2025.
  const struct {
    const char *field, *value, *date, *range;
  } cases[] = {
      {"Datum", "29.02.2024", "2024-02-29", "none..none"},
      {"Datum", "30.02.2024", "none", "none..none"},
      {"Datum", "", "none empty", "none..none"},
      {"Datum", "!", "none invalid", "none..none"},
      {"Vage", "00.05.2023", "2023-05-01", "none..none"},
      {"Vage", "00.00.0000", "none invalid", "none..none"},
      {"Text", "29.02.2024", "none", "none..none"},
      {"Zeitraum", "01.02.2023-30.04.2023", nullptr, "2023-02-01..2023-04-30"},
      {"Zeitraum", "!", nullptr, "none..none invalid"},
      {"Saison", "01.11-28.02", nullptr, "2024-11-01..2025-02-28"},
  };
  for (const auto& c : cases) {
    const ControllerRun run({{c.field, c.value}});
    if (c.date) {
      EXPECT_EQ(show(run.getWertAsDate({}, reference(c.field))), c.date) << c.value;
    }
    EXPECT_EQ(show(run.getWertAsDateRange({}, reference(c.field))), c.range) << c.value;
  }

  const ControllerRun run({{"Saison", "01.03-30.06"}, {"Text", "00.02.2024"}, {"Vorschlag", "01.13.2024"}});
  EXPECT_EQ(show(run.getWertAsStartDate(id("Saison"))), "2024-03-01");
  EXPECT_EQ(show(run.getWertAsEndDate(id("Saison"))), "2024-06-30");
  EXPECT_EQ(show(run.getWertAsEndDate(id("Zeitraum"))), "none empty");
  // The flag picks an end of the span that day 00 leaves open: true gives the first of February,
  // false the 29th, as 2024 is a leap year.
  EXPECT_EQ(show(run.getWertAsDateWithMask(id("Text"), true, "dd.MM.yyyy")), "2024-02-01");
  EXPECT_EQ(show(run.getWertAsDateWithMask(id("Text"), false, "dd.MM.yyyy")), "2024-02-29");
  // Month 13 throws here, whereas Datum reads the impossible 30.02.2024 as none.
  EXPECT_THROW(run.getWertAsDateWithMask(id("Vorschlag"), true, "dd.MM.yyyy"), std::out_of_range);
}

TEST(DateFields, TwoMakeARange) {
  const ControllerRun run({{"Datum", "01.02.2024"},
                           {"PostenDatum[1]", "03.04.2024"},
                           {"PostenDatum[2]", kFaulty},
                           {"Text", "x"},
                           {"Vage", "00.00.0000"}});
  const auto range = [&](const char* start, const char* end) {
    return show(run.constructDateRange({}, reference(start), reference(end)));
  };
  EXPECT_EQ(range("Datum", "PostenDatum[1]"), "2024-02-01..2024-04-03");
  // Invalid wins over empty when the ends differ, and in the next line one empty end discards the
  // other end's date too.
  EXPECT_EQ(range("PostenDatum[3]", "PostenDatum[2]"), "none..none invalid");
  EXPECT_EQ(range("Datum", "PostenDatum[3]"), "none..none empty");

  // Text is refused for its format; Vage gets past that check and is refused because 00.00.0000
  // gives no date.
  const std::array<std::string, 3> refused[] = {{"Text", "Datum", "constructDateRange(): formatDefStart"},
                                                {"Datum", "Text", "constructDateRange(): formatDefEnd"},
                                                {"Vage", "Datum", "datesAndFormatsToDateRange(): start"},
                                                {"Datum", "Vage", "datesAndFormatsToDateRange(): end"}};
  for (const auto& c : refused) {
    EXPECT_THAT([&] { range(c[0].c_str(), c[1].c_str()); },
                ThrowsMessage<std::invalid_argument>("RuntimeController::" + c[2]));
  }
}

TEST(DateFields, PeriodsOverlapIfTheyShareADay) {
  const ControllerRun run({{"PostenZeitraum[1]", "01.01.2024-31.01.2024"},
                           {"PostenZeitraum[2]", kFaulty},
                           {"PostenZeitraum[4]", "01.02.2024-29.02.2024"},
                           {"Zeitraum", "29.02.2024-31.03.2024"},
                           {"Text", "x"}});
  // Faulty and empty periods are passed over, which leaves January and February without a shared
  // day. Zeitraum then adds an overlap on 29.02.2024.
  EXPECT_EQ(run.dateRangesOverlap({}, references("PostenZeitraum[1-9]")), False);
  EXPECT_EQ(run.dateRangesOverlap({}, references("PostenZeitraum[1-9] Zeitraum")), True);
  EXPECT_EQ(run.dateRangesOverlap({}, references("?PostenZeitraum[1-9] Zeitraum")), Unknown);
  EXPECT_THROW(run.dateRangesOverlap({}, references("Text")), std::runtime_error);

  EXPECT_EQ(run.dateRangeOverlapsAny({}, reference("Zeitraum"), references("PostenZeitraum[1-9]")), True);
  EXPECT_EQ(run.dateRangeOverlapsAny({}, reference("Zeitraum"), references("PostenZeitraum[1-3]")), False);
  EXPECT_EQ(run.dateRangeOverlapsAny({}, reference("Saison"), references("PostenZeitraum[1-9]")), False);
}

TEST(DateConstruction, GivesNoDateForWhatIsNone) {
  const ControllerRun run({});
  const TAVDate now = run.getCurrentDateTime();
  const auto n = number;
  // With four arguments the year comes as century and rest: 20 and 0 give 2000, but 0 and 2024
  // give none. 1073741844 is 2^30 + 20, so times 100 in 32 bits would wrap to 2000 and pass as
  // 2024; it has to give none. A number flagged G that still has a value builds the date and marks
  // it empty, while 0 GN leaves no date.
  const std::pair<TAVDate, const char*> cases[] = {
      {now, "2025-03-04 05:06:07"},
      {run.getCurrentDate(), "2025-03-04"},
      {run.getPeriodStart(), "2024-01-01"},
      {run.timeOfDay(now.asEmpty()), "1970-01-01 05:06:07 empty"},
      {run.toDay(TAVDate::empty()), "none empty"},
      {run.makeDate("31.12.", "dd.MM."), "2024-12-31"},
      {run.makeDate("", "dd.MM."), "none"},
      {run.makeDate(n("29"), n("2 G"), n("2024")), "2024-02-29 empty"},
      {run.makeDate(n("0 GN"), n("2"), n("2024")), "none empty"},
      {run.makeDate(n("1 I"), n("2"), n("2024")), "none invalid"},
      {run.makeDate(n("1"), n("2"), n("20"), n("0")), "2000-02-01"},
      {run.makeDate(n("1"), n("2"), n("20"), n("0 GN")), "none empty"},
      {run.makeDate(n("1"), n("2"), n("0"), n("2024")), "none"},
      {run.makeDate(n("1"), n("2"), n("1073741844"), n("24")), "none"},
      {run.makeTime(n("23"), n("59"), n("0")), "1970-01-01 23:59:00"},
      {run.makeTime(n("24"), n("0"), n("0")), "none"},
      {run.makeTime(n("1"), n("0 GN"), n("0")), "none empty"},
      {run.makeDateTime(run.getPeriodStart(), now), "2024-01-01 05:06:07"},
      {run.makeDateTime(now, TAVDate::invalid()), "none invalid"},
  };
  for (const auto& [date, expected] : cases) EXPECT_EQ(show(date), expected);
}

TEST(DateParts, Quarters) {
  // 31 March and 1 April pin the boundary between the first two quarters.
  const std::pair<const char*, const char*> cases[] = {{"2024-03-31", "1"}, {"2024-04-01", "2"}, {"2024-12-31", "4"}};
  for (const auto& [day, quarter] : cases)
    EXPECT_EQ(show(RuntimeController::getQuarter(TAVDate(dateTime(day)))), quarter);
  EXPECT_EQ(show(RuntimeController::getQuarter(TAVDate::empty())), "0 GS");
}

}  // namespace
}  // namespace sivrelrules_54_0::test
