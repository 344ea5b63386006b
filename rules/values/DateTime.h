#pragma once

#include <cstdint>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace sivrelrules_54_0 {

/// A day and a time of day in microseconds. Made without arguments it is not-a-date-time, which stands for "no date".
using DateTime = boost::posix_time::ptime;
using Date = boost::gregorian::date;

inline constexpr std::int32_t kMonthsPerYear = 12;

// The shifts keep the time of day. A result outside the years 1400 to 9999 is not-a-date-time.

/// Keeps the day of the month, as far as the target month has it: 30 April plus one month is 30 May.
DateTime addMonths(DateTime time, std::int32_t months);

/// The last day of a month stays the last: 28 February 2023 plus one year is 29 February 2024.
DateTime addYears(DateTime time, std::int32_t years);

DateTime addSeconds(DateTime time, std::int64_t seconds);

/// The same instant as local time in Germany, under the summer-time rule in force since 1996.
DateTime toGermanTime(DateTime utc);
Date germanDateOf(DateTime utc);

/// The system clock's time in Germany, in whole seconds.
DateTime currentGermanTime();
Date currentGermanDate();

}  // namespace sivrelrules_54_0
