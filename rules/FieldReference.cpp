/*
 * Builds field references, from text or from an identifier, and resolves them to concrete
 * identifiers. A reference consists of a name, a root layer, further layers, a category and a
 * semantic index template; layers may hold markers that only an iteration state can fill in.
 * FieldReferenceBuilder collects the parts in a draft, and build() derives the rest, including a
 * ready identifier where no state is needed. The remaining references go through
 * resolveFieldReference() with the state at hand.
 */
#include "rules/FieldReference.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "rules/Exceptions.h"
#include "rules/values/Strings.h"

namespace sivrelrules_54_0 {

namespace {

bool dependsOnState(LayerSpec layer) {
  return layer.start == kCurrentIndex || layer.start == kSemanticIndex || layer.start == kRunningSemanticIndex;
}

Index resolveIndex(LayerSpec layer, const IterationState& state, std::size_t position) {
  // Other starts pass through unchanged, including kSemanticIndex, which resolveFieldReference()
  // looks for afterwards.
  if (layer.start == kRunningSemanticIndex) return kSemanticIndex;
  return layer.start == kCurrentIndex ? state.getIndex(position) : layer.start;
}

/// Cuts the text at the first mark and returns what followed it.
std::optional<std::string_view> cutOff(std::string_view& text, std::string_view mark) {
  const std::size_t at = text.find(mark);
  if (at == text.npos) return std::nullopt;
  // The exchange shortens the caller's view and yields the old one, from which the rest is taken:
  // "a@1#x" cut at "#" leaves "a@1" and returns "x". Without the mark the text stays whole.
  return std::exchange(text, text.substr(0, at)).substr(at + mark.size());
}

}  // namespace

// Position 0 is the first layer after the root; in allLayers() that layer has position 1.
LayerSpec FieldReference::getLayer(std::size_t position) const {
  if (position >= layers_.size()) throw std::out_of_range("invalid vector subscript");
  return layers_[position];
}

LayerSpecs FieldReference::allLayers() const {
  LayerSpecs all(layers_.size() + 1, firstLayer_);
  std::ranges::copy(layers_, all.begin() + 1);
  return all;
}

bool FieldReference::operator<(const FieldReference& other) const {
  // Names and categories compare by their text. repeatable_ and fixedIdentifier_ are left out
  // because build() derives them from the other parts.
  const auto sortKey = [](const FieldReference& r) {
    return std::tie(r.name_.text(), r.firstLayer_, r.layers_, r.semanticIndexTemplate_, r.category_.text(), r.kind_,
                    r.useParentState_);
  };
  return sortKey(*this) < sortKey(other);
}

FieldReferenceBuilder& FieldReferenceBuilder::indexRange(Index start, Index end) {
  draft_.layers_.push_back({start, end});
  return *this;
}

FieldReferenceBuilder& FieldReferenceBuilder::initFrom(const FieldReference& reference) {
  // Replaces the layers collected so far, whereas indexRange() appends.
  draft_.firstLayer_ = reference.firstLayer_;
  draft_.layers_ = reference.layers_;
  return name(reference.name_)
      .setCategory(reference.category_)
      .setUseParentState(reference.useParentState_)
      .setFlag(reference.isField());
}

// Replaces only layers that start at the current index and leaves the root layer alone: filling
// with 7 turns a current-index layer into 7 to 7, while 2 to 5 stays.
FieldReferenceBuilder& FieldReferenceBuilder::fillRunningLayers(Index index) {
  for (LayerSpec& layer : draft_.layers_) {
    if (layer.start == kCurrentIndex) layer = {index, index};
  }
  return *this;
}

FieldReference FieldReferenceBuilder::build() const {
  // Works on a copy, so the builder can be changed and used again.
  FieldReference reference = draft_;
  const LayerSpecs layers = reference.allLayers();
  reference.kind_ = isField_ ? FieldReference::Kind::field : FieldReference::Kind::container;
  reference.repeatable_ = std::ranges::any_of(layers, &LayerSpec::isRange);
  // Resolving against an empty state works only under these conditions: a range would throw, a
  // parent state would be missing, and markers or a template would have nothing to draw on.
  if (!reference.repeatable_ && !reference.useParentState_ && std::ranges::none_of(layers, dependsOnState) &&
      reference.getTemplate().getKind() == SemanticIndexTemplate::Kind::none) {
    reference.fixedIdentifier_ = resolveFieldReference({}, reference);
  }
  return reference;
}

FieldReference parseFieldReference(std::string_view text) {
  FieldReferenceBuilder builder;
  // The semantic index is cut off first, so the category must stand before it, and an arrow behind
  // the "#" belongs to the semantic index. "a/b@1@2->c#d" splits into the name a/b, root token 1,
  // layer token 2, category c and template d.
  if (const auto semanticIndex = cutOff(text, "#"))
    builder.setTemplate(SemanticIndexTemplate::parseTemplate(*semanticIndex));
  if (const auto category = cutOff(text, "->")) builder.setCategory(*category);

  const std::vector<std::string> parts = split(trim(text, " "), '@');
  // The root token is mandatory: "a/b" alone throws.
  if (parts.size() < 2) throw std::runtime_error(concat("Internal error: <", text, "> is no field reference."));
  const LayerSpec root = parseLayerToken(parts[1]);
  builder.name(parts[0]).firstIndexRange(root.start, root.end);
  for (std::size_t i = 2; i < parts.size(); ++i) {
    const LayerSpec layer = parseLayerToken(parts[i]);
    builder.indexRange(layer.start, layer.end);
  }
  return builder.build();
}

FieldReference fieldReferenceFromIdentifier(const RtInternalIdentifier& identifier) {
  FieldReferenceBuilder builder;
  builder.name(identifier.getName()).setFlag(!isContainerPath(identifier)).setCategory(identifier.getCategory());
  builder.firstIndex(identifier.getRootIndex());
  for (const Index index : identifier.getIndices()) builder.index(index);
  return builder.build();
}

RtInternalIdentifier resolveFieldReference(const IterationState& state, const FieldReference& reference) {
  const IterationState& at = reference.useParentState() ? required(state.getParent(), "parent state") : state;

  IndexVector indices;
  for (const LayerSpec layer : reference.getLayers()) {
    if (layer.isRange())
      throw std::invalid_argument("Internal error: the method must not be called for repeatable templates!");
    // The state counts the root as position 0, so the first of these layers reads position 1. If
    // the state holds 2 there, a current-index layer followed by a fixed 4 gives the indices 2 and
    // 4.
    indices.push_back(resolveIndex(layer, at, indices.size() + 1));
  }
  const Index rootIndex = resolveIndex(reference.getFirstLayer(), at, 0);

  SemanticIndexSpec semanticIndex = reference.getTemplate().expand(at);
  // An index that refers to the semantic index needs a key to go with it, so the state's key fills
  // in when the template yields none.
  if (semanticIndex.isNone() && std::ranges::find(indices, kSemanticIndex) != indices.end()) {
    semanticIndex = SemanticIndexSpec(at.getSemanticKey());
  }
  return {reference.getName(), std::move(indices), rootIndex, reference.getCategory(), std::move(semanticIndex)};
}

}  // namespace sivrelrules_54_0
