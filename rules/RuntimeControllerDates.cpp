/*
 * Turns field texts and separate numbers into flagged dates and date ranges, and calculates with
 * them. Reading takes the mask from the field's format definition, or from the caller, parses the
 * text and wraps the result; empty or invalid texts return early with their flags. Ranges, whether
 * from one field or two, end in datesAndFormatsToDateRange, which throws if a side cannot be
 * parsed. The overlap checks build on the range reader, and the calendar methods at the end pass a
 * unit to shared helpers.
 */
#include <array>
#include <stdexcept>

#include "rules/Occurrences.h"
#include "rules/RuntimeController.h"
#include "rules/ValidationParameters.h"
#include "rules/formats/dates/DatumBereich.h"
#include "rules/formats/dates/FormatDefinitionDatum.h"
#include "rules/formats/dates/FormatDefinitionDatumBereich.h"
#include "rules/formats/dates/PartialDates.h"
#include "rules/metadata/DarstellungsOptionen.h"
#include "rules/metadata/IMetaDataValidierung.h"
#include "rules/values/Strings.h"

namespace sivrelrules_54_0 {
namespace {

// A date that was made of the parts, with their flags.
template <typename... Parts>
TAVDate madeOf(DateTime dateTime, const Parts&... parts) {
  // Invalid outweighs empty: an empty day with an invalid month gives an invalid date. With only
  // empty parts the given time is kept and marked empty. Other flags of the parts, such as
  // mayBeGreater, are not carried over.
  return (parts.isInvalid() || ...) ? TAVDate::invalid() : TAVDate(dateTime, {.empty = (parts.isEmpty() || ...)});
}

DatumBereich periodOf(const TAVDateRange& range) { return {range.getStart(), range.getEnd()}; }

}  // namespace

// Reads one occurrence as a date. The cast tests both for a missing definition and for a format of
// another kind, and either gives a default TAVDate.
TAVDate RuntimeController::getWertAsDate(const RtInternalIdentifier& id) const {
  const auto* format = dynamic_cast<const FormatDefinitionDatum*>(getFormatDefinition(id.getName()));
  if (!format) return {};
  const TAVString text = getWertAsString(id);
  // Passing the flags on keeps empty and invalid distinguishable for the caller.
  if (text.isEmptyOrInvalid()) return TAVDate({}, text.flags());

  DatumMitFormat date(text.getText(), format->getDatumFormat());
  // Has to come before the completion below, which works on the same date object.
  if (isJahrUnbekannt(date)) return TAVDate::invalid();
  // Only formats that allow partly known dates are completed, here towards the start of the
  // possible span.
  if (format->isTeilbekannt()) ergaenzeTeilbekanntesDatum(date, Datumsgrenze::Anfang);
  return TAVDate(parseDatumMitJahr(std::move(date), metadata_.getVeranlagungsjahr()));
}

TAVDate RuntimeController::getWertAsDate(const IterationState& state, const FieldReference& field) const {
  return getWertAsDate(resolveFieldReference(state, field));
}

// Differs from getWertAsDate in three ways: the caller supplies the mask, so the field's format is
// not consulted; completion is not tied to the format, and earliest chooses its direction; and the
// parser gets no year from the metadata.
TAVDate RuntimeController::getWertAsDateWithMask(const RtInternalIdentifier& id, bool earliest,
                                                 std::string_view mask) const {
  const TAVString text = getWertAsString(id);
  if (text.isEmptyOrInvalid()) return TAVDate({}, text.flags());

  DatumMitFormat date(text.getText(), mask);
  if (isJahrUnbekannt(date)) return TAVDate::invalid();
  ergaenzeTeilbekanntesDatum(date, getDatumsgrenze(earliest));
  return TAVDate(parseDatum(date));
}

// Reads one text that holds both ends of a range. A text that is present but has an end that
// cannot be parsed leads to std::invalid_argument from the last call, not to an invalid range, so
// callers must expect the exception.
TAVDateRange RuntimeController::getWertAsDateRange(const RtInternalIdentifier& id) const {
  const auto* format = dynamic_cast<const FormatDefinitionDatumBereich*>(getFormatDefinition(id.getName()));
  if (!format) return {};
  const TAVString text = getWertAsString(id);
  if (text.isEmptyOrInvalid()) return {{}, {}, text.flags()};

  const std::int32_t year = metadata_.getVeranlagungsjahr();
  const DarstellungsOptionen options(metadata_.getDezimalTrenner(), parameters_.darstellungsInformation, year);
  const std::string_view mask = format->getDatumFormat();
  // Splits the text at the format's separator into two dates, each with its own mask. The year and
  // the format's rule for a change of year go in here because the text may not settle them itself.
  const auto dates = zerlegeDatumBereich(text.getText(), format->getBereichTrenner(), mask,
                                         options.isTagMonatDarstellung(mask), year, format->getJahreswechsel());
  return datesAndFormatsToDateRange(dates, year);
}

TAVDateRange RuntimeController::getWertAsDateRange(const IterationState& state, const FieldReference& field) const {
  return getWertAsDateRange(resolveFieldReference(state, field));
}

// The range's flags go along with its start, so an empty or invalid range does not turn into an
// ordinary date.
TAVDate RuntimeController::getWertAsStartDate(const RtInternalIdentifier& id) const {
  const TAVDateRange range = getWertAsDateRange(id);
  return TAVDate(range.getStart(), range.flags());
}

TAVDate RuntimeController::getWertAsEndDate(const RtInternalIdentifier& id) const {
  const TAVDateRange range = getWertAsDateRange(id);
  return TAVDate(range.getEnd(), range.flags());
}

// Builds a range from two separate date fields, whose masks may differ.
TAVDateRange RuntimeController::constructDateRange(const IterationState& state, const FieldReference& start,
                                                   const FieldReference& end) const {
  const TAVString startText = getWertAsString(state, start);
  const TAVString endText = getWertAsString(state, end);
  // Checked before emptiness, so one invalid and one empty side give an invalid range.
  if (startText.isInvalid() || endText.isInvalid()) return TAVDateRange::invalid();
  if (startText.isEmpty() || endText.isEmpty()) return TAVDateRange::empty();

  // Runs only when both texts are present. A field without a date format therefore throws only
  // then, and the role names the side at fault.
  const auto withMask = [this](const TAVString& text, const FieldReference& field, std::string_view role) {
    const auto* format = dynamic_cast<const FormatDefinitionDatum*>(getFormatDefinition(field.getName()));
    if (!format) throw std::invalid_argument(concat("RuntimeController::constructDateRange(): ", role));
    return DatumMitFormat(text.getText(), format->getDatumFormat());
  };
  // The braces evaluate from left to right, so if both formats are wrong, the start is the one
  // reported.
  const std::array dates{withMask(startText, start, "formatDefStart"), withMask(endText, end, "formatDefEnd")};
  return datesAndFormatsToDateRange(dates, metadata_.getVeranlagungsjahr());
}

// Parses the first date towards the beginning and the second towards the end of what it can mean,
// so the range spans everything the two dates allow. The order in the span is therefore fixed:
// start, then end.
TAVDateRange RuntimeController::datesAndFormatsToDateRange(std::span<const DatumMitFormat, 2> dates,
                                                           std::int32_t year) {
  const auto parse = [year](const DatumMitFormat& date, Datumsgrenze limit, std::string_view role) {
    // A failed parse shows as not-a-date-time and is turned into an exception here, so no range
    // with a missing end is returned.
    const DateTime time = parseDatumMitGrenze(date, limit, year);
    if (!time.is_not_a_date_time()) return time;
    throw std::invalid_argument(concat("RuntimeController::datesAndFormatsToDateRange(): ", role));
  };
  return {parse(dates[0], Datumsgrenze::Anfang, "start"), parse(dates[1], Datumsgrenze::Ende, "end")};
}

// Compares each filled period with all those before it, across field boundaries, and stops at the
// first overlap. With three periods, the second is checked against the first, and the third
// against both, so each pair is tested once.
ThreeValued RuntimeController::dateRangesOverlap(const IterationState& state, FieldReferences fields) const {
  std::vector<DatumBereich> earlier;
  bool uncertain = false;
  for (const FieldReference& field : fields) {
    for (const RtInternalIdentifier& id : Occurrences(*this, state, field, Extent::clipped)) {
      if (getFieldState(id) != FieldState::FILLED) continue;
      // Collected over all filled occurrences so far, since the earlier partner of an overlap may
      // come from another field.
      uncertain |= field.isUncertain();
      const DatumBereich period = periodOf(getWertAsDateRange(id));
      if (period.ueberschneidetEinen(earlier)) return toThreeValued(true, uncertain);
      // Added only after the check; otherwise the period would be compared with itself.
      earlier.push_back(period);
    }
  }
  return ThreeValued::False;
}

// Takes only the first occurrence of the field and compares it with the recorded occurrences of
// the others. If that first one is not filled, the answer is False and the others are not read.
ThreeValued RuntimeController::dateRangeOverlapsAny(const IterationState& state, const FieldReference& field,
                                                    FieldReferences others) const {
  const RtInternalIdentifier first = FieldLoop(field, state).firstIdentifier();
  if (getFieldState(first) != FieldState::FILLED) return ThreeValued::False;
  const DatumBereich period = periodOf(getWertAsDateRange(first));
  for (const FieldReference& other : others) {
    for (const RtInternalIdentifier& id : Occurrences(*this, state, other, Extent::recorded)) {
      if (getFieldState(id) == FieldState::FILLED && period.ueberschneidet(periodOf(getWertAsDateRange(id)))) {
        // The certainty of the answer depends on the reference that overlaps, not on those
        // searched before it.
        return toThreeValued(true, other.isUncertain());
      }
    }
  }
  return ThreeValued::False;
}

TAVDate RuntimeController::getPeriodStart() const { return TAVDate(DateTime(metadata_.getVZBeginn())); }

// An empty text gives a default TAVDate and does not reach the parser.
TAVDate RuntimeController::makeDate(std::string_view text, std::string_view mask) const {
  return text.empty() ? TAVDate() : TAVDate(parseDatumMitJahr({text, mask}, metadata_.getVeranlagungsjahr()));
}

// constructDate runs before madeOf looks at the flags, so it also receives the integers of empty
// or invalid parts and has to cope with them.
TAVDate RuntimeController::makeDate(const TAVRationalNumber& day, const TAVRationalNumber& month,
                                    const TAVRationalNumber& year) {
  return madeOf(constructDate(day.getInt(), month.getInt(), year.getInt()), day, month, year);
}

TAVDate RuntimeController::makeDate(const TAVRationalNumber& day, const TAVRationalNumber& month,
                                    const TAVRationalNumber& century, const TAVRationalNumber& yearOfCentury) {
  // Century means the leading digits of the year: 19 and 98 give 19 * 100 + 98 = 1998.
  const RationalNumber year = RationalNumber(century.getInt()) * 100 + yearOfCentury.getInt();
  // A century of 0 counts as unknown, and so does an empty year of the century. A year of 0 is
  // fine: 20 and 0 give 2000, which is why that part is tested for emptiness and not for zero.
  const bool yearKnown = century.getInt() != 0 && !yearOfCentury.isEmpty();
  return madeOf(yearKnown ? constructDate(day.getInt(), month.getInt(), year.getInt()) : DateTime(), day, month,
                century, yearOfCentury);
}

// Unlike makeDate, this gathers the flags first on a date without a value, so constructTime sees
// only parts that are neither empty nor invalid.
TAVDate RuntimeController::makeTime(const TAVRationalNumber& hour, const TAVRationalNumber& minute,
                                    const TAVRationalNumber& second) {
  TAVDate withoutTime = madeOf({}, hour, minute, second);
  if (withoutTime.isEmptyOrInvalid()) return withoutTime;
  return TAVDate(constructTime(hour.getInt(), minute.getInt(), second.getInt()));
}

// Both operands pass on their flags: an empty time marks the combined value empty, and an invalid
// one makes it invalid.
TAVDate RuntimeController::makeDateTime(const TAVDate& date, const TAVDate& time) {
  return madeOf(combineDateAndTime(date.getDateTime(), time.getDateTime()), date, time);
}

// Rebuilding from the calendar date alone drops the time, so 17:45 becomes 00:00 of the same day.
// A date without a value is returned unchanged.
TAVDate RuntimeController::toDay(const TAVDate& date) {
  return date.hasValue() ? TAVDate(DateTime(date.getDateTime().date()), date.flags()) : date;
}

TAVDate RuntimeController::timeOfDay(const TAVDate& date) {
  // Special values have no usable hours, minutes or seconds, so they are returned as they are.
  if (date.getDateTime().is_special()) return date;
  const auto time = date.getDateTime().time_of_day();
  // Only whole seconds are passed on; a fraction is lost.
  return TAVDate(constructTime(time.hours(), time.minutes(), time.seconds()), date.flags());
}

TAVRationalNumber RuntimeController::getQuarter(const TAVDate& date) {
  const TAVRationalNumber month = getMonth(date);
  // Integer division groups the months in threes: 1 to 3 give 3/3 to 5/3 = 1, 4 gives 6/3 = 2 and
  // 12 gives 14/3 = 4. The flags of the month are kept.
  return TAVRationalNumber((month.getInt() + 2) / 3, month.flags());
}

// This and the other getters down to getSecond differ only in the unit, so handling of empty or
// invalid dates belongs in dateComponent.
TAVRationalNumber RuntimeController::getYear(const TAVDate& date) { return dateComponent(date, CalendarUnit::year); }

TAVRationalNumber RuntimeController::getMonth(const TAVDate& date) { return dateComponent(date, CalendarUnit::month); }

TAVRationalNumber RuntimeController::getDay(const TAVDate& date) { return dateComponent(date, CalendarUnit::day); }

TAVRationalNumber RuntimeController::getHour(const TAVDate& date) { return dateComponent(date, CalendarUnit::hour); }

TAVRationalNumber RuntimeController::getMinute(const TAVDate& date) {
  return dateComponent(date, CalendarUnit::minute);
}

TAVRationalNumber RuntimeController::getSecond(const TAVDate& date) {
  return dateComponent(date, CalendarUnit::second);
}

// The add methods share addToDate, which gets the amount with its flags; an amount is not checked
// here.
TAVDate RuntimeController::addYears(const TAVDate& date, const TAVRationalNumber& amount) {
  return addToDate(date, amount, CalendarUnit::year);
}

TAVDate RuntimeController::addMonths(const TAVDate& date, const TAVRationalNumber& amount) {
  return addToDate(date, amount, CalendarUnit::month);
}

TAVDate RuntimeController::addDays(const TAVDate& date, const TAVRationalNumber& amount) {
  return addToDate(date, amount, CalendarUnit::day);
}

TAVDate RuntimeController::addHours(const TAVDate& date, const TAVRationalNumber& amount) {
  return addToDate(date, amount, CalendarUnit::hour);
}

TAVDate RuntimeController::addMinutes(const TAVDate& date, const TAVRationalNumber& amount) {
  return addToDate(date, amount, CalendarUnit::minute);
}

TAVDate RuntimeController::addSeconds(const TAVDate& date, const TAVRationalNumber& amount) {
  return addToDate(date, amount, CalendarUnit::second);
}

// The difference methods keep the order from, to and fix only the unit. How a partly elapsed unit
// counts is decided in dateDifference, for all of them alike.
TAVRationalNumber RuntimeController::yearsBetween(const TAVDate& from, const TAVDate& to) {
  return dateDifference(from, to, CalendarUnit::year);
}

TAVRationalNumber RuntimeController::monthsBetween(const TAVDate& from, const TAVDate& to) {
  return dateDifference(from, to, CalendarUnit::month);
}

TAVRationalNumber RuntimeController::daysBetween(const TAVDate& from, const TAVDate& to) {
  return dateDifference(from, to, CalendarUnit::day);
}

TAVRationalNumber RuntimeController::hoursBetween(const TAVDate& from, const TAVDate& to) {
  return dateDifference(from, to, CalendarUnit::hour);
}

TAVRationalNumber RuntimeController::minutesBetween(const TAVDate& from, const TAVDate& to) {
  return dateDifference(from, to, CalendarUnit::minute);
}

TAVRationalNumber RuntimeController::secondsBetween(const TAVDate& from, const TAVDate& to) {
  return dateDifference(from, to, CalendarUnit::second);
}

}  // namespace sivrelrules_54_0
