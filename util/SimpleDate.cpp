#include "util/SimpleDate.h"

#include <algorithm>
#include <limits>

#include "util/DecimalText.h"
#include "util/OperatingSystem.h"
#include "util/SimpleTime.h"
#include "util/Strings.h"

namespace norv::util {
namespace {

constexpr int kFebruary = 2;
constexpr int kDecember = 12;
constexpr int kFirstYearOfTm = 1900;

constexpr std::int64_t daysBeforeYear(std::int64_t year) {
  const std::int64_t years = year - 1;
  return 365 * years + years / 4 - years / 100 + years / 400;
}

int yearOfDayNumber(std::int64_t dayNumber) {
  std::int64_t year = dayNumber * 400 / daysBeforeYear(401);
  while (daysBeforeYear(year) >= dayNumber) --year;
  while (daysBeforeYear(year + 1) < dayNumber) ++year;
  return static_cast<int>(year);
}

/// Keeps sums and differences of millisecond values within 64 bits. No year below 70 million is affected.
std::int64_t withinRange(std::int64_t dayNumber) {
  constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / 4 / kMillisecondsPerDay;
  return std::clamp(dayNumber, -kLimit, kLimit);
}

}  // namespace

int daysBeforeMonth(int month, int year) {
  constexpr int kInCommonYear[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  return kInCommonYear[std::clamp(month, 1, kDecember) - 1] + (month > kFebruary && isLeapYear(year) ? 1 : 0);
}

int monthOfDayOfYear(int dayOfYear, int year) {
  int month = 1;
  while (month < kDecember && daysBeforeMonth(month + 1, year) < dayOfYear) ++month;
  return month;
}

SimpleDate::SimpleDate(const LocalTime& local)
    : SimpleDate(local.calendar.tm_year + kFirstYearOfTm, local.calendar.tm_mon + 1, local.calendar.tm_mday) {}

void SimpleDate::setToToday() { *this = SimpleDate(currentLocalTime()); }

std::int64_t SimpleDate::getDayNumber() const { return daysBeforeYear(year_) + getDayOfYear(); }

std::int64_t SimpleDate::getMilliseconds() const { return withinRange(getDayNumber()) * kMillisecondsPerDay; }

SimpleDate& SimpleDate::moveBy(std::int64_t days) {
  const std::int64_t dayNumber = withinRange(getDayNumber() + days);
  year_ = yearOfDayNumber(dayNumber);
  const auto dayOfYear = static_cast<int>(dayNumber - daysBeforeYear(year_));
  month_ = monthOfDayOfYear(dayOfYear, year_);
  day_ = dayOfYear - daysBeforeMonth(month_, year_);
  return *this;
}

std::string SimpleDate::format(std::string_view pattern) const {
  return replaceAll(pattern, {
                                 {"%D", "%d.%m.%y"},
                                 {"%F", "%d.%m.%Y"},
                                 {"%C", formatIntegerWidth(year_ / 100, 2)},
                                 {"%d", formatIntegerWidth(day_, 2)},
                                 {"%e", formatIntegerWidth(month_, 1)},
                                 {"%m", formatIntegerWidth(month_, 2)},
                                 {"%y", formatIntegerWidth(year_ % 100, 2)},
                                 {"%Y", formatIntegerWidth(year_, 4)},
                             });
}

}  // namespace norv::util
