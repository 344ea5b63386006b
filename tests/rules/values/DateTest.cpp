/*
 * Checks the conversion from UTC to German time and the arithmetic on dates: shifting, counting
 * units, taking apart and choosing the earlier or later one. Apart from the clock tests, results
 * are compared as the text that show() makes of them, so one string covers both the value and its
 * flags.
 */
#include <boost/date_time/local_time/local_time.hpp>
#include <gtest/gtest.h>

#include "rules/values/DateArithmetic.h"
#include "tests/support/Values.h"

namespace sivrelrules_54_0 {
namespace {

using enum CalendarUnit;

// Flags can be set beside a real value, which TAVDate::empty() cannot express.
TAVDate date(const std::string& text, ValueFlags flags = {}) { return TAVDate(dateTime(text), flags); }

TEST(GermanTime, FollowsTheZoneRuleThroughEveryClockChange) {
  // Boost counts offsets east of UTC as positive, and the second +01 is the hour added in summer.
  // The rules name the last Sunday in March at 02:00 and the last Sunday in October at 03:00, both
  // in local time.
  const boost::local_time::time_zone_ptr zone(
      new boost::local_time::posix_time_zone("CET+01CEST+01,M3.5.0/02:00,M10.5.0/03:00"));
  // Half-hour steps land on both sides of all 24 clock changes in these twelve years. ASSERT stops
  // at the first mismatch instead of reporting thousands.
  for (DateTime utc = dateTime("2020-01-01"); utc < dateTime("2032-01-01"); utc += boost::posix_time::minutes(30)) {
    ASSERT_EQ(toGermanTime(utc), boost::local_time::local_date_time(utc, zone).local_time()) << utc;
  }
  EXPECT_EQ(germanDateOf(dateTime("2024-12-31 23:00:00")), Date(2025, 1, 1));
}

TEST(GermanTime, ReadsTheSystemClock) {
  const DateTime before = toGermanTime(boost::posix_time::second_clock::universal_time());
  EXPECT_LE(before, currentGermanTime());
  // Half an hour is less than the smallest possible error of one hour, so a result using the wrong
  // season's offset fails here or in the line above.
  EXPECT_GT(before + boost::posix_time::minutes(30), currentGermanTime());
}

// Amounts are cut toward zero: 2.9 months move by 2, -1.5 days by -1. A day that the target month
// lacks becomes its last day. Years also carry the end of February along, so 2023-02-28 becomes
// 2024-02-29, but months do not: 2024-04-30 goes to 05-30. An unknown unit counts as seconds, and
// results before 1400 or after 9999 give no date.
TEST(DateArithmetic, Shifts) {
  const struct {
    const char *from, *amount;
    CalendarUnit unit;
    const char* to;
  } cases[] = {
      {"2024-01-31 08:00:00", "1", month, "2024-02-29 08:00:00"},
      {"2024-01-31", "2.9", month, "2024-03-31"},
      {"2024-04-30", "1", month, "2024-05-30"},
      {"2024-01-15", "-13", month, "2022-12-15"},
      {"2023-02-28", "1", year, "2024-02-29"},
      {"2024-02-29", "1", year, "2025-02-28"},
      {"2024-02-28", "4", year, "2028-02-28"},
      {"2024-03-01", "-1.5", day, "2024-02-29"},
      {"2024-03-01", "25 G", hour, "2024-03-02 01:00:00 empty"},
      {"2024-03-01", "61", minute, "2024-03-01 01:01:00"},
      {"2024-03-01", "-1", CalendarUnit{99}, "2024-02-29 23:59:59"},
      {"2024-03-01", "NaN", day, "none"},
      {"2024-03-01", "1 I", day, "none invalid"},
      {"9999-12-31 23:59:58", "1", second, "9999-12-31 23:59:59"},
      {"9999-12-31 23:59:59", "1", second, "none"},
      {"1400-02-01", "-1", month, "1400-01-01"},
      {"1400-01-01", "-1", month, "none"},
      {"2024-03-01", "99999999999", year, "none"},
      {"2024-03-01", "-99999999999", day, "none"},
  };
  for (const auto& c : cases) EXPECT_EQ(show(addToDate(date(c.from), number(c.amount), c.unit)), c.to) << c.from;
  EXPECT_EQ(show(addToDate(TAVDate::empty(), number("1"), month)), "none empty");
}

// Counts agree with addToDate: a year after 2023-02-28 is 2024-02-29, so up to 2024-02-28 there
// are 0 years but 12 months. Swapping the dates negates the count, and a started unit is dropped:
// 47 hours 59 minutes backwards give -47.
TEST(DateArithmetic, CountsWholeUnits) {
  const struct {
    const char *from, *to;
    CalendarUnit unit;
    const char* count;
  } cases[] = {
      {"2024-01-31", "2024-02-29", month, "1"},
      {"2024-02-29", "2024-01-31", month, "-1"},
      {"2022-11-15 12:00:00", "2024-02-15", month, "14"},
      {"2020-02-29", "2021-02-28", year, "1"},
      {"2023-02-28", "2024-02-28", year, "0"},
      {"2023-02-28", "2024-02-28", month, "12"},
      {"2024-03-01", "2024-03-02 23:59:00", day, "1"},
      {"2024-03-02 23:59:00", "2024-03-01", hour, "-47"},
      {"1900-01-01", "2000-01-01", second, "3155673600"},
  };
  for (const auto& c : cases) EXPECT_EQ(show(dateDifference(date(c.from), date(c.to), c.unit)), c.count) << c.from;
  EXPECT_EQ(show(dateDifference(TAVDate::empty(), date("2024-01-01"), day)), "0 GS");
  EXPECT_EQ(show(dateDifference(TAVDate::empty(), TAVDate::invalid(), day)), "0 I");
}

TEST(DateArithmetic, TakesADateApart) {
  std::string parts;
  for (const auto unit : {year, month, day, hour, minute, second}) {
    parts += show(dateComponent(date("2024-02-29 13:45:59"), unit)) + ' ';
  }
  EXPECT_EQ(parts, "2024 2 29 13 45 59 ");
  EXPECT_EQ(show(dateComponent(TAVDate::empty(), year)), "0 GS");
  EXPECT_EQ(show(dateComponent(TAVDate::invalid(), year)), "0 I");
}

TEST(TAVDate, AMissingDateGivesWayButLeavesItsFlag) {
  const struct {
    TAVDate a, b;
    const char *min, *max;
  } cases[] = {
      {date("2024-01-01"), date("2024-06-01"), "2024-01-01", "2024-06-01"},
      {TAVDate::empty(), date("2024-06-01"), "2024-06-01 empty", "2024-06-01 empty"},
      {TAVDate(), TAVDate(), "none", "none"},
      {TAVDate::invalid(), date("2024-06-01", {.empty = true}), "none invalid", "none invalid"},
  };
  for (const auto& c : cases) {
    // Each pair runs in both orders, as the result must not depend on which argument is missing.
    for (const auto& [a, b] : {std::pair(c.a, c.b), std::pair(c.b, c.a)}) {
      EXPECT_EQ(show(TAVDate::min(a, b)), c.min);
      EXPECT_EQ(show(TAVDate::max(a, b)), c.max);
    }
  }
}

}  // namespace
}  // namespace sivrelrules_54_0
