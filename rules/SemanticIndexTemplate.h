#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "rules/IterationState.h"
#include "rules/SemanticIndexSpec.h"

namespace sivrelrules_54_0 {

class FieldReference;

/// Gives a field reference its semantic index: none, a fixed one, or the occurrence of another field at the loop's
/// state. Immutable, so copies share what they hold.
class SemanticIndexTemplate {
 public:
  enum class Kind { none = 0, reference = 1, fixed = 2 };

  SemanticIndexTemplate() = default;
  explicit SemanticIndexTemplate(const FieldReference& reference);
  explicit SemanticIndexTemplate(SemanticIndexSpec spec) : kind_(Kind::fixed), spec_(std::move(spec)) {}

  static SemanticIndexTemplate fromText(std::string_view text);
  static SemanticIndexTemplate fromSpec(const SemanticIndexSpec& spec);
  /// A key in double quotes, the empty key, or the text form of a field reference.
  static SemanticIndexTemplate parseTemplate(std::string_view text);

  Kind getKind() const { return kind_; }

  /// A reference gives none at the empty state.
  SemanticIndexSpec expand(const IterationState& state) const;

  bool operator<(const SemanticIndexTemplate& other) const;

 private:
  Kind kind_ = Kind::none;
  SemanticIndexSpec spec_;
  std::shared_ptr<const FieldReference> reference_;
};

}  // namespace sivrelrules_54_0
