/*
 * Reads single values from the run state and hands them out as text, number, length, substring or
 * index. Each path first separates invalid occurrences from valid ones, then empty from filled,
 * and records the outcome as flags on the result. Derived values carry these flags on, so the
 * predicates can still tell missing data from wrong data. The overloads with a state resolve the
 * reference and pass the identifier to their counterpart.
 */
#include "rules/RunState.h"
#include "rules/RuntimeController.h"
#include "rules/values/Utf8.h"

namespace sivrelrules_54_0 {
namespace {

TAVString storedText(const RunState& runState, const RtInternalIdentifier& id) {
  const std::string_view text = runState.getValue(id);
  return text.empty() ? TAVString::empty() : TAVString(std::string(text));
}

// What a number that is derived from a text inherits from it.
NumberFlags numberFlagsOf(const TAVString& text) {
  // An empty text may still be filled in, so a number derived from it, such as a length of 0, can
  // only grow.
  return {.invalid = text.isInvalid(), .mayBeGreater = text.isEmpty()};
}

}  // namespace

RtInternalIdentifier RuntimeController::resolveFieldReference(const IterationState& state,
                                                              const FieldReference& field) {
  // The qualified name is needed: without it the call would find this method again and recurse
  // without end.
  return sivrelrules_54_0::resolveFieldReference(state, field);
}

bool RuntimeController::isValid(const RtInternalIdentifier& id, bool strict) const {
  // Strictness applies only if the caller asks for it and the controller honours it; otherwise the
  // ordinary check is used.
  return isValidOccurrence(id, runState_, strict && honoursStrict_);
}

FieldState RuntimeController::getFieldState(const RtInternalIdentifier& id, bool strict) const {
  // Validity comes first, so a value stored at an invalid occurrence is never reported as filled.
  if (!isValid(id, strict)) return FieldState::INVALID;
  return runState_.hasValue(id) ? FieldState::FILLED : FieldState::EMPTY;
}

// Invalid and empty occurrences both give an empty string. Callers that must tell them apart ask
// getFieldState().
std::string RuntimeController::getValueText(const RtInternalIdentifier& id) const {
  return isValid(id) ? std::string(runState_.getValue(id)) : std::string();
}

TAVString RuntimeController::getWertAsString(const RtInternalIdentifier& id) const {
  return isValid(id) ? storedText(runState_, id) : TAVString::invalid();
}

TAVString RuntimeController::getWertAsString(const IterationState& state, const FieldReference& field) const {
  // A reference with a fixed identifier does not depend on the state, so resolving is skipped.
  if (const RtInternalIdentifier* id = field.fixedIdentifier()) return getWertAsString(*id);
  return getWertAsString(resolveFieldReference(state, field));
}

TAVRationalNumber RuntimeController::getWertAsNumber(const RtInternalIdentifier& id) const {
  return isValid(id) ? getWertAsNumberWithoutCheck(id) : TAVRationalNumber(TAVString::invalid(), nullptr);
}

TAVRationalNumber RuntimeController::getWertAsNumber(const IterationState& state, const FieldReference& field) const {
  if (const RtInternalIdentifier* id = field.fixedIdentifier()) return getWertAsNumber(*id);
  return getWertAsNumber(resolveFieldReference(state, field));
}

// The caller must have checked the identifier, as an invalid one is not flagged here.
TAVRationalNumber RuntimeController::getWertAsNumberWithoutCheck(const RtInternalIdentifier& id) const {
  // Identifiers with a category are converted from text through the field's format on each call
  // and bypass the stored number.
  if (!id.getCategory().empty()) {
    return {storedText(runState_, id), getFormatDefinition(id.getName())};
  }
  const StoredValue* value = runState_.find(id);
  if (!value || value->internal.empty()) return {TAVString::empty(), getFormatDefinition(id.getName())};
  // The text is parsed on the first read and the number stays with the stored value, so this const
  // method does write to the run state.
  if (!value->number) value->number.emplace(value->internal);
  return TAVRationalNumber(*value->number);
}

// Positions are code points from 0, with the end excluded: 2 to 4 of "abcdef" gives "cd". A range
// that does not fit gives an empty text, not a shortened one. The flags of the whole text are kept
// in either case.
TAVString RuntimeController::getSubstring(const RtInternalIdentifier& id, std::int32_t from, std::int32_t to) const {
  const TAVString whole = getWertAsString(id);
  const bool fits = from >= 0 && from < to && to <= countUtf8CodePoints(whole.getText());
  return TAVString(fits ? substrCodePoints(whole.getText(), from, to - from) : std::string(), whole.flags());
}

TAVRationalNumber RuntimeController::getSubstringAsNumber(const RtInternalIdentifier& id, std::int32_t from,
                                                          std::int32_t to) const {
  const TAVString part = getSubstring(id, from, to);
  // Signs, separators and blanks are not accepted: "1,5" gives a default number instead of being
  // parsed.
  const bool onlyDigits = part.getText().find_first_not_of("0123456789") == std::string::npos;
  return TAVRationalNumber(onlyDigits ? RationalNumber(part.getText()) : RationalNumber(), numberFlagsOf(part));
}

// Counts code points, not bytes, so an umlaut stored as two bytes of UTF-8 counts as one.
TAVRationalNumber RuntimeController::getLength(const RtInternalIdentifier& id) const {
  const TAVString text = getWertAsString(id);
  return TAVRationalNumber(countUtf8CodePoints(text.getText()), numberFlagsOf(text));
}

TAVRationalNumber RuntimeController::getLength(const IterationState& state, const FieldReference& field) const {
  return getLength(resolveFieldReference(state, field));
}

// Only a filled occurrence has an index to report, taken from the first layer.
TAVRationalNumber RuntimeController::getIndexAsNumber(const RtInternalIdentifier& id) const {
  if (getFieldState(id) != FieldState::FILLED) return TAVRationalNumber::invalid();
  return TAVRationalNumber(indexAt(id.getIndices(), 0));
}

TAVRationalNumber RuntimeController::getIndexAsNumber(const IterationState& state, const FieldReference& field) const {
  return getIndexAsNumber(resolveFieldReference(state, field));
}

TAVRationalNumber RuntimeController::getLastIndexAsNumber(const RtInternalIdentifier& id) const {
  // The identifier is resolved against the run state first. Whether the field is filled plays no
  // part here; only an unknown index makes the number invalid.
  const Index index = lastLayerIndex(runState_.resolveIdentifier(id));
  return index == kUnknownIndex ? TAVRationalNumber::invalid() : TAVRationalNumber(index);
}

TAVRationalNumber RuntimeController::getLastIndexAsNumber(const IterationState& state,
                                                          const FieldReference& field) const {
  return getLastIndexAsNumber(resolveFieldReference(state, field));
}

// Reads through the checked getWertAsNumber(), so an invalid field reaches the rounding as a
// flagged number.
TAVRationalNumber RuntimeController::roundCeiling(const RtInternalIdentifier& id, unsigned digits) const {
  return roundCeiling(getWertAsNumber(id), digits);
}

TAVRationalNumber RuntimeController::roundHalfUp(const RtInternalIdentifier& id, unsigned digits) const {
  return roundHalfUp(getWertAsNumber(id), digits);
}

}  // namespace sivrelrules_54_0
