#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "rules/FieldReference.h"
#include "rules/IErgebnis.h"
#include "rules/InternedName.h"
#include "rules/ThreeValued.h"
#include "rules/ValidationLogger.h"
#include "rules/values/Comparison.h"
#include "rules/values/DateArithmetic.h"
#include "rules/values/TAVString.h"

namespace sivrelrules_54_0 {

class FieldLoop;
class IMetaDataValidierung;
class RepetitionNotUniqueErrorCache;
class RunState;
struct DatumMitFormat;
struct ValidationParameters;

enum class FieldState : std::int32_t {
  FILLED = 0,
  EMPTY = 1,
  INVALID = 2,  ///< It has a formal error.
};

using FieldReferences = std::span<const FieldReference>;

/// All that a rule can ask about the data of one validation run, and its way to report. Lives for that run, on its
/// thread, and borrows what it is given.
///
/// Missing and invalid data never throw: values carry flags, and conditions answer Unknown or False. `state` is the
/// repetition that the rule stands at. A service that takes a single reference throws std::invalid_argument if that
/// has a range.
class RuntimeController {
 public:
  RuntimeController(IErgebnis* ergebnis, RunState& runState, ValidationLogger& logger,
                    const ValidationParameters& parameters, const IMetaDataValidierung& metadata);
  RuntimeController(const RuntimeController&) = delete;
  RuntimeController& operator=(const RuntimeController&) = delete;
  virtual ~RuntimeController() = default;

  // Reporting and timing.

  /// What is reported from now on belongs to this rule.
  virtual void startRule(std::string_view id, Severity severity, bool ohneWurzelindex) = 0;
  virtual void reportFinding(InternedName field, const IterationState& state, std::string_view number,
                             std::string_view message) = 0;
  virtual void reportEvaluationError(InternedName field, const IterationState& state, std::string_view number,
                                     const std::exception& error) = 0;
  virtual void logRuleNotEvaluated(std::string_view reason) = 0;

  /// False, with a line in the log, if the sub-areas' index fields are faulty, so that the rule must be skipped.
  bool checkUsbIndexFields();

  /// These two do nothing unless the logger traces.
  ValidationLogger::Timestamp getTimestamp() const { return logger_.startZeitmessung(); }
  void logRuleDuration(std::string_view label, Index index, ValidationLogger::Timestamp start) const {
    logger_.logRegelZeit(label, index, start);
  }

  RunState* getRunState() const { return &runState_; }
  ValidationLogger* getRuleLogger() const { return &logger_; }

  /// Null unless the rule set has such a field.
  const IFormatDefinition* getFormatDefinition(InternedName field) const;

  // One occurrence (RuntimeControllerValues.cpp).

  static RtInternalIdentifier resolveFieldReference(const IterationState& state, const FieldReference& field);

  /// With `strict`, a container around an invalid field is invalid too, unless the rule set follows the H model.
  bool isValid(const RtInternalIdentifier& id, bool strict = false) const;
  FieldState getFieldState(const RtInternalIdentifier& id, bool strict = false) const;

  /// The value in internal form; empty if there is none or it is invalid.
  std::string getValueText(const RtInternalIdentifier& id) const;

  TAVString getWertAsString(const RtInternalIdentifier& id) const;
  TAVString getWertAsString(const IterationState& state, const FieldReference& field) const;
  static TAVString toTAVString(std::string_view text) { return TAVString(std::string(text)); }

  /// An empty field is 0 and may be greater; smaller too, unless its format has no sign.
  TAVRationalNumber getWertAsNumber(const RtInternalIdentifier& id) const;
  TAVRationalNumber getWertAsNumber(const IterationState& state, const FieldReference& field) const;
  TAVRationalNumber getWertAsNumberWithoutCheck(const RtInternalIdentifier& id) const;

  /// Lengths and positions count characters. A text with fewer than `to` of them gives the empty text.
  TAVString getSubstring(const RtInternalIdentifier& id, std::int32_t from, std::int32_t to) const;
  /// 0 unless the part consists of digits.
  TAVRationalNumber getSubstringAsNumber(const RtInternalIdentifier& id, std::int32_t from, std::int32_t to) const;
  TAVRationalNumber getLength(const RtInternalIdentifier& id) const;
  TAVRationalNumber getLength(const IterationState& state, const FieldReference& field) const;

  /// The first index of a filled field; otherwise invalid.
  TAVRationalNumber getIndexAsNumber(const RtInternalIdentifier& id) const;
  TAVRationalNumber getIndexAsNumber(const IterationState& state, const FieldReference& field) const;
  /// Invalid if a semantic index stands there and no repetition has its key.
  TAVRationalNumber getLastIndexAsNumber(const RtInternalIdentifier& id) const;
  TAVRationalNumber getLastIndexAsNumber(const IterationState& state, const FieldReference& field) const;

  static TAVRationalNumber roundCeiling(const TAVRationalNumber& x, unsigned digits) { return x.roundUp(digits); }
  static TAVRationalNumber roundHalfUp(const TAVRationalNumber& x, unsigned digits) { return x.round(digits); }
  TAVRationalNumber roundCeiling(const RtInternalIdentifier& id, unsigned digits) const;
  TAVRationalNumber roundHalfUp(const RtInternalIdentifier& id, unsigned digits) const;

  // Sections and repetitions (RuntimeControllerRepetitions.cpp). A section is a top-level element, named without "/".

  /// The highest index in the data at a path level (0: the sections); 1 for a level without data.
  Index getMaxIndex(std::int32_t level) const;
  Index getTopLevelMaxIndex() const;
  TAVRationalNumber getRecordedTopLevelCount() const;
  TAVRationalNumber getRepetitionCount(std::string_view section, Index rootIndex) const;

  /// Either index may be kAnyIndex. `state` and `container` give the key for a semantic `index`.
  ThreeValued containerExists(std::string_view section, Index index, Index rootIndex) const;
  ThreeValued containerExistsAt(std::string_view section, Index index, Index rootIndex, const IterationState& state,
                                const FieldReference& container) const;
  /// Unknown if the section has no data there, not even invalid data.
  ThreeValued containerMissing(std::string_view section, Index index, Index rootIndex) const;
  ThreeValued containerMissing(std::string_view section, Index index, Index rootIndex, const IterationState& state,
                               const FieldReference& container) const;

  /// Narrows the ranges of a loop over `reference` to the highest indices in the data. True if that cut any.
  bool clipFieldLoop(FieldLoop& loop, const FieldReference& reference) const;

  /// Unknown if one of the fields is filled in this row, and all are empty in the row before.
  ThreeValued zeilenNichtAufsteigend(const IterationState& state, FieldReferences fields) const;
  /// Unknown if the filled occurrences have exactly the second indices 1 to n.
  ThreeValued indicesContiguous(const IterationState& state, FieldReferences fields) const;
  /// Unknown if the section's repetitions are not numbered 1 to n.
  ThreeValued containerIndexGap(std::string_view section, Index rootIndex) const;
  /// Unknown if the section's sub-areas are not numbered 1 to n.
  ThreeValued outerIndexGap(std::string_view section) const;
  /// True if another repetition has the same values in the fields. `levels` are the positions of the state's indices
  /// that vary. The first call fills the cache, and later calls only read it.
  ThreeValued repetitionNotUnique(const IterationState& state, FieldReferences fields,
                                  std::span<const std::int32_t> levels, RepetitionNotUniqueErrorCache& cache,
                                  std::int32_t registryLevel) const;

  // Dates (RuntimeControllerDates.cpp). A date without a year lies in the assessment year.

  /// No date unless the field has a date format. A partly known date counts as its earliest day.
  TAVDate getWertAsDate(const RtInternalIdentifier& id) const;
  TAVDate getWertAsDate(const IterationState& state, const FieldReference& field) const;
  /// Throws std::out_of_range for a day that does not exist.
  TAVDate getWertAsDateWithMask(const RtInternalIdentifier& id, bool earliest, std::string_view mask) const;

  /// No range, and no date, unless the field has a date-range format.
  TAVDateRange getWertAsDateRange(const RtInternalIdentifier& id) const;
  TAVDateRange getWertAsDateRange(const IterationState& state, const FieldReference& field) const;
  TAVDate getWertAsStartDate(const RtInternalIdentifier& id) const;
  TAVDate getWertAsEndDate(const RtInternalIdentifier& id) const;

  /// These two throw std::invalid_argument for an end that is no date.
  TAVDateRange constructDateRange(const IterationState& state, const FieldReference& start,
                                  const FieldReference& end) const;
  static TAVDateRange datesAndFormatsToDateRange(std::span<const DatumMitFormat, 2> dates, std::int32_t year);

  ThreeValued dateRangesOverlap(const IterationState& state, FieldReferences fields) const;
  ThreeValued dateRangeOverlapsAny(const IterationState& state, const FieldReference& field,
                                   FieldReferences others) const;

  /// The same for every rule of the run.
  TAVDate getCurrentDateTime() const { return TAVDate(runDateTime_); }
  TAVDate getCurrentDate() const { return toDay(getCurrentDateTime()); }
  TAVDate getPeriodStart() const;

  /// What is no date or no time gives no date.
  TAVDate makeDate(std::string_view text, std::string_view mask) const;
  static TAVDate makeDate(const TAVRationalNumber& day, const TAVRationalNumber& month, const TAVRationalNumber& year);
  static TAVDate makeDate(const TAVRationalNumber& day, const TAVRationalNumber& month,
                          const TAVRationalNumber& century, const TAVRationalNumber& yearOfCentury);
  static TAVDate makeTime(const TAVRationalNumber& hour, const TAVRationalNumber& minute,
                          const TAVRationalNumber& second);
  static TAVDate makeDateTime(const TAVDate& date, const TAVDate& time);
  static TAVDate toDay(const TAVDate& date);
  static TAVDate timeOfDay(const TAVDate& date);

  static TAVRationalNumber getYear(const TAVDate& date);
  static TAVRationalNumber getQuarter(const TAVDate& date);
  static TAVRationalNumber getMonth(const TAVDate& date);
  static TAVRationalNumber getDay(const TAVDate& date);
  static TAVRationalNumber getHour(const TAVDate& date);
  static TAVRationalNumber getMinute(const TAVDate& date);
  static TAVRationalNumber getSecond(const TAVDate& date);

  static TAVDate addYears(const TAVDate& date, const TAVRationalNumber& amount);
  static TAVDate addMonths(const TAVDate& date, const TAVRationalNumber& amount);
  static TAVDate addDays(const TAVDate& date, const TAVRationalNumber& amount);
  static TAVDate addHours(const TAVDate& date, const TAVRationalNumber& amount);
  static TAVDate addMinutes(const TAVDate& date, const TAVRationalNumber& amount);
  static TAVDate addSeconds(const TAVDate& date, const TAVRationalNumber& amount);

  static TAVRationalNumber yearsBetween(const TAVDate& from, const TAVDate& to);
  static TAVRationalNumber monthsBetween(const TAVDate& from, const TAVDate& to);
  static TAVRationalNumber daysBetween(const TAVDate& from, const TAVDate& to);
  static TAVRationalNumber hoursBetween(const TAVDate& from, const TAVDate& to);
  static TAVRationalNumber minutesBetween(const TAVDate& from, const TAVDate& to);
  static TAVRationalNumber secondsBetween(const TAVDate& from, const TAVDate& to);

  // Predicates (RuntimeControllerPredicates.cpp). An invalid field is neither filled nor empty, and a condition that
  // rests on an empty field is at best Unknown.

  ThreeValued allFieldsFilled(const IterationState& state, FieldReferences fields) const;
  ThreeValued allFieldsEmpty(const IterationState& state, FieldReferences fields) const;
  ThreeValued anyFieldFilled(const IterationState& state, FieldReferences fields) const;
  ThreeValued anyFieldEmpty(const IterationState& state, FieldReferences fields) const;
  ThreeValued partiallyFilled(const IterationState& state, FieldReferences fields) const;
  ThreeValued moreThanOneFilled(const IterationState& state, FieldReferences fields) const;
  ThreeValued notExactlyOneFilled(const IterationState& state, FieldReferences fields) const;

  static ThreeValued valueFilled(const TAVValue& value);
  static ThreeValued valueEmpty(const TAVValue& value);

  /// These are all False for a field without a valid value.
  ThreeValued isInNumberSet(const RtInternalIdentifier& id, std::span<const TAVRationalNumber> set) const;
  ThreeValued isInNumberSet(const IterationState& state, const FieldReference& field,
                            std::span<const TAVRationalNumber> set) const;
  ThreeValued isNotInNumberSet(const RtInternalIdentifier& id, std::span<const TAVRationalNumber> set) const;
  ThreeValued isNotInNumberSet(const IterationState& state, const FieldReference& field,
                               std::span<const TAVRationalNumber> set) const;
  ThreeValued isInStringSet(const RtInternalIdentifier& id, std::span<const TAVString> set) const;
  ThreeValued isInStringSet(const IterationState& state, const FieldReference& field,
                            std::span<const TAVString> set) const;
  ThreeValued isNotInStringSet(const RtInternalIdentifier& id, std::span<const TAVString> set) const;
  ThreeValued isNotInStringSet(const IterationState& state, const FieldReference& field,
                               std::span<const TAVString> set) const;

  /// These compare numbers if the first of `fields` is a number field, and otherwise texts.
  ThreeValued anyValueIn(const IterationState& state, FieldReferences fields, FieldReferences set) const;
  ThreeValued anyValueIn(const IterationState& state, FieldReferences fields,
                         std::span<const std::string_view> set) const;
  ThreeValued anyValueNotIn(const IterationState& state, FieldReferences fields, FieldReferences set) const;
  ThreeValued anyValueNotIn(const IterationState& state, FieldReferences fields,
                            std::span<const std::string_view> set) const;
  ThreeValued noValueIn(const IterationState& state, FieldReferences fields, FieldReferences set) const;
  ThreeValued noValueIn(const IterationState& state, FieldReferences fields,
                        std::span<const std::string_view> set) const;
  ThreeValued hasDuplicateValues(const IterationState& state, FieldReferences fields) const;

  /// Whether the value is none of those that the field's enumeration lists under the category keys. Throws
  /// std::runtime_error if the field has no text format.
  ThreeValued valueNotInCategories(const IterationState& state, const FieldReference& field,
                                   std::span<const TAVString> keys) const;

  /// Both are False unless the field is filled.
  ThreeValued matchesPredefinedType(const IterationState& state, const FieldReference& field,
                                    std::string_view type) const;
  ThreeValued violatesPredefinedType(const IterationState& state, const FieldReference& field,
                                     std::string_view type) const;

  // Aggregates (RuntimeControllerAggregates.cpp). One invalid field makes the result invalid; empty fields and
  // repetitions beyond the data show in its flags.

  TAVRationalNumber summe(const IterationState& state, FieldReferences fields) const;
  TAVRationalNumber maxWert(const IterationState& state, FieldReferences fields) const;
  TAVRationalNumber minWert(const IterationState& state, FieldReferences fields) const;
  TAVRationalNumber firstValueNumber(const IterationState& state, FieldReferences fields) const;
  TAVDate maxDate(const IterationState& state, FieldReferences fields) const;
  TAVDate minDate(const IterationState& state, FieldReferences fields) const;
  TAVDate firstValueDate(const IterationState& state, FieldReferences fields) const;
  TAVDateRange firstValueDateRange(const IterationState& state, FieldReferences fields) const;
  TAVString firstValueString(const IterationState& state, FieldReferences fields) const;
  TAVRationalNumber numberOfDifferentDates(const IterationState& state, FieldReferences fields) const;
  TAVRationalNumber numberOfDifferentNumbers(const IterationState& state, FieldReferences fields) const;
  TAVRationalNumber numberOfDifferentStrings(const IterationState& state, FieldReferences fields) const;

  static TAVRationalNumber maxWertOf(std::span<const TAVRationalNumber> values);
  static TAVRationalNumber minWertOf(std::span<const TAVRationalNumber> values);
  static TAVDate maxDateOf(std::span<const TAVDate> values);
  static TAVDate minDateOf(std::span<const TAVDate> values);

  TAVRationalNumber countFilled(const IterationState& state, FieldReferences fields) const;
  TAVRationalNumber countEqual(const IterationState& state, FieldReferences fields, std::string_view text) const;
  TAVRationalNumber countEqual(const IterationState& state, FieldReferences fields,
                               const TAVRationalNumber& number) const;
  /// Multiplies the occurrences of the first and of the last reference in pairs.
  TAVRationalNumber sumOfProducts(const IterationState& state, FieldReferences fields) const;
  /// The highest last index of a filled occurrence.
  TAVRationalNumber highestFilledIndex(const IterationState& state, FieldReferences fields) const;
  /// Counts the repetitions of each key in which one of its fields is filled.
  TAVRationalNumber countFilledInMap(const IterationState& state,
                                     const std::map<FieldReference, std::vector<FieldReference>>& groups) const;

  // Comparisons (RuntimeControllerComparisons.cpp). They throw std::runtime_error for an operator that does not suit
  // the operands. An invalid operand makes them False.

  static ThreeValued compareNumbers(Comparison comparison, const TAVRationalNumber& a, const TAVRationalNumber& b);
  static ThreeValued compareDates(Comparison comparison, const TAVDate& a, const TAVDate& b);
  static ThreeValued compareRanges(Comparison comparison, const TAVDateRange& a, const TAVDateRange& b);

  /// An empty text neither equals another nor differs from it.
  static ThreeValued compareString(Comparison comparison, const TAVString& a, const TAVString& b);
  static ThreeValued compareString(Comparison comparison, const TAVString& a, std::string_view b);
  static ThreeValued compareString(Comparison comparison, std::string_view a, const TAVString& b);
  static ThreeValued compareTexts(Comparison comparison, std::string_view a, std::string_view b);

  /// Any operator but `doesNotMatch` asks for a match of the whole text. False for an empty text.
  static ThreeValued matchesPattern(Comparison comparison, const TAVString& value, std::string_view pattern);

 protected:
  IErgebnis* const ergebnis_;
  RunState& runState_;
  ValidationLogger& logger_;
  const ValidationParameters& parameters_;
  const IMetaDataValidierung& metadata_;

 private:
  const DateTime runDateTime_;
  const bool honoursStrict_;
};

}  // namespace sivrelrules_54_0
