/*
 * Builds a semantic index from a text, a spec or a field reference, and turns it into a concrete
 * spec for the loop state at hand.
 */
#include "rules/SemanticIndexTemplate.h"

#include "rules/FieldReference.h"
#include "rules/values/Strings.h"

namespace sivrelrules_54_0 {

SemanticIndexTemplate::SemanticIndexTemplate(const FieldReference& reference)
    : kind_(Kind::reference), reference_(std::make_shared<FieldReference>(reference)) {}

SemanticIndexTemplate SemanticIndexTemplate::fromText(std::string_view text) {
  return SemanticIndexTemplate(SemanticIndexSpec(std::string(text)));
}

SemanticIndexTemplate SemanticIndexTemplate::fromSpec(const SemanticIndexSpec& spec) {
  // An identifier is kept as a field reference, so expand resolves it against the loop state
  // instead of returning it unchanged.
  if (spec.isIdentifier()) return SemanticIndexTemplate(fieldReferenceFromIdentifier(*spec.getIdentifier()));
  return spec.isText() ? SemanticIndexTemplate(spec) : SemanticIndexTemplate();
}

SemanticIndexTemplate SemanticIndexTemplate::parseTemplate(std::string_view text) {
  if (text.empty() || text.starts_with('"')) return fromText(unquote(text));
  return SemanticIndexTemplate(parseFieldReference(text));
}

SemanticIndexSpec SemanticIndexTemplate::expand(const IterationState& state) const {
  if (reference_ && !state.isEmpty()) return SemanticIndexSpec(resolveFieldReference(state, *reference_));
  // A reference gets here only at the empty state, and its spec_ is still the default none.
  return spec_;
}

bool SemanticIndexTemplate::operator<(const SemanticIndexTemplate& other) const {
  if (kind_ != other.kind_) return kind_ < other.kind_;
  // Equal kinds mean that both sides hold a reference or neither does, so the other pointer needs
  // no check.
  return reference_ ? *reference_ < *other.reference_ : spec_ < other.spec_;
}

}  // namespace sivrelrules_54_0
