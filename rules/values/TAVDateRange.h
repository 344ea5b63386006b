/*
 * Holds a start and an end date together with the empty and invalid flags inherited from
 * FlaggedValue. Objects do not change through their methods: asEmpty returns a flagged copy. The
 * order of the two dates is not checked.
 */
#pragma once

#include "rules/values/DateTime.h"
#include "rules/values/TAVValue.h"

namespace sivrelrules_54_0 {

/// A period from one date to another.
class TAVDateRange final : public FlaggedValue {
 public:
  /// No range, and no flag.
  TAVDateRange() : FlaggedValue({}) {}
  TAVDateRange(DateTime start, DateTime end, ValueFlags flags = {}) : FlaggedValue(flags), start_(start), end_(end) {}

  static TAVDateRange empty() { return {{}, {}, {.empty = true}}; }
  static TAVDateRange invalid() { return {{}, {}, {.invalid = true}}; }

  DateTime getStart() const { return start_; }
  DateTime getEnd() const { return end_; }
  // One missing end is enough to leave the range without a value; the flags play no part.
  bool hasValue() const override { return !start_.is_not_a_date_time() && !end_.is_not_a_date_time(); }
  TAVDateRange asEmpty() const { return {start_, end_, {.empty = true, .invalid = isInvalid()}}; }

  friend bool operator==(const TAVDateRange& a, const TAVDateRange& b) {
    return a.start_ == b.start_ && a.end_ == b.end_ && a.flags() == b.flags();
  }
  friend bool operator<(const TAVDateRange& a, const TAVDateRange& b) {
    if (a.start_ != b.start_) return a.start_ < b.start_;
    // Flags break the tie, in keeping with operator==, which also tells equal periods with
    // different flags apart.
    return a.end_ != b.end_ ? a.end_ < b.end_ : a.flags() < b.flags();
  }

 private:
  DateTime start_;
  DateTime end_;
};

}  // namespace sivrelrules_54_0
