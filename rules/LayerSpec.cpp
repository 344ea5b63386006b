/*
 * Converts layers between their notations: text tokens, pairs of start and end, and two parallel
 * index vectors. A parsed layer may still hold kCurrentIndex; resolveLayerSpecs replaces it by an
 * index of the state, and splitLayerSpecs then yields the bounds between which a RepetitionLoop
 * counts.
 */
#include "rules/LayerSpec.h"

#include <algorithm>
#include <stdexcept>

#include "rules/values/Strings.h"

namespace sivrelrules_54_0 {

std::pair<IndexVector, IndexVector> splitLayerSpecs(const LayerSpecs& layers) {
  std::pair<IndexVector, IndexVector> bounds;
  for (const LayerSpec& layer : layers) {
    bounds.first.push_back(layer.start);
    bounds.second.push_back(layer.end);
  }
  return bounds;
}

LayerSpecs startEndIndicesToLayerSpecs(const IndexVector& starts, const IndexVector& ends) {
  if (starts.size() != ends.size()) {
    throw std::invalid_argument(
        "Internal error: the method startEndIndicesToLayerSpecs() must not be called with indices with different "
        "sizes!");
  }
  LayerSpecs layers;
  for (std::size_t i = 0; i < starts.size(); ++i) layers.push_back({starts[i], ends[i]});
  return layers;
}

LayerSpecs resolveLayerSpecs(LayerSpecs layers, const IndexVector& stateIndices) {
  for (std::size_t i = 0; i < layers.size(); ++i) {
    // The state must reach only as far as the last layer that asks for it: with the state {1, 4},
    // the layers e, e, 2-5 become 1, 4, 2-5, although the state has no third index.
    if (layers[i].start != kCurrentIndex) continue;
    if (i >= stateIndices.size()) {
      throw std::invalid_argument(
          "given iteration state is insufficient to resolve all iterations in given layer spec");
    }
    layers[i] = {stateIndices[i], stateIndices[i]};
  }
  return layers;
}

LayerSpec parseLayerToken(std::string_view token) {
  if (token == "e") return {kCurrentIndex, kCurrentIndex};
  // Compared as whole texts before the split, which would otherwise take their minus sign for the
  // dash of a range.
  for (const Index special : {kNoRootIndex, kSemanticIndex, kRunningSemanticIndex}) {
    if (token == concat(special)) return {special, special};
  }
  const std::vector<std::string> parts = split(token, '-');
  // Without a dash the only part is both front and back, so "3" gives {3, 3}, while "1-99" gives
  // {1, 99}.
  return {parseInteger(parts.front()), parseInteger(parts.back())};
}

IndexVector parseIndexList(std::string_view text) {
  IndexVector indices;
  for (const std::string& part : split(text, ',')) indices.push_back(parseInteger(part));
  return indices;
}

bool equalFrom(const IndexVector& a, const IndexVector& b, std::size_t position) {
  return a.size() == b.size() && position < a.size() && std::equal(a.begin() + position, a.end(), b.begin() + position);
}

IndexVector subRange(const IndexVector& source, std::size_t from, std::size_t to) {
  if (source.size() < from || to < from) {
    throw std::invalid_argument(concat("Value for params i_from (", from, "), i_to (", to,
                                       ") and the size of input vector i_source (", source.size(),
                                       ") are incompatible."));
  }
  // Copies what is there and lets resize add the zeros: of {5, 6, 7}, the range [1, 5) gives {6,
  // 7, 0, 0}. A `from` equal to the size is allowed and gives zeros only.
  IndexVector range(source.begin() + from, source.begin() + std::min(source.size(), to));
  range.resize(to - from, 0);
  return range;
}

}  // namespace sivrelrules_54_0
