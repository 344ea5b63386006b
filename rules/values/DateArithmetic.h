#pragma once

#include <cstdint>

#include "rules/values/TAVDate.h"
#include "rules/values/TAVRationalNumber.h"

namespace sivrelrules_54_0 {

/// Any other code counts as `second`.
enum class CalendarUnit : std::int32_t { year = 1, month = 2, day = 5, hour = 11, minute = 12, second = 13 };

// An invalid operand makes the result invalid, an empty one makes it empty. Nothing here throws.

/// Shifts by the whole part of `amount`. No date if there was none, or if the result leaves the years 1400 to 9999.
TAVDate addToDate(const TAVDate& date, const TAVRationalNumber& amount, CalendarUnit unit);

/// The whole units from one date to the other, negative if `to` is the earlier; 0 if either has no value.
TAVRationalNumber dateDifference(const TAVDate& from, const TAVDate& to, CalendarUnit unit);

/// The year, month, day of the month, hour, minute or second; 0 if the date has no value.
TAVRationalNumber dateComponent(const TAVDate& date, CalendarUnit unit);

}  // namespace sivrelrules_54_0
