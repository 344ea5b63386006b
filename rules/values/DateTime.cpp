/*
 * Shifts points in time by months, years or seconds, and converts UTC to German local time. Month
 * and year shifts share one routine and differ only in how they treat the last day of a month. The
 * shifts test the range before they build a result, because Boost throws for dates outside its
 * years.
 */
#include "rules/values/DateTime.h"

#include <algorithm>
#include <chrono>

namespace sivrelrules_54_0 {
namespace {

using boost::gregorian::gregorian_calendar;
using boost::posix_time::hours;

constexpr std::int64_t kFirstYear = 1400;
constexpr std::int64_t kLastYear = 9999;

enum class EndOfMonth { keepsItsNumber, staysLast };

DateTime shiftMonths(DateTime time, std::int64_t months, EndOfMonth endOfMonth) {
  if (time.is_special()) return time;
  const auto from = time.date().year_month_day();
  // Numbering the months through from year 0 leaves the carry between years to one division.
  // January 2023 is 24276; a month later, 24277 / 12 gives 2023 and the remainder 1 means
  // February, so day 31 drops to 28.
  const std::int64_t start = std::int64_t{from.year} * kMonthsPerYear + from.month - 1;
  if (months < kFirstYear * kMonthsPerYear - start || months >= (kLastYear + 1) * kMonthsPerYear - start) return {};

  const auto year = static_cast<unsigned short>((start + months) / kMonthsPerYear);
  const auto month = static_cast<unsigned short>((start + months) % kMonthsPerYear + 1);
  const unsigned short lastDay = gregorian_calendar::end_of_month_day(year, month);
  const bool toLastDay =
      endOfMonth == EndOfMonth::staysLast && from.day == gregorian_calendar::end_of_month_day(from.year, from.month);
  const unsigned short day = toLastDay ? lastDay : std::min<unsigned short>(from.day, lastDay);
  return {Date(year, month, day), time.time_of_day()};
}

// The clocks change on the last Sunday of March and of October, both times at 01:00 UTC.
DateTime clockChange(Date::year_type year, Date::month_type month) {
  // Both months have 31 days, and as_number() is 0 for Sunday: 31 October 2024, a Thursday, goes
  // back 4 days to the 27th.
  const Date lastDay(year, month, 31);
  return {lastDay - boost::gregorian::days(lastDay.day_of_week().as_number()), hours(1)};
}

}  // namespace

DateTime addMonths(DateTime time, std::int32_t months) { return shiftMonths(time, months, EndOfMonth::keepsItsNumber); }

DateTime addYears(DateTime time, std::int32_t years) {
  return shiftMonths(time, std::int64_t{years} * kMonthsPerYear, EndOfMonth::staysLast);
}

DateTime addSeconds(DateTime time, std::int64_t seconds) {
  if (time.is_special()) return time;
  // These distances are cut toward zero to whole seconds, so a fraction of a second in the time
  // cannot carry the result past a limit.
  if (seconds < (DateTime(boost::date_time::min_date_time) - time).total_seconds() ||
      seconds > (DateTime(boost::date_time::max_date_time) - time).total_seconds()) {
    return {};
  }
  return time + boost::posix_time::seconds(seconds);
}

DateTime toGermanTime(DateTime utc) {
  if (utc.is_special()) return utc;
  const auto year = utc.date().year();
  const bool summer = utc >= clockChange(year, boost::gregorian::Mar) && utc < clockChange(year, boost::gregorian::Oct);
  return utc + hours(summer ? 2 : 1);
}

Date germanDateOf(DateTime utc) { return toGermanTime(utc).date(); }

DateTime currentGermanTime() {
  const auto sinceEpoch = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
  return toGermanTime(DateTime(Date(1970, 1, 1), boost::posix_time::seconds(sinceEpoch.count())));
}

Date currentGermanDate() { return currentGermanTime().date(); }

}  // namespace sivrelrules_54_0
