#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace norv::util {

struct LocalTime;

/// No year before 1 is one.
constexpr bool isLeapYear(int year) { return year >= 1 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }
/// A month outside 1 to 12 counts as the nearest within.
int daysBeforeMonth(int month, int year);
/// 1 January is day 1.
int monthOfDayOfYear(int dayOfYear, int year);

/// A date of the Gregorian calendar. Its fields are not checked: they are stored and formatted as they are.
class SimpleDate {
 public:
  /// Today's local date.
  SimpleDate() { setToToday(); }
  explicit SimpleDate(const LocalTime& local);
  SimpleDate(int year, int month, int day) : year_(year), month_(month), day_(day) {}
  virtual ~SimpleDate() = default;

  int getYear() const { return year_; }
  int getMonth() const { return month_; }
  int getDay() const { return day_; }
  void setYear(int year) { year_ = year; }
  void setMonth(int month) { month_ = month; }
  void setDay(int day) { day_ = day; }
  void setToToday();

  /// 1 January of the year 1 is day 1.
  std::int64_t getDayNumber() const;
  /// The day number in milliseconds.
  std::int64_t getMilliseconds() const;
  std::int64_t getDayOfYear() const { return std::int64_t{day_} + daysBeforeMonth(month_, year_); }

  void addDays(int days) { moveBy(days); }
  void subtractDays(int days) { moveBy(-std::int64_t{days}); }
  // Both move by the day number of the given date: (1, 1, n) stands for n days.
  void addDate(int year, int month, int day) { *this += SimpleDate(year, month, day); }
  void subtractDate(int year, int month, int day) { *this -= SimpleDate(year, month, day); }
  SimpleDate& operator+=(int days) { return moveBy(days); }
  SimpleDate& operator-=(int days) { return moveBy(-std::int64_t{days}); }
  SimpleDate& operator+=(const SimpleDate& other) { return moveBy(other.getDayNumber()); }
  SimpleDate& operator-=(const SimpleDate& other) { return moveBy(-other.getDayNumber()); }
  SimpleDate operator+(int days) const { return SimpleDate(*this) += days; }
  SimpleDate operator-(int days) const { return SimpleDate(*this) -= days; }
  SimpleDate operator+(const SimpleDate& other) const { return SimpleDate(*this) += other; }
  SimpleDate operator-(const SimpleDate& other) const { return SimpleDate(*this) -= other; }

  bool operator==(const SimpleDate& other) const { return getDayNumber() == other.getDayNumber(); }
  auto operator<=>(const SimpleDate& other) const { return getDayNumber() <=> other.getDayNumber(); }

  /// Replaces %C, %d, %m, %y and %Y as strftime does, %D by "%d.%m.%y", %F by "%d.%m.%Y", and %e by the month (not the
  /// day) without a leading zero.
  std::string format(std::string_view pattern) const;
  std::string toString() const { return format("%F"); }

 protected:
  SimpleDate& moveBy(std::int64_t days);

 private:
  int year_ = 1;
  int month_ = 1;
  int day_ = 1;
};

}  // namespace norv::util
