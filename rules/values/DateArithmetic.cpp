/*
 * Moves dates by calendar units, counts the units between two dates and reads single units out of
 * a date. The public functions settle invalid operands first, then missing values, while emptiness
 * only travels along as a flag on the result. Years and months vary in length and go through the
 * calendar, the other units through a number of seconds.
 */
#include "rules/values/DateArithmetic.h"

namespace sivrelrules_54_0 {
namespace {

// For the units of a fixed length.
constexpr std::int64_t secondsIn(CalendarUnit unit) {
  switch (unit) {
    case CalendarUnit::day: return 86'400;
    case CalendarUnit::hour: return 3'600;
    case CalendarUnit::minute: return 60;
    default: return 1;
  }
}

DateTime shift(DateTime time, std::int32_t amount, CalendarUnit unit) {
  if (unit == CalendarUnit::year) return addYears(time, amount);
  if (unit == CalendarUnit::month) return addMonths(time, amount);
  return addSeconds(time, amount * secondsIn(unit));
}

std::int64_t wholeUnits(DateTime from, DateTime to, CalendarUnit unit) {
  // Counting from the earlier date means the correction below only ever has to step down.
  if (to < from) return -wholeUnits(to, from, unit);
  if (unit != CalendarUnit::year && unit != CalendarUnit::month) return (to - from).total_seconds() / secondsIn(unit);

  // The calendar fields alone give the units begun; one comes off if the shifted start overshoots.
  // From 15 January to 10 March 2 months are begun, but 15 March is later than the 10th, so 1 is
  // whole.
  std::int32_t begun = to.date().year() - from.date().year();
  if (unit == CalendarUnit::month) begun = begun * kMonthsPerYear + to.date().month() - from.date().month();
  return to < shift(from, begun, unit) ? begun - 1 : begun;
}

std::int64_t component(DateTime time, CalendarUnit unit) {
  switch (unit) {
    case CalendarUnit::year: return time.date().year();
    case CalendarUnit::month: return time.date().month();
    case CalendarUnit::day: return time.date().day();
    case CalendarUnit::hour: return time.time_of_day().hours();
    case CalendarUnit::minute: return time.time_of_day().minutes();
    default: return time.time_of_day().seconds();
  }
}

TAVRationalNumber wholeNumber(std::int64_t value, bool empty) {
  return TAVRationalNumber(value, {.mayBeGreater = empty, .mayBeSmaller = empty});
}

}  // namespace

TAVDate addToDate(const TAVDate& date, const TAVRationalNumber& amount, CalendarUnit unit) {
  if (date.isInvalid() || amount.isInvalid()) return TAVDate::invalid();
  // A NaN amount has no whole part to shift by, so it leads to no date.
  return TAVDate(amount.isNaN() ? DateTime() : shift(date.getDateTime(), amount.getInt(), unit),
                 {.empty = date.isEmpty() || amount.isEmpty()});
}

TAVRationalNumber dateDifference(const TAVDate& from, const TAVDate& to, CalendarUnit unit) {
  if (from.isInvalid() || to.isInvalid()) return TAVRationalNumber::invalid();
  const bool known = !from.getDateTime().is_special() && !to.getDateTime().is_special();
  return wholeNumber(known ? wholeUnits(from.getDateTime(), to.getDateTime(), unit) : 0,
                     from.isEmpty() || to.isEmpty());
}

TAVRationalNumber dateComponent(const TAVDate& date, CalendarUnit unit) {
  if (date.isInvalid()) return TAVRationalNumber::invalid();
  return wholeNumber(date.getDateTime().is_special() ? 0 : component(date.getDateTime(), unit), date.isEmpty());
}

}  // namespace sivrelrules_54_0
