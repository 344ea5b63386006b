#pragma once

#include "rules/values/DateTime.h"
#include "rules/values/TAVValue.h"

namespace sivrelrules_54_0 {

/// A date with its time of day.
class TAVDate final : public FlaggedValue {
 public:
  /// No date, and no flag.
  TAVDate() : FlaggedValue({}) {}
  explicit TAVDate(DateTime dateTime, ValueFlags flags = {}) : FlaggedValue(flags), dateTime_(dateTime) {}

  static TAVDate empty() { return TAVDate({}, {.empty = true}); }
  static TAVDate invalid() { return TAVDate({}, {.invalid = true}); }

  /// The later and the earlier date. One without a value gives way to the other, but passes on its flags.
  static TAVDate max(const TAVDate& a, const TAVDate& b) { return choose(a, b, b.dateTime_ < a.dateTime_); }
  static TAVDate min(const TAVDate& a, const TAVDate& b) { return choose(a, b, a.dateTime_ < b.dateTime_); }

  DateTime getDateTime() const { return dateTime_; }
  bool hasValue() const override { return !dateTime_.is_not_a_date_time(); }
  TAVDate asEmpty() const { return TAVDate(dateTime_, {.empty = true, .invalid = isInvalid()}); }

  friend bool operator==(const TAVDate& a, const TAVDate& b) {
    return a.dateTime_ == b.dateTime_ && a.flags() == b.flags();
  }
  friend bool operator<(const TAVDate& a, const TAVDate& b) {
    return a.dateTime_ != b.dateTime_ ? a.dateTime_ < b.dateTime_ : a.flags() < b.flags();
  }

 private:
  static TAVDate choose(const TAVDate& a, const TAVDate& b, bool preferA) {
    if (a.isInvalid() || b.isInvalid()) return invalid();
    const bool takeA = a.hasValue() && (preferA || !b.hasValue());
    return TAVDate(takeA ? a.dateTime_ : b.dateTime_, {.empty = a.isEmpty() || b.isEmpty()});
  }

  DateTime dateTime_;
};

}  // namespace sivrelrules_54_0
