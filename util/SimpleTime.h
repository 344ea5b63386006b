#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace norv::util {

struct LocalTime;

inline constexpr std::int64_t kMillisecondsPerDay = 86'400'000;

struct TimeOfDay {
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

/// All 0 for a value that lies outside one day.
TimeOfDay splitMilliseconds(std::int64_t millisecondsOfDay);

/// A time of day. Its fields are not checked: an hour, minute or second out of range is stored and formatted as it is,
/// and counts as 0 in arithmetic and comparisons.
class SimpleTime {
 public:
  /// The current local time.
  SimpleTime() { setToNow(); }
  explicit SimpleTime(const LocalTime& local);
  SimpleTime(int hour, int minute, int second, int millisecond) : time_{hour, minute, second, millisecond} {}
  virtual ~SimpleTime() = default;

  int getHour() const { return time_.hour; }
  int getMinute() const { return time_.minute; }
  int getSecond() const { return time_.second; }
  int getMillisecond() const { return time_.millisecond; }
  void setHour(int hour) { time_.hour = hour; }
  void setMinute(int minute) { time_.minute = minute; }
  void setSecond(int second) { time_.second = second; }
  void setMillisecond(int millisecond) { time_.millisecond = millisecond; }

  void setToNow();
  void setFromMilliseconds(std::int64_t millisecondsOfDay) { time_ = splitMilliseconds(millisecondsOfDay); }
  void setFromSeconds(int secondsOfDay);
  /// "7:05:09". Throws boost::bad_lexical_cast when a part is no number.
  void setFromString(std::string_view text);

  int getSecondsOfDay() const;
  std::int64_t getMillisecondsOfDay() const;

  // Both wrap around at midnight and return the days carried: 1 into the next day, -1 into the day before.
  int add(int hour, int minute, int second, int millisecond);
  int subtract(int hour, int minute, int second, int millisecond);
  SimpleTime& operator+=(const SimpleTime& other);
  SimpleTime& operator-=(const SimpleTime& other);
  SimpleTime operator+(const SimpleTime& other) const { return SimpleTime(*this) += other; }
  SimpleTime operator-(const SimpleTime& other) const { return SimpleTime(*this) -= other; }

  bool operator==(const SimpleTime& other) const { return getMillisecondsOfDay() == other.getMillisecondsOfDay(); }
  auto operator<=>(const SimpleTime& other) const { return getMillisecondsOfDay() <=> other.getMillisecondsOfDay(); }

  /// Replaces %H, %I, %M, %p, %r, %R, %S and %T as strftime does, and %X by the millisecond.
  std::string format(std::string_view pattern) const;
  std::string toString() const { return format("%T"); }

 private:
  TimeOfDay time_;
};

}  // namespace norv::util
