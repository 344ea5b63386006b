/*
 * Compares flagged numbers, dates, ranges and texts and answers with a ThreeValued. Dates and
 * ranges are compared first and their flags weighed afterwards, while an empty or invalid text
 * gives False at once. The text overloads unwrap one operand after the other until compareTexts
 * sees two plain texts.
 */
#include "rules/RuntimeController.h"
#include "rules/values/Pattern.h"

namespace sivrelrules_54_0 {
namespace {

// An invalid operand turns the outcome into false; an empty one is passed on as uncertainty.
ThreeValued weighFlags(bool holds, const FlaggedValue& a, const FlaggedValue& b) {
  return toThreeValued(holds && !a.isInvalid() && !b.isInvalid(), a.isEmpty() || b.isEmpty());
}

}  // namespace

// The namespace qualifier is needed: without it the name would find this member, which would call
// itself.
ThreeValued RuntimeController::compareNumbers(Comparison comparison, const TAVRationalNumber& a,
                                              const TAVRationalNumber& b) {
  return sivrelrules_54_0::compareNumbers(comparison, a, b);
}

ThreeValued RuntimeController::compareDates(Comparison comparison, const TAVDate& a, const TAVDate& b) {
  return weighFlags(compareDateTimes(comparison, a.getDateTime(), b.getDateTime()), a, b);
}

ThreeValued RuntimeController::compareRanges(Comparison comparison, const TAVDateRange& a, const TAVDateRange& b) {
  return weighFlags(compareDateRanges(comparison, a, b), a, b);
}

// False holds for every operator here, so an inequality with an empty text is not fulfilled
// either.
ThreeValued RuntimeController::compareString(Comparison comparison, const TAVString& a, const TAVString& b) {
  return b.isEmptyOrInvalid() ? ThreeValued::False : compareString(comparison, a, b.getText());
}

ThreeValued RuntimeController::compareString(Comparison comparison, const TAVString& a, std::string_view b) {
  return a.isEmptyOrInvalid() ? ThreeValued::False : compareTexts(comparison, a.getText(), b);
}

ThreeValued RuntimeController::compareString(Comparison comparison, std::string_view a, const TAVString& b) {
  return compareString(comparison, b, a);  // Texts know only symmetric operators.
}

ThreeValued RuntimeController::compareTexts(Comparison comparison, std::string_view a, std::string_view b) {
  return toThreeValued(compareStrings(comparison, a, b));
}

// A value that is absent fulfils neither operator. For doesNotMatch, a text that fails the pattern
// compares false == false and so holds.
ThreeValued RuntimeController::matchesPattern(Comparison comparison, const TAVString& value, std::string_view pattern) {
  const bool wantsMatch = comparison != Comparison::doesNotMatch;
  return toThreeValued(value.hasValue() && getCachedPattern(pattern).matches(value.getText()) == wantsMatch);
}

}  // namespace sivrelrules_54_0
