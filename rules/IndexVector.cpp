/*
 * Checked access, and the move to heap storage once the inline array is full.
 */
#include "rules/IndexVector.h"

#include <stdexcept>

namespace sivrelrules_54_0 {

Index& IndexVector::at(std::size_t position) {
  if (position >= size_) throw std::out_of_range("invalid vector subscript");
  return data()[position];
}

void IndexVector::grow() {
  if (!many_) many_ = std::make_unique<std::vector<Index>>(few_.begin(), few_.end());
  // The vector's size is the capacity, not the count in use: 8 becomes 16.
  many_->resize(2 * many_->size());
}

}  // namespace sivrelrules_54_0
