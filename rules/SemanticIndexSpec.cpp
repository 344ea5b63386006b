/*
 * Holds either an identifier or a text behind one shared, immutable key, with a null pointer
 * standing for neither, and derives comparison and hash from that key.
 */
#include "rules/SemanticIndexSpec.h"

#include <variant>

#include "rules/RtInternalIdentifier.h"

namespace sivrelrules_54_0 {

struct SemanticIndexSpec::Key {
  // The order of the alternatives puts identifiers before texts, because std::variant compares the
  // alternative's index before its value.
  std::variant<RtInternalIdentifier, std::string> value;
};

SemanticIndexSpec::SemanticIndexSpec(const RtInternalIdentifier& identifier)
    : key_(std::make_shared<Key>(Key{identifier})) {}

SemanticIndexSpec::SemanticIndexSpec(std::string text) : key_(std::make_shared<Key>(Key{std::move(text)})) {}

const RtInternalIdentifier* SemanticIndexSpec::getIdentifier() const {
  return key_ ? std::get_if<RtInternalIdentifier>(&key_->value) : nullptr;
}

const std::string& SemanticIndexSpec::getText() const {
  static const std::string empty;
  return isText() ? std::get<std::string>(key_->value) : empty;
}

bool SemanticIndexSpec::operator<(const SemanticIndexSpec& other) const {
  // Two missing keys are not less than each other, which a strict ordering needs.
  return other.key_ && (!key_ || key_->value < other.key_->value);
}

bool SemanticIndexSpec::hasEqualKey(const SemanticIndexSpec& other) const {
  return key_ && other.key_ && key_->value == other.key_->value;
}

std::uint32_t SemanticIndexSpec::hashKey() const {
  return combineHash(0, isIdentifier() ? fnv(getIdentifier()->hash()) : fnv(getText()));
}

}  // namespace sivrelrules_54_0
