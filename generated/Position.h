#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "generated/Fields.h"
#include "rules/RuntimeController.h"

// The words in which a rule states its condition. Each asks one of the runtime's services, and is true unless that
// answers False: a rule fires on Unknown as on True.
//
// A value with a formal error is neither filled nor empty, and no comparison holds for it, not even "!=". So a
// condition is never negated with "!": that would make it hold for such a value.

namespace norv_k71_2024 {

using sivrelrules_54_0::Comparison;
using sivrelrules_54_0::RuntimeController;

/// An exact amount. An empty field counts as 0.
class Number {
 public:
  Number(std::int32_t whole) : value_(sivrelrules_54_0::RationalNumber(whole)) {}
  /// A binary fraction is not exact; see percent().
  Number(double) = delete;
  explicit Number(sivrelrules_54_0::TAVRationalNumber value) : value_(std::move(value)) {}

  friend Number operator-(const Number& a, const Number& b) { return Number(a.value_ - b.value_); }
  friend Number operator*(const Number& a, const Number& b) { return Number(a.value_ * b.value_); }

  friend bool operator==(const Number& a, const Number& b) { return holds(a, Comparison::equal, b); }
  friend bool operator!=(const Number& a, const Number& b) { return holds(a, Comparison::notEqual, b); }
  friend bool operator<(const Number& a, const Number& b) { return holds(a, Comparison::less, b); }
  friend bool operator<=(const Number& a, const Number& b) { return holds(a, Comparison::lessOrEqual, b); }
  friend bool operator>(const Number& a, const Number& b) { return holds(a, Comparison::greater, b); }
  friend bool operator>=(const Number& a, const Number& b) { return holds(a, Comparison::greaterOrEqual, b); }
  friend bool differByMoreThan1(const Number& a, const Number& b) {
    return holds(a, Comparison::differsByMoreThan1, b);
  }
  friend bool differByMoreThan10(const Number& a, const Number& b) {
    return holds(a, Comparison::differsByMoreThan10, b);
  }

 private:
  static bool holds(const Number& a, Comparison comparison, const Number& b) {
    return mayHold(RuntimeController::compareNumbers(comparison, a.value_, b.value_));
  }

  sivrelrules_54_0::TAVRationalNumber value_;
};

inline Number percent(std::int32_t rate) {
  return Number(sivrelrules_54_0::TAVRationalNumber(sivrelrules_54_0::RationalNumber(rate, 100)));
}

class Day {
 public:
  explicit Day(sivrelrules_54_0::TAVDate value) : value_(std::move(value)) {}

  friend Number year(const Day& day) { return Number(RuntimeController::getYear(day.value_)); }

  friend bool operator==(const Day& a, const Day& b) { return holds(a, Comparison::equal, b); }
  friend bool operator!=(const Day& a, const Day& b) { return holds(a, Comparison::notEqual, b); }
  friend bool operator<(const Day& a, const Day& b) { return holds(a, Comparison::less, b); }

 private:
  static bool holds(const Day& a, Comparison comparison, const Day& b) {
    return mayHold(RuntimeController::compareDates(comparison, a.value_, b.value_));
  }

  sivrelrules_54_0::TAVDate value_;
};

/// Compared byte by byte.
class Text {
 public:
  explicit Text(sivrelrules_54_0::TAVString value) : value_(std::move(value)) {}

  bool operator==(std::string_view other) const { return holds(Comparison::equal, other); }
  bool operator!=(std::string_view other) const { return holds(Comparison::notEqual, other); }
  bool isOneOf(std::initializer_list<std::string_view> others) const {
    return std::ranges::any_of(others, [this](std::string_view other) { return *this == other; });
  }

 private:
  bool holds(Comparison comparison, std::string_view other) const {
    return mayHold(RuntimeController::compareString(comparison, value_, other));
  }

  sivrelrules_54_0::TAVString value_;
};

/// The declaration as a rule sees it from the repetition that it stands at. `fields` are single fields, or one list.
class Position {
 public:
  /// Borrows both.
  Position(const RuntimeController& controller, const sivrelrules_54_0::IterationState& state)
      : controller_(controller), state_(state) {}

  bool allFieldsFilled(auto... fields) const {
    return mayHold(controller_.allFieldsFilled(state_, referencesOf(fields...)));
  }
  bool allFieldsEmpty(auto... fields) const {
    return mayHold(controller_.allFieldsEmpty(state_, referencesOf(fields...)));
  }
  bool anyFieldFilled(auto... fields) const {
    return mayHold(controller_.anyFieldFilled(state_, referencesOf(fields...)));
  }
  bool anyFieldEmpty(auto... fields) const {
    return mayHold(controller_.anyFieldEmpty(state_, referencesOf(fields...)));
  }
  /// One is filled and another empty.
  bool partiallyFilled(auto... fields) const {
    return mayHold(controller_.partiallyFilled(state_, referencesOf(fields...)));
  }
  bool moreThanOneFilled(auto... fields) const {
    return mayHold(controller_.moreThanOneFilled(state_, referencesOf(fields...)));
  }

  /// A section exists through a value without formal error, and is missing if it has no value at all.
  bool containerExists(Section section) const {
    return mayHold(controller_.containerExistsAt(nameOf(section), 1, sivrelrules_54_0::kNoRootIndex, state_,
                                                 referenceOf(section)));
  }
  bool containerMissing(Section section) const {
    return mayHold(
        controller_.containerMissing(nameOf(section), 1, sivrelrules_54_0::kNoRootIndex, state_, referenceOf(section)));
  }

  Number number(Field field) const { return Number(controller_.getWertAsNumber(state_, field.reference())); }
  Number sum(auto... fields) const { return Number(controller_.summe(state_, referencesOf(fields...))); }

  Text text(Field field) const { return Text(controller_.getWertAsString(state_, field.reference())); }
  /// The characters before `to`, counted from 0.
  Text substring(Field field, std::int32_t from, std::int32_t to) const {
    return Text(controller_.getSubstring(occurrence(field), from, to));
  }
  Number substringAsNumber(Field field, std::int32_t from, std::int32_t to) const {
    return Number(controller_.getSubstringAsNumber(occurrence(field), from, to));
  }

  /// A day without a year lies in the year of the declaration.
  Day startDate(Field period) const { return Day(controller_.getWertAsStartDate(occurrence(period))); }
  Day endDate(Field period) const { return Day(controller_.getWertAsEndDate(occurrence(period))); }
  Day date(std::string_view text, std::string_view mask) const { return Day(controller_.makeDate(text, mask)); }
  Day currentDate() const { return Day(controller_.getCurrentDate()); }

 private:
  sivrelrules_54_0::RtInternalIdentifier occurrence(Field field) const {
    return RuntimeController::resolveFieldReference(state_, field.reference());
  }

  const RuntimeController& controller_;
  const sivrelrules_54_0::IterationState& state_;
};

}  // namespace norv_k71_2024
