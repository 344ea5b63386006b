/*
 * Stores texts in a sorted map whose nodes come from a buffer owned by the table. Writing goes
 * through entry(), which finds or creates an entry with the help of the last one stored for the
 * same path; reading never allocates that content.
 */
#include "comp/norvtav2/data/ValueTable.h"

#include <iterator>
#include <tuple>

namespace norv::tav2 {

ValueTable::ValueTable(const ValueTable& other) {
  if (other.empty()) return;
  content_ = std::make_unique<Content>();
  // Assignment copies the nodes into this table's own buffer, so neither table depends on the
  // other's lifetime.
  content_->entries = other.entries();
}

const ValueTable::Entries& ValueTable::entries() const {
  if (content_) return content_->entries;
  static const Entries kNone;
  return kNone;
}

ValueTable::const_iterator ValueTable::find(const rules::IIdentifier& identifier) const {
  requireIndices(identifier.getIndices());
  return entries().find(identifier);
}

std::string ValueTable::get(const rules::IIdentifier* identifier) const {
  const auto found = identifier ? find(*identifier) : end();
  return found == end() ? std::string() : found->second;
}

// A grown size tells a new entry from a known one, so a stored empty text is kept too.
bool ValueTable::insert(const rules::IIdentifier& identifier, std::string text) {
  const std::size_t sizeBefore = size();
  std::string& stored = entry(identifier);
  if (size() == sizeBefore) return false;
  stored = std::move(text);
  return true;
}

std::string& ValueTable::entry(const rules::IIdentifier& identifier) {
  if (!content_) content_ = std::make_unique<Content>();
  Entries& entries = content_->entries;
  const auto known = content_->latest.find(identifier.getName());
  if (known == content_->latest.end()) {
    const auto first = entries.try_emplace(TAVIdentifier(identifier)).first;
    // The view must refer to the path inside the stored key, as the caller's identifier may be
    // gone by the next call.
    content_->latest.emplace(first->first.getName(), first);
    return first->second;
  }
  Entries::iterator& latest = known->second;
  // If index 3 was stored last, index 4 fits right before its successor. A wrong hint only costs a
  // search, and an equal key yields the existing entry.
  latest = entries.emplace_hint(
      std::next(latest), std::piecewise_construct,
      std::forward_as_tuple(latest->first, identifier.getIndices(), identifier.getRootIndex()), std::tuple());
  return latest->second;
}

}  // namespace norv::tav2
