/*
 * Checks the date and time classes against fixed values, the calendar of std::chrono and the
 * system clock. SimpleDate counts days, SimpleTime stays within one day and returns the days it
 * runs over, and NorvDate joins the two, so that a time past midnight moves the date.
 */
#include <chrono>

#include <boost/numeric/conversion/converter_policies.hpp>
#include <gtest/gtest.h>

#include "util/Conversions.h"
#include "util/NorvDate.h"
#include "util/OperatingSystem.h"

namespace norv::util {
namespace {

TEST(SimpleDate, CountsDaysAsTheStandardCalendarDoes) {
  using namespace std::chrono;
  // Day 1 is 01.01.0001, as the subtraction of 738'945 below shows.
  EXPECT_EQ(SimpleDate(2024, 3, 1).getDayNumber(), 738'946);
  SimpleDate date(1896, 1, 1);
  // The range holds 1900 and 2100, which have no 29 February, and 2000, which has one.
  for (sys_days day = 1896y / 1 / 1; day < 2105y / 1 / 1; day += days(1), date += 1) {
    ASSERT_EQ(year(date.getYear()) / date.getMonth() / date.getDay(), year_month_day(day)) << date.toString();
  }
  EXPECT_EQ((SimpleDate(2024, 3, 1) - 738'945).toString(), "01.01.0001");
  // A date as the right operand counts as its day number, here 2.
  EXPECT_EQ((SimpleDate(2024, 2, 27) + SimpleDate(1, 1, 2)).toString(), "29.02.2024");
  EXPECT_FALSE(isLeapYear(0));
}

TEST(SimpleDate, SurvivesFieldsOutOfRange) {
  // Month 0 has no days before it, and month 99 below counts as December: 335 + 31 = 366.
  EXPECT_EQ(SimpleDate(2024, 0, 5).getDayOfYear(), 5);
  EXPECT_EQ(SimpleDate(2024, 99, 31).getDayOfYear(), 366);
  EXPECT_EQ(SimpleDate(-7, 13, 100).toString(), "100.13.-0007");
  // The two dates lie about 1.6e12 days apart, more than 32 bits hold, and the call must throw
  // rather than wrap around.
  EXPECT_THROW(NorvDate("1.1.2147483647").difference(NorvDate("1.1.-2147483648")), boost::numeric::positive_overflow);
}

TEST(SimpleTime, WrapsAroundAtMidnight) {
  SimpleTime time(23, 59, 59, 999);
  // The return value is the carry in days, negative when the time falls back past midnight.
  EXPECT_EQ(time.add(0, 0, 0, 1), 1);
  EXPECT_EQ(time.format("%T.%X"), "00:00:00.000");
  EXPECT_EQ(time.subtract(1, 0, 0, 1), -1);
  EXPECT_EQ(time.format("%T.%X"), "22:59:59.999");
  // Hour 24 and minute 60 are out of range and count as 0, which leaves 7 * 1000 + 45.
  EXPECT_EQ(SimpleTime(24, 60, 7, 45).getMillisecondsOfDay(), 7045);
}

TEST(SimpleTime, NoonStartsTheAfternoon) {
  const std::pair<int, const char*> cases[] = {
      {0, "12:30:00 am"}, {11, "11:30:00 am"}, {12, "12:30:00 pm"}, {13, "01:30:00 pm"}};
  for (const auto& [hour, text] : cases) EXPECT_EQ(SimpleTime(hour, 30, 0, 0).format("%r"), text);
}

TEST(NorvDate, ReadsAndFormatsGermanTexts) {
  // %e is the month without a leading zero, not the day as in strftime. An unknown letter and a
  // lone % at the end stay as they are.
  EXPECT_EQ(NorvDate("5.3.2024 9:05:07").format("%c|%C|%D|%e|%R|%X|%q|%"),
            "09:05:07 05.03.2024|20|05.03.24|3|09:05|000|%q|%");
  EXPECT_EQ(NorvDate("05.03.2024").toString(), "00:00:00 05.03.2024");
  EXPECT_EQ(NorvDate("05.03.2024 012:00:00").getHour(), 12);
  for (const char* text : {"", "05.03", "05.03.2024 13:45", "x.03.2024"}) {
    EXPECT_THROW(NorvDate{text}, boost::bad_lexical_cast) << text;
  }
}

TEST(NorvDate, ReadsACompactTimestampAsFarAsItGoes) {
  const struct {
    const char *text, *date;
    bool read;
  } cases[] = {
      {"20240305134507", "13:45:07 05.03.2024", true},
      {"2024", "00:00:00 00.00.2024", true},
      {"x", "00:00:00 00.00.0000", true},
      {" ", "01:01:01 01.01.2000", false},
  };
  for (const auto& c : cases) {
    // The preset date shows whether the call wrote anything: " " leaves it alone, while "x" sets
    // its fields to 0.
    NorvDate date("1.1.2000 1:01:01");
    EXPECT_EQ(parseCompactDateTime(c.text, date), c.read) << c.text;
    EXPECT_EQ(date.toString(), c.date);
  }
}

TEST(NorvDate, CarriesTimeIntoTheDate) {
  const NorvDate start("31.12.2023 23:00:00");
  NorvDate date = start;
  // The first three arguments add one day, the others 2 h, 3 min, 4 s and 5 ms: 23:00 becomes
  // 01:03:04 on 1 January, and the added day makes it 2 January.
  date.add(1, 1, 1, 2, 3, 4, 5);
  EXPECT_EQ(date.toString(), "01:03:04 02.01.2024");
  EXPECT_GT(date, start.plusDays(1));
  EXPECT_TRUE(date.difference(start).nonNegative);
  // The bindings go by position, and seconds come before minutes in the result. The fields hold
  // the size of the difference; its sign is in nonNegative alone.
  const auto [nonNegative, days, hours, seconds, minutes, milliseconds] = start.difference(date);
  EXPECT_EQ(std::tuple(nonNegative, days, hours, minutes, seconds, milliseconds), std::tuple(false, 1, 2, 3, 4, 5));
  date.subtract(1, 1, 1, 2, 3, 4, 5);
  EXPECT_EQ(date, start);
}

TEST(Clock, GivesTheLocalTime) {
  const auto localText = [] {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    char text[32];
    return std::string(text, std::strftime(text, sizeof text, "%H:%M:%S %d.%m.%Y", std::localtime(&now)));
  };
  std::string before, read;
  // Tries again when the second changed between the two readings, as read could then belong to
  // either.
  do {
    before = localText();
    read = NorvDate().toString();
  } while (before != localText());
  EXPECT_EQ(read, before);

  // The argument counts steps of 100 ns since 1601, and 116'444'736'000'000'000 of them lead to
  // 1970. The remaining 12'345'678 are 1.2345678 s, whose last digit is cut off, not rounded.
  const TimeValue time = fileTimeToTimeval(116'444'736'012'345'678);
  EXPECT_EQ(time.seconds, 1);
  EXPECT_EQ(time.microseconds, 234'567);
}

}  // namespace
}  // namespace norv::util
