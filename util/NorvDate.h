#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "util/SimpleDate.h"
#include "util/SimpleTime.h"

namespace norv::util {

/// The amounts are those of the absolute difference. The seconds stand before the minutes.
struct DateTimeDifference {
  bool nonNegative = true;
  std::int32_t days = 0;
  std::int32_t hours = 0;
  std::int32_t seconds = 0;
  std::int32_t minutes = 0;
  std::int32_t milliseconds = 0;
};

/// A point in local time.
class NorvDate : public SimpleDate, public SimpleTime {
 public:
  /// Now.
  NorvDate();
  /// "05.03.2024 13:45:07", or "05.03.2024" for midnight. Throws boost::bad_lexical_cast when a part is no number.
  explicit NorvDate(std::string_view text);

  std::int64_t getMilliseconds() const { return SimpleDate::getMilliseconds() + getMillisecondsOfDay(); }
  bool operator==(const NorvDate& other) const { return getMilliseconds() == other.getMilliseconds(); }
  auto operator<=>(const NorvDate& other) const { return getMilliseconds() <=> other.getMilliseconds(); }
  /// This minus the other. Throws boost::numeric::positive_overflow when the days exceed 32 bits.
  DateTimeDifference difference(const NorvDate& other) const;

  NorvDate plusDays(int days) const;
  NorvDate minusDays(int days) const;
  // Year, month and day count as in SimpleDate::addDate: (1, 1, 0) moves by the time alone.
  void add(int year, int month, int day, int hour, int minute, int second, int millisecond);
  void subtract(int year, int month, int day, int hour, int minute, int second, int millisecond);

  /// Replaces the directives of both bases, and %c by toString().
  std::string format(std::string_view pattern) const;
  /// "13:45:07 05.03.2024".
  std::string toString() const { return format("%c"); }

 private:
  explicit NorvDate(const LocalTime& local) : SimpleDate(local), SimpleTime(local) {}
};

/// Reads "20240305134507" as far as it goes and sets the other fields to 0. Only for a blank text it returns false and
/// leaves the date as it is.
bool parseCompactDateTime(std::string_view text, NorvDate& date);

}  // namespace norv::util
