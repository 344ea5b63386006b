#pragma once

#include <utility>

namespace sivrelrules_54_0 {

/// A value as a rule sees it: it keeps the reason why it is not an ordinary value, so that a condition never takes a
/// substitute for the real thing.
class TAVValue {
 public:
  virtual ~TAVValue() = default;

  /// It comes from a field with a formal error, or from an operation on such a value.
  virtual bool isInvalid() const = 0;

  /// It stands in for something that was not given.
  virtual bool isEmpty() const = 0;

  /// It holds a usable value.
  virtual bool hasValue() const = 0;

 protected:
  TAVValue() = default;
  TAVValue(const TAVValue&) = default;
  TAVValue& operator=(const TAVValue&) = default;
};

/// The flags of a text, a date or a date range.
struct ValueFlags {
  bool empty = false;
  bool invalid = false;

  friend bool operator==(ValueFlags, ValueFlags) = default;
  friend bool operator<(ValueFlags a, ValueFlags b) {
    return std::pair(a.empty, a.invalid) < std::pair(b.empty, b.invalid);
  }
};

/// A value whose flags say nothing but whether it is empty or invalid.
class FlaggedValue : public TAVValue {
 public:
  bool isInvalid() const final { return flags_.invalid; }
  bool isEmpty() const final { return flags_.empty; }
  bool isEmptyOrInvalid() const { return flags_.empty || flags_.invalid; }
  ValueFlags flags() const { return flags_; }

 protected:
  explicit FlaggedValue(ValueFlags flags) : flags_(flags) {}

 private:
  ValueFlags flags_;
};

}  // namespace sivrelrules_54_0
