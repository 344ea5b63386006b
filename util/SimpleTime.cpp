#include "util/SimpleTime.h"

#include "util/Conversions.h"
#include "util/DecimalText.h"
#include "util/OperatingSystem.h"
#include "util/Strings.h"
#include "util/Utf8.h"

namespace norv::util {
namespace {

constexpr std::int64_t kMillisecondsPerSecond = 1000;
constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;
constexpr int kHoursPerDay = 24;
constexpr int kNoon = 12;

int belowOrZero(int value, int limit) { return value >= 0 && value < limit ? value : 0; }

int onTwelveHourClock(int hour) {
  if (hour == 0) return kNoon;
  return hour > kNoon && hour < kHoursPerDay ? hour - kNoon : hour;
}

}  // namespace

TimeOfDay splitMilliseconds(std::int64_t millisecondsOfDay) {
  if (millisecondsOfDay < 0 || millisecondsOfDay >= kMillisecondsPerDay) return {};
  const auto seconds = static_cast<int>(millisecondsOfDay / kMillisecondsPerSecond);
  const int minutes = seconds / kSecondsPerMinute;
  return {minutes / kMinutesPerHour, minutes % kMinutesPerHour, seconds % kSecondsPerMinute,
          static_cast<int>(millisecondsOfDay % kMillisecondsPerSecond)};
}

SimpleTime::SimpleTime(const LocalTime& local)
    : SimpleTime(local.calendar.tm_hour, local.calendar.tm_min, local.calendar.tm_sec, local.millisecond) {}

void SimpleTime::setToNow() { *this = SimpleTime(currentLocalTime()); }

void SimpleTime::setFromSeconds(int secondsOfDay) { setFromMilliseconds(secondsOfDay * kMillisecondsPerSecond); }

void SimpleTime::setFromString(std::string_view text) {
  std::string rest(text);
  const int second = toInt(takeLastToken(rest, ":"));
  const int minute = toInt(takeLastToken(rest, ":"));
  const int hour = toInt(utf8Right(rest, 2));
  time_ = {hour, minute, second, 0};
}

int SimpleTime::getSecondsOfDay() const {
  const int minutes =
      belowOrZero(time_.hour, kHoursPerDay) * kMinutesPerHour + belowOrZero(time_.minute, kMinutesPerHour);
  return minutes * kSecondsPerMinute + belowOrZero(time_.second, kSecondsPerMinute);
}

std::int64_t SimpleTime::getMillisecondsOfDay() const {
  return getSecondsOfDay() * kMillisecondsPerSecond + time_.millisecond;
}

int SimpleTime::add(int hour, int minute, int second, int millisecond) {
  const std::int64_t total =
      getMillisecondsOfDay() + SimpleTime(hour, minute, second, millisecond).getMillisecondsOfDay();
  setFromMilliseconds(total % kMillisecondsPerDay);
  return static_cast<int>(total / kMillisecondsPerDay);
}

int SimpleTime::subtract(int hour, int minute, int second, int millisecond) {
  const std::int64_t total =
      getMillisecondsOfDay() - SimpleTime(hour, minute, second, millisecond).getMillisecondsOfDay();
  const std::int64_t days = total / kMillisecondsPerDay - (total % kMillisecondsPerDay < 0 ? 1 : 0);
  setFromMilliseconds(total - days * kMillisecondsPerDay);
  return static_cast<int>(days);
}

SimpleTime& SimpleTime::operator+=(const SimpleTime& other) {
  add(other.getHour(), other.getMinute(), other.getSecond(), other.getMillisecond());
  return *this;
}

SimpleTime& SimpleTime::operator-=(const SimpleTime& other) {
  subtract(other.getHour(), other.getMinute(), other.getSecond(), other.getMillisecond());
  return *this;
}

std::string SimpleTime::format(std::string_view pattern) const {
  return replaceAll(pattern, {
                                 {"%r", "%I:%M:%S %p"},
                                 {"%R", "%H:%M"},
                                 {"%T", "%H:%M:%S"},
                                 {"%H", formatIntegerWidth(time_.hour, 2)},
                                 {"%I", formatIntegerWidth(onTwelveHourClock(time_.hour), 2)},
                                 {"%M", formatIntegerWidth(time_.minute, 2)},
                                 {"%p", time_.hour < kNoon ? "am" : "pm"},
                                 {"%S", formatIntegerWidth(time_.second, 2)},
                                 {"%X", formatIntegerWidth(time_.millisecond, 3)},
                             });
}

}  // namespace norv::util
