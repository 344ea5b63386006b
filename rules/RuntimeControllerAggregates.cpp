/*
 * Condenses the values found in many occurrences of fields into one flagged result, such as a sum,
 * an extreme, a first value or a count. Most of the controller methods only pick a combiner, a
 * getter and an extent; the aggregate template then walks the fields in the given order and feeds
 * one combiner. The counting methods and the sum of products have loops of their own, because they
 * look at field states or at pairs. Results carry the flags mayBeGreater and mayBeSmaller, which
 * tell in which direction the value could still move when data is clipped, unfilled or reached
 * through an uncertain reference.
 */
#include <algorithm>

#include "rules/Combiners.h"
#include "rules/Occurrences.h"
#include "rules/RunState.h"
#include "rules/RuntimeController.h"

namespace sivrelrules_54_0 {
namespace {

using enum FieldState;

// The full signature matters: getWertAsDate, for instance, also has an overload that takes a state
// and a field, and this type selects the one that takes only an identifier.
template <typename Value>
using Getter = Value (RuntimeController::*)(const RtInternalIdentifier&) const;

// Fold has to supply Input, Output, invalidValue(), add(), markIncomplete() and result(). One
// combiner serves all fields, so a fold that depends on order sees the first field's occurrences
// before those of the second.
template <typename Fold>
typename Fold::Output aggregate(const RuntimeController& controller, const IterationState& state,
                                FieldReferences fields, Getter<typename Fold::Input> read, Extent extent) {
  Fold combiner;
  bool uncertain = false;
  for (const FieldReference& field : fields) {
    const IFormatDefinition* format = controller.getFormatDefinition(field.getName());
    Occurrences occurrences(controller, state, field, extent);
    // Clipping is reported before the walk, so it counts even if the loop below finds no
    // occurrence.
    if (occurrences.wasClipped()) combiner.markIncomplete(format);
    // One uncertain reference makes the whole result uncertain, whether or not it contributes a
    // value.
    uncertain |= field.isUncertain();

    std::int64_t visited = 0;
    for (const RtInternalIdentifier& id : occurrences) {
      // The check stands before the read, so the getter is not called for an invalid occurrence.
      // Whatever the combiner has gathered so far is dropped.
      if (!controller.isValid(id)) return Fold::invalidValue();
      combiner.add((controller.*read)(id), format, true);
      ++visited;
    }
    // The recorded extent can visit fewer occurrences than are declared. With 5 declared and 3
    // visited, the combiner learns that two are missing; with 5 visited nothing is marked.
    if (extent == Extent::recorded && visited < occurrences.declaredCount()) combiner.markIncomplete(format);
  }
  return combiner.result(uncertain);
}

// Folds values that have already been read. There are no occurrences here, so no format is passed,
// nothing is marked incomplete and the result is not uncertain; an empty span yields what a fresh
// combiner returns.
template <typename Fold>
typename Fold::Output aggregate(std::span<const typename Fold::Input> values) {
  Fold combiner;
  for (const auto& value : values) combiner.add(value, nullptr, false);
  return combiner.result(false);
}

// Counts the filled occurrences that pass the test, which is called for no other state. A match,
// an EMPTY occurrence and a filled one that fails the test give 1 with mayBeGreater set.
template <typename Test>
TAVRationalNumber countMatches(const RuntimeController& controller, const IterationState& state, FieldReferences fields,
                               Test matches) {
  std::int64_t count = 0;
  NumberFlags flags;
  for (const FieldReference& field : fields) {
    Occurrences occurrences(controller, state, field, Extent::clipped);
    // Occurrences cut off, or an uncertain reference, could hide further matches, so the count is
    // a lower bound even if nothing is found.
    flags.mayBeGreater |= occurrences.wasClipped() || field.isUncertain();
    for (const RtInternalIdentifier& id : occurrences) {
      const FieldState fieldState = controller.getFieldState(id);
      if (fieldState == INVALID) return TAVRationalNumber::invalid();
      // An empty occurrence might still be filled with a matching value.
      flags.mayBeGreater |= fieldState == EMPTY;
      if (fieldState == FILLED && matches(id)) {
        ++count;
        // Only a counted match can drop out again, so an uncertain reference without matches
        // leaves mayBeSmaller alone.
        flags.mayBeSmaller |= field.isUncertain();
      }
    }
  }
  return TAVRationalNumber(count, flags);
}

constexpr Getter<TAVRationalNumber> kNumbers = &RuntimeController::getWertAsNumber;
constexpr Getter<TAVDate> kDates = &RuntimeController::getWertAsDate;
constexpr Getter<TAVDateRange> kDateRanges = &RuntimeController::getWertAsDateRange;
constexpr Getter<TAVString> kStrings = &RuntimeController::getWertAsString;

}  // namespace

// With the recorded extent, aggregate compares visited with declared occurrences, so a sum over
// partly recorded fields is marked incomplete.
TAVRationalNumber RuntimeController::summe(const IterationState& state, FieldReferences fields) const {
  return aggregate<NumberCombiner::SummeCombiner>(*this, state, fields, kNumbers, Extent::recorded);
}

TAVRationalNumber RuntimeController::maxWert(const IterationState& state, FieldReferences fields) const {
  return aggregate<NumberCombiner::MaxWertCombiner>(*this, state, fields, kNumbers, Extent::recorded);
}

TAVRationalNumber RuntimeController::minWert(const IterationState& state, FieldReferences fields) const {
  return aggregate<NumberCombiner::MinWertCombiner>(*this, state, fields, kNumbers, Extent::recorded);
}

// The order of the fields decides which value comes first. The clipped extent skips the comparison
// with the declared count, so only clipping marks the result incomplete.
TAVRationalNumber RuntimeController::firstValueNumber(const IterationState& state, FieldReferences fields) const {
  return aggregate<NumberCombiner::FirstValueCombinerNumber>(*this, state, fields, kNumbers, Extent::clipped);
}

TAVDate RuntimeController::maxDate(const IterationState& state, FieldReferences fields) const {
  return aggregate<DateCombiner::MaxValueCombiner>(*this, state, fields, kDates, Extent::recorded);
}

TAVDate RuntimeController::minDate(const IterationState& state, FieldReferences fields) const {
  return aggregate<DateCombiner::MinValueCombiner>(*this, state, fields, kDates, Extent::recorded);
}

TAVDate RuntimeController::firstValueDate(const IterationState& state, FieldReferences fields) const {
  return aggregate<FirstValueCombinerDate>(*this, state, fields, kDates, Extent::clipped);
}

TAVDateRange RuntimeController::firstValueDateRange(const IterationState& state, FieldReferences fields) const {
  return aggregate<FirstValueCombinerDateRange>(*this, state, fields, kDateRanges, Extent::clipped);
}

TAVString RuntimeController::firstValueString(const IterationState& state, FieldReferences fields) const {
  return aggregate<FirstValueCombinerString>(*this, state, fields, kStrings, Extent::clipped);
}

// Here the fold reads dates but returns a number, which is why aggregate keeps Input and Output
// apart.
TAVRationalNumber RuntimeController::numberOfDifferentDates(const IterationState& state, FieldReferences fields) const {
  return aggregate<NumberOfDifferentValuesCombiner<TAVDate>>(*this, state, fields, kDates, Extent::recorded);
}

TAVRationalNumber RuntimeController::numberOfDifferentNumbers(const IterationState& state,
                                                              FieldReferences fields) const {
  return aggregate<NumberOfDifferentValuesCombiner<TAVRationalNumber>>(*this, state, fields, kNumbers,
                                                                       Extent::recorded);
}

TAVRationalNumber RuntimeController::numberOfDifferentStrings(const IterationState& state,
                                                              FieldReferences fields) const {
  return aggregate<NumberOfDifferentValuesCombiner<TAVString>>(*this, state, fields, kStrings, Extent::recorded);
}

// Uses the same combiner as maxWert, so both follow one rule for comparing values.
TAVRationalNumber RuntimeController::maxWertOf(std::span<const TAVRationalNumber> values) {
  return aggregate<NumberCombiner::MaxWertCombiner>(values);
}

TAVRationalNumber RuntimeController::minWertOf(std::span<const TAVRationalNumber> values) {
  return aggregate<NumberCombiner::MinWertCombiner>(values);
}

TAVDate RuntimeController::maxDateOf(std::span<const TAVDate> values) {
  return aggregate<DateCombiner::MaxValueCombiner>(values);
}

TAVDate RuntimeController::minDateOf(std::span<const TAVDate> values) {
  return aggregate<DateCombiner::MinValueCombiner>(values);
}

// Counts filled occurrences and compares the count with the number declared over all fields, so
// occurrences that were not recorded also show up as possible growth.
TAVRationalNumber RuntimeController::countFilled(const IterationState& state, FieldReferences fields) const {
  std::int64_t declared = 0;
  std::int64_t count = 0;
  bool uncertain = false;
  for (const FieldReference& field : fields) {
    Occurrences occurrences(*this, state, field, Extent::recorded);
    declared += occurrences.declaredCount();
    for (const RtInternalIdentifier& id : occurrences) {
      // Validity is asked only when the occurrence is not filled. One that passes is left
      // uncounted, and the gap to the declared total accounts for it.
      if (getFieldState(id) == FILLED) {
        ++count;
        uncertain |= field.isUncertain();
      } else if (!isValid(id, true)) {
        return TAVRationalNumber::invalid();
      }
    }
  }
  // With 4 and 2 declared occurrences and 4 filled ones, 4 < 6 sets mayBeGreater. Once all 6 are
  // filled, only an uncertain reference keeps the flags set.
  return TAVRationalNumber(count, {.mayBeGreater = uncertain || count < declared, .mayBeSmaller = uncertain});
}

// Compares the stored value character by character, without going through the field's format,
// whereas the overload for numbers compares what getWertAsNumber returns.
TAVRationalNumber RuntimeController::countEqual(const IterationState& state, FieldReferences fields,
                                                std::string_view text) const {
  return countMatches(*this, state, fields, [&](const auto& id) { return runState_.getValue(id) == text; });
}

TAVRationalNumber RuntimeController::countEqual(const IterationState& state, FieldReferences fields,
                                                const TAVRationalNumber& number) const {
  return countMatches(*this, state, fields, [&](const auto& id) { return getWertAsNumber(id) == number; });
}

// Multiplies the occurrences of the first and last field pairwise and adds the products: 2, 3 and
// 4, 5 give 2*4 + 3*5 = 23. The shorter side ends the walk. A single field is paired with itself,
// so 2, 3 gives 4 + 9 = 13.
TAVRationalNumber RuntimeController::sumOfProducts(const IterationState& state, FieldReferences fields) const {
  TAVRationalNumber sum;
  // front() and back() need at least one field.
  if (fields.empty()) return sum;
  Occurrences left(*this, state, fields.front(), Extent::clipped);
  Occurrences right(*this, state, fields.back(), Extent::clipped);
  for (auto a = left.begin(), b = right.begin(); a != left.end() && b != right.end(); ++a, ++b) {
    // Both sides must pass here because the reads below do no check of their own.
    if (!isValid(*a) || !isValid(*b)) return TAVRationalNumber::invalid();
    sum = sum + getWertAsNumberWithoutCheck(*a) * getWertAsNumberWithoutCheck(*b);
  }
  // Looks at all fields, including those between the first and the last, which add nothing to the
  // sum.
  const bool open = std::ranges::any_of(fields, [&](const FieldReference& field) {
    return field.isUncertain() || Occurrences(*this, state, field, Extent::clipped).wasClipped();
  });
  // A product may be negative, so a missing pair could move the sum either way and both flags are
  // set.
  return open ? TAVRationalNumber(sum.getValue(), {.mayBeGreater = true, .mayBeSmaller = true}) : sum;
}

// Finds the largest last-layer index with a filled occurrence, over all fields together; gaps do
// not matter. If indices 1 to 5 are visited and 1 and 3 are filled, the result is 3 with
// mayBeGreater, as 5 > 3. It is 0 if nothing is filled.
TAVRationalNumber RuntimeController::highestFilledIndex(const IterationState& state, FieldReferences fields) const {
  Index highestFilled = 0;
  Index highestVisited = 0;
  for (const FieldReference& field : fields) {
    for (const RtInternalIdentifier& id : Occurrences(*this, state, field, Extent::declared)) {
      const FieldState fieldState = getFieldState(id);
      if (fieldState == INVALID) return TAVRationalNumber::invalid();
      highestVisited = std::max(highestVisited, lastLayerIndex(id));
      if (fieldState == FILLED) highestFilled = std::max(highestFilled, lastLayerIndex(id));
    }
  }
  return TAVRationalNumber(highestFilled, {.mayBeGreater = highestVisited > highestFilled});
}

// Each map entry is walked as one loop over its field list below the outer reference, and all
// entries add to the same two totals.
TAVRationalNumber RuntimeController::countFilledInMap(
    const IterationState& state, const std::map<FieldReference, std::vector<FieldReference>>& groups) const {
  const RtInternalIdentifier none;
  std::int64_t declared = 0;
  std::int64_t count = 0;
  for (const auto& [outer, fields] : groups) {
    FieldListLoop loop(fields, outer, state);
    // Taken before the loop is restricted, so that combinations without recorded data still count
    // as declared.
    declared += loop.combinationCount();
    loop.restrictToRecorded(runState_);
    // A default-constructed identifier marks the end of the loop.
    for (RtInternalIdentifier id = loop.nextIdentifier(); id != none; id = loop.nextIdentifier()) {
      const FieldState fieldState = getFieldState(id);
      if (fieldState == INVALID) return TAVRationalNumber::invalid();
      if (fieldState == FILLED) {
        ++count;
        // Must follow a hit before the next identifier is fetched, so that one repetition is not
        // counted again through another of its fields.
        loop.skipRepetition();
      }
    }
  }
  // With groups of 3 and 2 combinations and 4 hits, 4 < 5 sets mayBeGreater.
  return TAVRationalNumber(count, {.mayBeGreater = count < declared});
}

}  // namespace sivrelrules_54_0
