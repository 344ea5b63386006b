#pragma once

#include <cstdint>
#include <ctime>

/// The clocks and the process. With FileSystem.h, this is all that the library asks of the operating system.
namespace norv::util {

struct LocalTime {
  std::tm calendar;
  int millisecond;
};

LocalTime currentLocalTime();

/// Since 1 January 1970 UTC.
struct TimeValue {
  std::int64_t seconds = 0;
  std::int32_t microseconds = 0;
};

struct TimeZone {
  int minutesWest = 0;  ///< Of the zone's standard time.
  bool hasDaylightSaving = false;
};

/// Fills whichever is not null and returns 0.
int getTimeOfDay(TimeValue* time, TimeZone* zone);
/// A file time counts steps of 100 nanoseconds from 1 January 1601 UTC.
TimeValue fileTimeToTimeval(std::uint64_t fileTime);

std::uint32_t processId();
/// Clock ticks that the process has used; wraps around.
std::uint32_t processorTime();

}  // namespace norv::util
