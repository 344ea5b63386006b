#pragma once

#include <map>
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "comp/norvtav2/data/TAVIdentifier.h"

namespace norv::tav2 {

/// Texts by identifier, in the identifiers' order. Adding an entry to others leaves iterators and references valid.
///
/// Made for filling from a document: the next repetition of a field goes in without a search or an
/// allocation of its own, and all entries of a field share one path text. An identifier without indices is refused with
/// std::invalid_argument.
class ValueTable {
  using Entries = std::pmr::map<TAVIdentifier, std::string, TAVIdentifier::Less>;

 public:
  using const_iterator = Entries::const_iterator;

  ValueTable() = default;
  ValueTable(const ValueTable& other);
  ValueTable(ValueTable&&) = default;
  ValueTable& operator=(const ValueTable& other) { return *this = ValueTable(other); }
  ValueTable& operator=(ValueTable&&) = default;
  ~ValueTable() = default;

  const_iterator begin() const { return entries().begin(); }
  const_iterator end() const { return entries().end(); }
  std::size_t size() const { return entries().size(); }
  bool empty() const { return entries().empty(); }

  const_iterator find(const rules::IIdentifier& identifier) const;
  /// Empty when there is no such entry, or the identifier is null.
  std::string get(const rules::IIdentifier* identifier) const;

  /// Replaces a text that is there already.
  void set(const rules::IIdentifier& identifier, std::string text) { entry(identifier) = std::move(text); }
  /// Keeps a text that is there already, and then answers false.
  bool insert(const rules::IIdentifier& identifier, std::string text);

 private:
  struct Content {
    std::pmr::monotonic_buffer_resource memory;
    Entries entries{&memory};
    /// By path, the entry that was stored last. Only a short cut: a copy starts without it.
    std::pmr::unordered_map<std::string_view, Entries::iterator> latest{&memory};
  };

  const Entries& entries() const;
  std::string& entry(const rules::IIdentifier& identifier);

  std::unique_ptr<Content> content_;  ///< Null until there is an entry.
};

/// The operations that the iterator interfaces have in common, over a range of a table that outlives the iterator.
template <class... Interfaces>
class ValueIterator final : public Interfaces... {
 public:
  ValueIterator(ValueTable::const_iterator position, ValueTable::const_iterator end) : position_(position), end_(end) {}
  explicit ValueIterator(const ValueTable& table) : ValueIterator(table.begin(), table.end()) {}

  bool hasNext() const override { return position_ != end_; }
  void next() override { ++position_; }
  const TAVIdentifier* getIdentifier() const override { return &position_->first; }
  std::string getWert() const override { return position_->second; }

 private:
  ValueTable::const_iterator position_;
  ValueTable::const_iterator end_;
};

}  // namespace norv::tav2
