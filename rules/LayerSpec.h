#pragma once

#include <string_view>
#include <utility>

#include <boost/container/small_vector.hpp>

#include "rules/Index.h"

namespace sivrelrules_54_0 {

/// The indices of one layer, both ends included.
struct LayerSpec {
  Index start = 0;
  Index end = 0;

  bool isRange() const { return start != end; }
  bool operator==(const LayerSpec&) const = default;
  bool operator<(const LayerSpec& other) const { return std::pair(start, end) < std::pair(other.start, other.end); }
};

using LayerSpecs = boost::container::small_vector<LayerSpec, 8>;

/// The starts and the ends.
std::pair<IndexVector, IndexVector> splitLayerSpecs(const LayerSpecs& layers);
/// Throws std::invalid_argument if the lengths differ.
LayerSpecs startEndIndicesToLayerSpecs(const IndexVector& starts, const IndexVector& ends);

/// Puts the state's index wherever a layer starts with kCurrentIndex. Throws std::invalid_argument if it has none.
LayerSpecs resolveLayerSpecs(LayerSpecs layers, const IndexVector& stateIndices);

/// "3", "1-99", "e" for kCurrentIndex, "-2", "-4" or "-6". Throws boost::bad_lexical_cast for anything else.
LayerSpec parseLayerToken(std::string_view token);
/// "1,2,3". Throws boost::bad_lexical_cast.
IndexVector parseIndexList(std::string_view text);

/// Whether both have the same length and agree from a position on that they have.
bool equalFrom(const IndexVector& a, const IndexVector& b, std::size_t position);

/// The entries [from, to), padded with 0. Throws std::invalid_argument if `from` lies behind the end or behind `to`.
IndexVector subRange(const IndexVector& source, std::size_t from, std::size_t to);

}  // namespace sivrelrules_54_0
