/*
 * Folds a series of field values into one result and records how missing or doubtful values affect
 * it. Values go in through add() and gaps through markIncomplete(); result() changes nothing, so
 * it can be read at any point. The number combiners share the bookkeeping in NumberCombiner and
 * differ in the fold step and in the direction a gap could move the result. Dates know no
 * direction: there doubt turns the result into its empty form.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <set>

#include "rules/values/TAVDate.h"
#include "rules/values/TAVDateRange.h"
#include "rules/values/TAVRationalNumber.h"
#include "rules/values/TAVString.h"

namespace sivrelrules_54_0 {

/// Folds values into one, and knows what missing values do to its flags. A `format` is the field's, or null.
template <typename In, typename Out = In>
class Combiner {
 public:
  using Input = In;
  using Output = Out;

  virtual ~Combiner() = default;

  static Out invalidValue() { return Out::invalid(); }

  /// With `checkEmpty`, the 0 that stands in for an empty field counts as a missing value.
  virtual void add(const In& value, const IFormatDefinition* format, bool checkEmpty) = 0;

  /// Notes that values are missing.
  virtual void markIncomplete(const IFormatDefinition* /*format*/) { incomplete_ = true; }

  /// `uncertain`: an uncertain reference took part.
  virtual Out result(bool uncertain) const = 0;

 protected:
  bool incomplete_ = false;
};

// The nested combiners can use the private accumulator_ and nothingYet_ because a nested class has
// access to the members of its enclosing class.
class NumberCombiner : public Combiner<TAVRationalNumber> {
 public:
  class SummeCombiner;
  class MaxWertCombiner;
  class MinWertCombiner;
  class FirstValueCombinerNumber;

  void add(const TAVRationalNumber& value, const IFormatDefinition* format, bool checkEmpty) final {
    // Only a zero flagged empty or invalid counts as missing. A flagged value with another number
    // is still combined, and without checkEmpty so is the flagged zero.
    if (checkEmpty && (value.isEmpty() || value.isInvalid()) && value.getValue().isZero())
      return markIncomplete(format);
    accumulator_ = combine(value);
    nothingYet_ = false;
  }

  void markIncomplete(const IFormatDefinition* format) final {
    incomplete_ = true;
    // Stays set once one gap could have lowered the result, since each gap may come with a
    // different format.
    mayBeSmaller_ = mayBeSmaller_ || smallerIfIncomplete(format);
  }

  // Without gaps or uncertainty the accumulator goes out with its own flags. Otherwise its number
  // gets new ones: both directions are open if a reference was uncertain or no value was combined,
  // else the subclass decides. 3 and 4 with one gap in a field without negative numbers sum to 7,
  // mayBeGreater but not mayBeSmaller.
  TAVRationalNumber result(bool uncertain) const final {
    if (!uncertain && !incomplete_) return accumulator_;
    const bool open = uncertain || nothingYet_;
    return TAVRationalNumber(accumulator_.getValue(),
                             {.mayBeGreater = open || greaterIfIncomplete(), .mayBeSmaller = open || mayBeSmaller_});
  }

 private:
  virtual TAVRationalNumber combine(const TAVRationalNumber& value) const = 0;
  virtual bool greaterIfIncomplete() const = 0;
  virtual bool smallerIfIncomplete(const IFormatDefinition* format) const = 0;

  TAVRationalNumber accumulator_;
  // Lets the first value replace the accumulator's start value, which could otherwise win a
  // maximum or minimum.
  bool nothingYet_ = true;
  bool mayBeSmaller_ = false;
};

class NumberCombiner::SummeCombiner final : public NumberCombiner {
  TAVRationalNumber combine(const TAVRationalNumber& value) const override { return accumulator_ + value; }
  bool greaterIfIncomplete() const override { return true; }
  bool smallerIfIncomplete(const IFormatDefinition* format) const override { return allowsNegativeNumbers(format); }
};

// A gap can hide a greater value but cannot lower the maximum: 3, 8 and a gap give 8 with
// mayBeGreater only.
class NumberCombiner::MaxWertCombiner final : public NumberCombiner {
  TAVRationalNumber combine(const TAVRationalNumber& value) const override {
    return nothingYet_ ? value : TAVRationalNumber::max(accumulator_, value);
  }
  bool greaterIfIncomplete() const override { return true; }
  bool smallerIfIncomplete(const IFormatDefinition*) const override { return false; }
};

// The mirror image of the maximum: 3, 8 and a gap give 3 with mayBeSmaller only.
class NumberCombiner::MinWertCombiner final : public NumberCombiner {
  TAVRationalNumber combine(const TAVRationalNumber& value) const override {
    return nothingYet_ ? value : TAVRationalNumber::min(accumulator_, value);
  }
  bool greaterIfIncomplete() const override { return false; }
  bool smallerIfIncomplete(const IFormatDefinition*) const override { return true; }
};

// A gap after the first value changes nothing: 5 and then a gap give 5 with both flags false,
// because nothingYet_ is false by then.
class NumberCombiner::FirstValueCombinerNumber final : public NumberCombiner {
  TAVRationalNumber combine(const TAVRationalNumber& value) const override {
    return nothingYet_ ? value : accumulator_;
  }
  bool greaterIfIncomplete() const override { return nothingYet_; }
  bool smallerIfIncomplete(const IFormatDefinition*) const override { return nothingYet_; }
};

// Has no counterpart to nothingYet_: the first date is compared with a default-constructed one, so
// the result relies on TAVDate::max and min letting a real date win over it.
class DateCombiner : public Combiner<TAVDate> {
 public:
  class MaxValueCombiner;
  class MinValueCombiner;

  void add(const TAVDate& value, const IFormatDefinition*, bool) final { accumulator_ = combine(value); }
  TAVDate result(bool uncertain) const final {
    return uncertain || incomplete_ ? accumulator_.asEmpty() : accumulator_;
  }

 private:
  virtual TAVDate combine(const TAVDate& value) const = 0;

  TAVDate accumulator_;
};

class DateCombiner::MaxValueCombiner final : public DateCombiner {
  TAVDate combine(const TAVDate& value) const override { return TAVDate::max(accumulator_, value); }
};

class DateCombiner::MinValueCombiner final : public DateCombiner {
  TAVDate combine(const TAVDate& value) const override { return TAVDate::min(accumulator_, value); }
};

/// The first date or range, with the flags of all that came before it.
template <typename Value>
class FirstValueCombiner final : public Combiner<Value> {
 public:
  void add(const Value& value, const IFormatDefinition*, bool) override {
    if (first_.hasValue()) return;
    // Flags are gathered before the value is kept, so those of the first value itself count too.
    emptySeen_ |= value.isEmpty();
    invalidSeen_ |= value.isInvalid();
    if (value.hasValue()) first_ = value;
  }

  Value result(bool uncertain) const override {
    // Invalid outranks empty. A gap noted by markIncomplete() matters only if no value was found
    // at all.
    if (invalidSeen_) return Value::invalid();
    return emptySeen_ || uncertain || (!first_.hasValue() && this->incomplete_) ? first_.asEmpty() : first_;
  }

 private:
  Value first_;
  bool emptySeen_ = false;
  bool invalidSeen_ = false;
};

using FirstValueCombinerDate = FirstValueCombiner<TAVDate>;
using FirstValueCombinerDateRange = FirstValueCombiner<TAVDateRange>;

// Ignores gaps and uncertainty: the first string with a value wins, and without one the result
// stays TAVString::empty().
class FirstValueCombinerString final : public Combiner<TAVString> {
 public:
  void add(const TAVString& value, const IFormatDefinition*, bool) override {
    if (!first_.hasValue() && value.hasValue()) first_ = value;
  }
  TAVString result(bool) const override { return first_; }

 private:
  TAVString first_ = TAVString::empty();
};

// Equal values count once: A, B, A and a missing value give 2 with mayBeGreater, as the missing
// one could be a third. A stored value flagged empty opens both directions.
template <typename Value>
class NumberOfDifferentValuesCombiner final : public Combiner<Value, TAVRationalNumber> {
 public:
  void add(const Value& value, const IFormatDefinition* format, bool) override {
    if (!value.hasValue()) return this->markIncomplete(format);
    values_.insert(value);
  }

  TAVRationalNumber result(bool uncertain) const override {
    const bool open = uncertain || std::ranges::any_of(values_, &Value::isEmpty);
    return TAVRationalNumber(std::ssize(values_), {.invalid = std::ranges::any_of(values_, &Value::isInvalid),
                                                   .mayBeGreater = open || this->incomplete_,
                                                   .mayBeSmaller = open});
  }

 private:
  std::set<Value> values_;
};

}  // namespace sivrelrules_54_0
