#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "rules/LayerSpec.h"
#include "rules/RtInternalIdentifier.h"
#include "rules/SemanticIndexTemplate.h"

namespace sivrelrules_54_0 {

/// What a rule reads: a field or container with the indices of every layer, which may be fixed, a range, or taken from
/// the repetition that the rule stands at. Immutable; build it once, with a FieldReferenceBuilder.
class FieldReference {
 public:
  InternedName getName() const { return name_; }
  /// The root layer.
  LayerSpec getFirstLayer() const { return firstLayer_; }
  /// One per level of the path.
  const LayerSpecs& getLayers() const { return layers_; }
  /// Throws std::out_of_range.
  LayerSpec getLayer(std::size_t position) const;
  /// The root layer and the others.
  LayerSpecs allLayers() const;
  const SemanticIndexTemplate& getTemplate() const { return semanticIndexTemplate_; }
  InternedName getCategory() const { return category_; }
  /// Some layer is a range, so it takes a FieldLoop to walk its occurrences.
  bool isRepeatable() const { return repeatable_; }
  /// Whatever it contributes to a condition is at most unknown.
  bool isUncertain() const { return uncertain_; }
  bool isField() const { return kind_ == Kind::field; }
  bool hasNoKind() const { return kind_ == Kind::none; }
  bool useParentState() const { return useParentState_; }

  /// The one occurrence that it denotes at every state; null if it is repeatable or depends on the state.
  const RtInternalIdentifier* fixedIdentifier() const { return fixedIdentifier_ ? &*fixedIdentifier_ : nullptr; }

  bool operator<(const FieldReference& other) const;

 private:
  friend class FieldReferenceBuilder;

  enum class Kind { none = 0, field = 1, container = 2 };

  InternedName name_;
  LayerSpec firstLayer_;
  LayerSpecs layers_;
  SemanticIndexTemplate semanticIndexTemplate_;
  InternedName category_;
  Kind kind_ = Kind::none;
  bool repeatable_ = false;
  bool uncertain_ = false;
  bool useParentState_ = false;
  std::optional<RtInternalIdentifier> fixedIdentifier_;
};

/// FieldReferenceBuilder().name("E3300204").setFlag(true).firstIndex(kNoRootIndex).index(1).indexRange(1, 99).build()
class FieldReferenceBuilder {
 public:
  FieldReferenceBuilder& name(InternedName name) { return set(draft_.name_, name); }
  /// True for a field; a container otherwise.
  FieldReferenceBuilder& setFlag(bool isField) { return set(isField_, isField); }
  FieldReferenceBuilder& firstIndex(Index index) { return firstIndexRange(index, index); }
  FieldReferenceBuilder& firstIndexRange(Index start, Index end) { return set(draft_.firstLayer_, {start, end}); }
  /// These two append a layer.
  FieldReferenceBuilder& index(Index index) { return indexRange(index, index); }
  FieldReferenceBuilder& indexRange(Index start, Index end);
  FieldReferenceBuilder& setCategory(InternedName category) { return set(draft_.category_, category); }
  FieldReferenceBuilder& setUncertain(bool uncertain) { return set(draft_.uncertain_, uncertain); }
  FieldReferenceBuilder& setUseParentState(bool useParent) { return set(draft_.useParentState_, useParent); }
  FieldReferenceBuilder& setTemplate(const SemanticIndexTemplate& semanticIndex) {
    return set(draft_.semanticIndexTemplate_, semanticIndex);
  }
  FieldReferenceBuilder& setTemplateFromText(std::string_view key) {
    return setTemplate(SemanticIndexTemplate::fromText(key));
  }
  FieldReferenceBuilder& setTemplateFromReference(const FieldReference& key) {
    return setTemplate(SemanticIndexTemplate(key));
  }
  /// Takes over all but the template and the uncertainty.
  FieldReferenceBuilder& initFrom(const FieldReference& reference);
  /// Fixes every kCurrentIndex below the root.
  FieldReferenceBuilder& fillRunningLayers(Index index);

  FieldReference build() const;

 private:
  template <class T>
  FieldReferenceBuilder& set(T& member, const T& value) {
    member = value;
    return *this;
  }

  FieldReference draft_;
  bool isField_ = false;
};

/// Reads name@root@layer@…[->category][#template], as in "StNr@-2@1@1". The result counts as a container reference.
FieldReference parseFieldReference(std::string_view text);

/// Without the identifier's semantic index.
FieldReference fieldReferenceFromIdentifier(const RtInternalIdentifier& identifier);

/// The one occurrence that the reference denotes at the state. Throws std::invalid_argument if a layer is a range.
RtInternalIdentifier resolveFieldReference(const IterationState& state, const FieldReference& reference);

}  // namespace sivrelrules_54_0
