#include "util/NorvDate.h"

#include <cstdio>
#include <cstdlib>

#include <boost/numeric/conversion/cast.hpp>

#include "util/Conversions.h"
#include "util/OperatingSystem.h"
#include "util/Strings.h"

namespace norv::util {

// One reading of the clock for both bases: midnight could pass between two.
NorvDate::NorvDate() : NorvDate(currentLocalTime()) {}

NorvDate::NorvDate(std::string_view text) : SimpleDate(0, 0, 0), SimpleTime(0, 0, 0, 0) {
  std::string date;
  std::string time;
  splitOnce(" ", text, date, time);
  setDay(toInt(nextToken(date, ".")));
  setMonth(toInt(nextToken(date, ".")));
  setYear(toInt(nextToken(date, ".")));
  if (!time.empty()) setFromString(time);
}

DateTimeDifference NorvDate::difference(const NorvDate& other) const {
  const std::int64_t distance = std::abs(getMilliseconds() - other.getMilliseconds());
  const TimeOfDay rest = splitMilliseconds(distance % kMillisecondsPerDay);
  return {.nonNegative = *this >= other,
          .days = boost::numeric_cast<std::int32_t>(distance / kMillisecondsPerDay),
          .hours = rest.hour,
          .seconds = rest.second,
          .minutes = rest.minute,
          .milliseconds = rest.millisecond};
}

NorvDate NorvDate::plusDays(int days) const {
  NorvDate moved = *this;
  moved.addDays(days);
  return moved;
}

NorvDate NorvDate::minusDays(int days) const {
  NorvDate moved = *this;
  moved.subtractDays(days);
  return moved;
}

void NorvDate::add(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  const int carry = SimpleTime::add(hour, minute, second, millisecond);
  moveBy(carry + SimpleDate(year, month, day).getDayNumber());
}

void NorvDate::subtract(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  const int carry = SimpleTime::subtract(hour, minute, second, millisecond);
  moveBy(carry - SimpleDate(year, month, day).getDayNumber());
}

std::string NorvDate::format(std::string_view pattern) const {
  return SimpleDate::format(SimpleTime::format(replaceAll(pattern, "%c", "%T %F")));
}

bool parseCompactDateTime(std::string_view text, NorvDate& date) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (std::sscanf(std::string(text).c_str(), "%4d%2d%2d%2d%2d%2d", &year, &month, &day, &hour, &minute, &second) ==
      EOF) {
    return false;
  }
  static_cast<SimpleDate&>(date) = SimpleDate(year, month, day);
  static_cast<SimpleTime&>(date) = SimpleTime(hour, minute, second, 0);
  return true;
}

}  // namespace norv::util
