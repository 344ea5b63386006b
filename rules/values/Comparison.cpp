/*
 * Evaluates a comparison whose operator is chosen at run time, for numbers, points in time, date
 * ranges and strings. Numbers and times share plainTest, and numbers also know the tolerance
 * operators; ranges and strings accept only equality and inequality. Operands without a usable
 * value are dealt with before the operator is examined, so an unsuitable operator does not always
 * throw.
 */
#include "rules/values/Comparison.h"

#include <optional>
#include <stdexcept>

#include "rules/values/Strings.h"

namespace sivrelrules_54_0 {
namespace {

// Shows the operator's number. lineEnd lets callers keep their differing texts: numbers end
// without a line break, times with one.
[[noreturn]] void throwUnknown(Comparison comparison, std::string_view lineEnd) {
  throw std::runtime_error(concat("Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <",
                                  static_cast<std::uint32_t>(comparison), ">", lineEnd));
}

// Nothing for an operator that is none of the six plain ones.
template <typename Value>
std::optional<bool> plainTest(Comparison comparison, const Value& a, const Value& b) {
  switch (comparison) {
    case Comparison::greater: return a > b;
    case Comparison::notEqual: return a != b;
    case Comparison::less: return a < b;
    case Comparison::equal: return a == b;
    case Comparison::greaterOrEqual: return a >= b;
    case Comparison::lessOrEqual: return a <= b;
    default: return std::nullopt;
  }
}

// Also serves throwOnlyEquality as the test for whether an operator is a tolerance operator.
std::optional<std::int32_t> toleranceOf(Comparison comparison) {
  switch (comparison) {
    case Comparison::differsByMoreThan10: return 10;
    case Comparison::differsByMoreThan5: return 5;
    case Comparison::differsByMoreThan2: return 2;
    case Comparison::differsByMoreThan1: return 1;
    default: return std::nullopt;
  }
}

bool exactTest(Comparison comparison, const RationalNumber& a, const RationalNumber& b) {
  if (const auto holds = plainTest(comparison, a, b)) return *holds;
  // The limit itself is still within tolerance: for differsByMoreThan10, 12 and 2 give false, 13
  // and 2 give true.
  if (const auto tolerance = toleranceOf(comparison)) return (a - b).abs() > *tolerance;
  throwUnknown(comparison, "");
}

// For operands that know only == and !=. The two error texts call them differently.
[[noreturn]] void throwOnlyEquality(Comparison comparison, std::string_view operands, std::string_view parameters) {
  if (toleranceOf(comparison)) {
    throw std::runtime_error(concat("Fehlerhafte Codeerzeugung: Aufruf eines ToleranzVergleichs mit ", parameters));
  }
  // Relies on lessOrEqual having the highest number of the plain operators. Tolerance operators
  // must be sorted out first to get their own message.
  if (comparison > Comparison::lessOrEqual) throwUnknown(comparison, "\n");
  throw std::runtime_error(
      concat("Fehlerhafte Codeerzeugung: Bei ", operands, " sind nur die Vergleichsoperatoren '==' und '!=' erlaubt."));
}

}  // namespace

ThreeValued compareNumbers(Comparison comparison, const TAVRationalNumber& a, const TAVRationalNumber& b) {
  if (a.isNaN() || b.isNaN() || a.isInvalid() || b.isInvalid()) return ThreeValued::False;
  // A comparison that fails on the stored values is plainly False; only one that holds is examined
  // for uncertainty.
  if (!exactTest(comparison, a.getValue(), b.getValue())) return ThreeValued::False;

  // With a = 5 and b = 3, "greater" is in doubt only if a may be smaller or b may be greater,
  // since both make a - b fall.
  const bool mayRise = a.mayBeGreater() || b.mayBeSmaller();  // Said of a - b.
  const bool mayFall = a.mayBeSmaller() || b.mayBeGreater();
  switch (comparison) {
    case Comparison::greater:
    case Comparison::greaterOrEqual: return toThreeValued(true, mayFall);
    case Comparison::less:
    case Comparison::lessOrEqual: return toThreeValued(true, mayRise);
    case Comparison::equal: return toThreeValued(true, mayRise || mayFall);
    // Inequality and the tolerance operators are in doubt when the gap may shrink. For a = 2 and b
    // = 15 the difference is -13, so a rise brings it closer to 0; with a above b, a fall does.
    default: return toThreeValued(true, a < b ? mayRise : mayFall);
  }
}

bool compareDateTimes(Comparison comparison, DateTime a, DateTime b) {
  // Applies to notEqual too: a missing time differs from nothing.
  if (a.is_not_a_date_time() || b.is_not_a_date_time()) return false;
  if (const auto holds = plainTest(comparison, a, b)) return *holds;
  throwUnknown(comparison, "\n");
}

// A missing bound makes its own part false. Equality then fails, but notEqual still holds if the
// other bounds differ. Tolerance operators already throw in compareDateTimes once both times of a
// pair are present.
bool compareDateRanges(Comparison comparison, const TAVDateRange& a, const TAVDateRange& b) {
  const bool starts = compareDateTimes(comparison, a.getStart(), b.getStart());
  const bool ends = compareDateTimes(comparison, a.getEnd(), b.getEnd());
  if (comparison == Comparison::equal) return starts && ends;
  if (comparison == Comparison::notEqual) return starts || ends;
  throwOnlyEquality(comparison, "Date-Ranges", "Date-Ranges");
}

bool compareStrings(Comparison comparison, std::string_view a, std::string_view b) {
  // An empty string equals nothing, not even another empty one, and differs from nothing either.
  if (a.empty() || b.empty()) return false;
  if (comparison == Comparison::equal) return a == b;
  if (comparison == Comparison::notEqual) return a != b;
  throwOnlyEquality(comparison, "Strings", "Stringparametern");
}

}  // namespace sivrelrules_54_0
