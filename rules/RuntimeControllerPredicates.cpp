/*
 * Judges the fields of a validation run and answers in three values, with Unknown where uncertain
 * or missing data leaves the verdict open. The fill tests walk the occurrences of the given
 * references and sort each one by getFieldState(). Comparisons between fields and values go
 * through ValueSet, which is filled first and only then asked about the tested fields. If the
 * comparison values come from fields themselves, the result of filling the set caps the final
 * answer. The tests on single values and constant sets need no walk and read the value or its
 * flags directly.
 */
#include <algorithm>
#include <set>

#include "rules/ComparableValue.h"
#include "rules/Exceptions.h"
#include "rules/Occurrences.h"
#include "rules/RuntimeController.h"
#include "rules/ValidationParameters.h"
#include "rules/formats/FormatDefinitionString.h"
#include "rules/formats/FormatDefinitionVordefiniert.h"

namespace sivrelrules_54_0 {
namespace {

using enum FieldState;
using enum ThreeValued;

// Both conditions count: an uncertain reference that does not repeat leaves a fill test at True.
// ValueSet is stricter and asks isUncertain() alone.
bool isUncertainRange(const FieldReference& field) { return field.isRepeatable() && field.isUncertain(); }

// The first reference with an occurrence that passes the test; null if there is none.
template <typename Test>
const FieldReference* findReference(const RuntimeController& controller, const IterationState& state,
                                    FieldReferences fields, Extent extent, Test test) {
  // Fields are visited in the given order and the search ends at the first hit, so a caller can
  // weigh the uncertainty of that one reference only. The returned pointer leads into the caller's
  // references and must not outlive them.
  for (const FieldReference& field : fields) {
    for (const RtInternalIdentifier& id : Occurrences(controller, state, field, extent)) {
      if (test(id)) return &field;
    }
  }
  return nullptr;
}

// A set of values against which the tested fields are held.
class ValueSet {
 public:
  // The first tested field alone decides whether values compare as numbers or as text, and this
  // holds for everything inserted later too. One mode for the whole set is needed, because equal
  // values converted in different ways would not find each other. Controller and state are kept as
  // references and must outlive the set.
  ValueSet(const RuntimeController& controller, const IterationState& state, FieldReferences tested,
           std::span<const std::string_view> texts = {})
      : controller_(controller),
        state_(state),
        tested_(tested),
        numeric_(!tested.empty() && isNumberFormat(controller.getFormatDefinition(tested.front().getName()))) {
    for (const std::string_view text : texts) values_.insert(comparableValue(text, numeric_));
  }

  // False if the value was there already.
  bool insert(const RtInternalIdentifier& id) { return values_.insert(valueOf(id)).second; }

  // For asking what is in the set, where missing fields do no harm. The result is the best that an answer can be.
  ThreeValued insertFilled(FieldReferences fields) {
    bool uncertain = false;
    for (const FieldReference& field : fields) {
      for (const RtInternalIdentifier& id : Occurrences(controller_, state_, field, Extent::recorded)) {
        if (controller_.getFieldState(id) != FILLED) continue;
        insert(id);
        // Reached for filled occurrences only, so an uncertain reference that contributes no value
        // does not weaken the result.
        uncertain |= field.isUncertain();
      }
    }
    return toThreeValued(true, uncertain);
  }

  // For asking what is not in the set, where a missing field might hold just that value. The result is as above.
  ThreeValued insertAll(FieldReferences fields) {
    // The insertion rides on a test that always passes, so False can only come from an invalid
    // occurrence. The walk stops there and leaves the set half filled, which is why the callers
    // look at the result before they query the set.
    return holdsForAll(fields, [this](const RtInternalIdentifier& id) {
      insert(id);
      return true;
    });
  }

  // Nothing can be found in an empty set, so the walk is spared. lacksAny() must not take this
  // shortcut, since against an empty set any filled tested value counts as lacking.
  ThreeValued holdsAny() const { return values_.empty() ? False : anyTested(true, Extent::recorded); }
  ThreeValued lacksAny() const { return anyTested(false, Extent::clipped); }
  ThreeValued holdsNone() const {
    return holdsForAll(tested_, [this](const RtInternalIdentifier& id) { return !contains(id); });
  }

 private:
  ComparableValue valueOf(const RtInternalIdentifier& id) const {
    return comparableValue(controller_.getValueText(id), numeric_);
  }

  bool contains(const RtInternalIdentifier& id) const { return values_.contains(valueOf(id)); }

  ThreeValued anyTested(bool contained, Extent extent) const {
    // The state is checked before the lookup, as the text of an empty or invalid field is no value
    // to compare.
    const FieldReference* hit = findReference(controller_, state_, tested_, extent, [&](const auto& id) {
      return controller_.getFieldState(id) == FILLED && contains(id) == contained;
    });
    return toThreeValued(hit, hit && hit->isUncertain());
  }

  // False at an invalid occurrence or a filled one that fails the test; Unknown if values are missing.
  template <typename Test>
  ThreeValued holdsForAll(FieldReferences fields, Test test) const {
    // A failure outranks missing data. Take the occurrences 4, empty and 9: if 4 and 9 pass the
    // test, the empty one makes the result Unknown, but if 9 fails, the result is False
    // regardless. Without fields the result is True.
    bool incomplete = false;
    for (const FieldReference& field : fields) {
      Occurrences occurrences(controller_, state_, field, Extent::clipped);
      incomplete |= occurrences.wasClipped() || field.isUncertain();
      for (const RtInternalIdentifier& id : occurrences) {
        const FieldState fieldState = controller_.getFieldState(id);
        if (fieldState == INVALID || (fieldState == FILLED && !test(id))) return False;
        incomplete |= fieldState == EMPTY;
      }
    }
    return toThreeValued(true, incomplete);
  }

  const RuntimeController& controller_;
  const IterationState& state_;
  FieldReferences tested_;
  bool numeric_;
  // Holds converted values, not the stored texts, so membership follows comparableValue() in the
  // chosen mode.
  std::set<ComparableValue> values_;
};

}  // namespace

// An invalid occurrence counts as not filled and gives False. An empty list of fields gives True.
ThreeValued RuntimeController::allFieldsFilled(const IterationState& state, FieldReferences fields) const {
  const auto notFilled = [this](const RtInternalIdentifier& id) { return getFieldState(id) != FILLED; };
  if (findReference(*this, state, fields, Extent::declared, notFilled)) return False;
  return toThreeValued(true, std::ranges::any_of(fields, isUncertainRange));
}

// Never answers True: even if no occurrence contradicts, the best result is Unknown. The strict
// state is asked for, and an invalid occurrence counts as a contradiction just like a filled one.
ThreeValued RuntimeController::allFieldsEmpty(const IterationState& state, FieldReferences fields) const {
  const auto notEmpty = [this](const RtInternalIdentifier& id) { return getFieldState(id, true) != EMPTY; };
  return findReference(*this, state, fields, Extent::clipped, notEmpty) ? False : Unknown;
}

// The first filled occurrence settles the answer, and it is Unknown if its reference is an
// uncertain range. Without a hit the result is False, and the null check keeps the reference from
// being read.
ThreeValued RuntimeController::anyFieldFilled(const IterationState& state, FieldReferences fields) const {
  const auto filled = [this](const RtInternalIdentifier& id) { return getFieldState(id) == FILLED; };
  const FieldReference* hit = findReference(*this, state, fields, Extent::recorded, filled);
  return toThreeValued(hit, hit && isUncertainRange(*hit));
}

// Like allFieldsEmpty(), this gives at most Unknown, because an empty field is no proof that the
// value will stay missing. Invalid occurrences do not count as empty.
ThreeValued RuntimeController::anyFieldEmpty(const IterationState& state, FieldReferences fields) const {
  const auto empty = [this](const RtInternalIdentifier& id) { return getFieldState(id, true) == EMPTY; };
  return findReference(*this, state, fields, Extent::declared, empty) ? Unknown : False;
}

// Needs one filled and one empty field. The second test supplies the answer, so it is Unknown or
// False but never True.
ThreeValued RuntimeController::partiallyFilled(const IterationState& state, FieldReferences fields) const {
  return mayHold(anyFieldFilled(state, fields)) ? anyFieldEmpty(state, fields) : False;
}

// Counts occurrences, not fields, so two filled repetitions of one field are enough. The flag
// collects the uncertainty of both hits: if the first comes from an uncertain range and the second
// from a plain field, the result is still Unknown.
ThreeValued RuntimeController::moreThanOneFilled(const IterationState& state, FieldReferences fields) const {
  int count = 0;
  bool uncertain = false;
  for (const FieldReference& field : fields) {
    for (const RtInternalIdentifier& id : Occurrences(*this, state, field, Extent::clipped)) {
      if (getFieldState(id) != FILLED) continue;
      uncertain |= isUncertainRange(field);
      if (++count > 1) return toThreeValued(true, uncertain);
    }
  }
  return False;
}

// The two ways to miss exactly one are none and several. None is asked first and can only give
// Unknown; otherwise the count decides, which can also give True.
ThreeValued RuntimeController::notExactlyOneFilled(const IterationState& state, FieldReferences fields) const {
  return mayHold(allFieldsEmpty(state, fields)) ? Unknown : moreThanOneFilled(state, fields);
}

// A flagged value does not count as filled, even if it carries a number or text.
ThreeValued RuntimeController::valueFilled(const TAVValue& value) {
  return toThreeValued(value.hasValue() && !value.isInvalid() && !value.isEmpty());
}

// The empty flag turns the answer into Unknown, while a value that has neither content nor flags
// gives True. An invalid one gives False.
ThreeValued RuntimeController::valueEmpty(const TAVValue& value) {
  return toThreeValued(!value.hasValue() && !value.isInvalid(), value.isEmpty());
}

// Flagged elements are passed over even if their number equals the value. With the set 3, 5 and an
// empty-flagged 7, the value 5 gives True and 7 gives False.
ThreeValued RuntimeController::isInNumberSet(const RtInternalIdentifier& id,
                                             std::span<const TAVRationalNumber> set) const {
  const TAVRationalNumber value = getWertAsNumber(id);
  return toThreeValued(value.hasValue() && std::ranges::any_of(set, [&](const TAVRationalNumber& element) {
                         return element == value && !element.isInvalid() && !element.isEmpty();
                       }));
}

// Not the plain negation of isInNumberSet(): an invalid element rules out the claim altogether,
// and an empty one lowers it to Unknown because it might still be the value. A field without a
// value gives False in both methods.
ThreeValued RuntimeController::isNotInNumberSet(const RtInternalIdentifier& id,
                                                std::span<const TAVRationalNumber> set) const {
  const TAVRationalNumber value = getWertAsNumber(id);
  const auto mayBeIt = [&](const TAVRationalNumber& element) { return element.isInvalid() || element == value; };
  return toThreeValued(value.hasValue() && std::ranges::none_of(set, mayBeIt),
                       std::ranges::any_of(set, &TAVRationalNumber::isEmpty));
}

ThreeValued RuntimeController::isInStringSet(const RtInternalIdentifier& id, std::span<const TAVString> set) const {
  const TAVString value = getWertAsString(id);
  return toThreeValued(value.hasValue() && std::ranges::count(set, value) > 0);
}

ThreeValued RuntimeController::isNotInStringSet(const RtInternalIdentifier& id, std::span<const TAVString> set) const {
  const TAVString value = getWertAsString(id);
  if (!value.hasValue() || std::ranges::count(set, value) > 0) return False;
  const auto flagged = std::ranges::find_if(set, &TAVString::isEmptyOrInvalid);
  if (flagged == set.end()) return True;
  return flagged->isInvalid() ? False : Unknown;
}

// The overloads with a state resolve the reference to one identifier and leave the decision to the
// overload above.
ThreeValued RuntimeController::isInNumberSet(const IterationState& state, const FieldReference& field,
                                             std::span<const TAVRationalNumber> set) const {
  return isInNumberSet(resolveFieldReference(state, field), set);
}

ThreeValued RuntimeController::isNotInNumberSet(const IterationState& state, const FieldReference& field,
                                                std::span<const TAVRationalNumber> set) const {
  return isNotInNumberSet(resolveFieldReference(state, field), set);
}

ThreeValued RuntimeController::isInStringSet(const IterationState& state, const FieldReference& field,
                                             std::span<const TAVString> set) const {
  return isInStringSet(resolveFieldReference(state, field), set);
}

ThreeValued RuntimeController::isNotInStringSet(const IterationState& state, const FieldReference& field,
                                                std::span<const TAVString> set) const {
  return isNotInStringSet(resolveFieldReference(state, field), set);
}

// Missing comparison fields cannot refute a hit, so insertFilled() suffices. If a hit rests on an
// uncertain comparison field, the & lowers it to Unknown.
ThreeValued RuntimeController::anyValueIn(const IterationState& state, FieldReferences fields,
                                          FieldReferences set) const {
  ValueSet values(*this, state, fields);
  const ThreeValued atBest = values.insertFilled(set);
  return atBest & values.holdsAny();
}

ThreeValued RuntimeController::anyValueIn(const IterationState& state, FieldReferences fields,
                                          std::span<const std::string_view> set) const {
  return ValueSet(*this, state, fields, set).holdsAny();
}

// Here a missing comparison field matters. With the tested value 7 and comparison fields holding 5
// and nothing, lacksAny() gives True, but insertAll() gave Unknown because the empty field might
// hold 7, so the answer is Unknown. The set must be filled before it is queried, and not queried
// at all after False.
ThreeValued RuntimeController::anyValueNotIn(const IterationState& state, FieldReferences fields,
                                             FieldReferences set) const {
  ValueSet values(*this, state, fields);
  const ThreeValued atBest = values.insertAll(set);
  return mayHold(atBest) ? atBest & values.lacksAny() : False;
}

ThreeValued RuntimeController::anyValueNotIn(const IterationState& state, FieldReferences fields,
                                             std::span<const std::string_view> set) const {
  return ValueSet(*this, state, fields, set).lacksAny();
}

// Differs from anyValueNotIn() in that each filled tested value must be absent from the set, and
// an invalid tested field gives False.
ThreeValued RuntimeController::noValueIn(const IterationState& state, FieldReferences fields,
                                         FieldReferences set) const {
  ValueSet values(*this, state, fields);
  const ThreeValued atBest = values.insertAll(set);
  return mayHold(atBest) ? atBest & values.holdsNone() : False;
}

ThreeValued RuntimeController::noValueIn(const IterationState& state, FieldReferences fields,
                                         std::span<const std::string_view> set) const {
  return ValueSet(*this, state, fields, set).holdsNone();
}

// Relies on insert() reporting a value that was there already. For 4, 6, 4 the third insertion
// fails and ends the walk. Uncertainty is collected from the filled occurrences up to that point,
// including those that are not part of the pair.
ThreeValued RuntimeController::hasDuplicateValues(const IterationState& state, FieldReferences fields) const {
  ValueSet seen(*this, state, fields);
  bool uncertain = false;
  for (const FieldReference& field : fields) {
    for (const RtInternalIdentifier& id : Occurrences(*this, state, field, Extent::clipped)) {
      if (getFieldState(id) != FILLED) continue;
      uncertain |= isUncertainRange(field);
      if (!seen.insert(id)) return toThreeValued(true, uncertain);
    }
  }
  return False;
}

// A flagged key makes the category list unreliable, so no violation is reported. The same goes for
// a field without a value.
ThreeValued RuntimeController::valueNotInCategories(const IterationState& state, const FieldReference& field,
                                                    std::span<const TAVString> keys) const {
  if (std::ranges::any_of(keys, &TAVString::isEmptyOrInvalid)) return False;
  const TAVString value = getWertAsString(state, field);
  if (!value.hasValue()) return False;

  // The cast gives null for a format of another kind, so the pointer has to pass through
  // required() before it is used.
  const auto* format = dynamic_cast<const FormatDefinitionString*>(getFormatDefinition(field.getName()));
  std::vector<std::string> texts;
  for (const TAVString& key : keys) texts.push_back(key.getText());
  return toThreeValued(!required(format, "enumeration").getCategoryValues(texts).contains(value.getText()));
}

// checkWert() returning 0 means that the value fits. The format is built anew from the type name
// on each call, independent of the field's own format.
ThreeValued RuntimeController::matchesPredefinedType(const IterationState& state, const FieldReference& field,
                                                     std::string_view type) const {
  const RtInternalIdentifier id = resolveFieldReference(state, field);
  if (getFieldState(id) != FILLED) return False;
  const FormatDefinitionVordefiniert format(VordefiniertBeschreibung{.typName = type});
  return toThreeValued(format.checkWert(getValueText(id), parameters_.defdatenSteuernummer) == 0);
}

// Asks for the filled state itself, because matchesPredefinedType() also gives False for empty and
// invalid fields. Such a field therefore neither matches nor violates.
ThreeValued RuntimeController::violatesPredefinedType(const IterationState& state, const FieldReference& field,
                                                      std::string_view type) const {
  return toThreeValued(getFieldState(resolveFieldReference(state, field)) == FILLED &&
                       !mayHold(matchesPredefinedType(state, field, type)));
}

}  // namespace sivrelrules_54_0
