#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace sivrelrules_54_0 {

/// A repetition index. 1, 2, 3, … count repetitions; Index.h names the other values it can take.
using Index = std::int32_t;

/// One index per layer, outermost first. Used like a std::vector.
///
/// Every value of a declaration has its indices copied many times. At ordinary depths that takes a few instructions
/// here, where a general small vector calls memmove.
class IndexVector {
 public:
  using value_type = Index;
  using iterator = Index*;
  using const_iterator = const Index*;

  IndexVector() = default;
  IndexVector(std::size_t count, Index index) { resize(count, index); }
  IndexVector(std::initializer_list<Index> indices) : IndexVector(indices.begin(), indices.end()) {}
  template <std::input_iterator Iterator>
  IndexVector(Iterator first, Iterator last) {
    for (; first != last; ++first) push_back(*first);
  }

  IndexVector(const IndexVector& other) : few_(other.few_), size_(other.size_) {
    if (other.many_) many_ = std::make_unique<std::vector<Index>>(*other.many_);
  }
  IndexVector(IndexVector&& other) noexcept
      : few_(other.few_), size_(std::exchange(other.size_, 0)), many_(std::move(other.many_)) {}
  IndexVector& operator=(IndexVector other) noexcept {
    few_ = other.few_;
    size_ = other.size_;
    many_ = std::move(other.many_);
    return *this;
  }
  ~IndexVector() = default;

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  Index* data() { return many_ ? many_->data() : few_.data(); }
  const Index* data() const { return many_ ? many_->data() : few_.data(); }
  iterator begin() { return data(); }
  const_iterator begin() const { return data(); }
  iterator end() { return data() + size_; }
  const_iterator end() const { return data() + size_; }

  Index& operator[](std::size_t position) { return data()[position]; }
  const Index& operator[](std::size_t position) const { return data()[position]; }
  /// Throws std::out_of_range.
  Index& at(std::size_t position);
  Index& front() { return *begin(); }
  const Index& front() const { return *begin(); }
  Index& back() { return end()[-1]; }
  const Index& back() const { return end()[-1]; }

  void push_back(Index index) {
    if (size_ == (many_ ? many_->size() : few_.size())) grow();
    data()[size_++] = index;
  }
  void pop_back() { --size_; }
  void resize(std::size_t count, Index index = 0) {
    while (size_ < count) push_back(index);
    size_ = count;
  }
  void insert(const_iterator position, Index index) {
    const std::ptrdiff_t offset = position - begin();
    push_back(index);
    std::rotate(begin() + offset, end() - 1, end());
  }

  friend bool operator==(const IndexVector& a, const IndexVector& b) {
    return a.size_ == b.size_ && std::mismatch(a.begin(), a.end(), b.begin()).first == a.end();
  }
  friend std::strong_ordering operator<=>(const IndexVector& a, const IndexVector& b) {
    return std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  void grow();

  std::array<Index, 8> few_{};
  std::size_t size_ = 0;
  /// Once `few_` has run out, the room for all indices.
  std::unique_ptr<std::vector<Index>> many_;
};

}  // namespace sivrelrules_54_0
