#include "comp/norvtav2/data/ValueTable.h"

#include <iterator>
#include <tuple>

namespace norv::tav2 {

ValueTable::const_iterator ValueTable::find(const rules::IIdentifier& identifier) const {
  requireIndices(identifier.getIndices());
  return entries_.find(identifier);
}

std::string ValueTable::get(const rules::IIdentifier* identifier) const {
  const auto found = identifier ? find(*identifier) : end();
  return found == end() ? std::string() : found->second;
}

bool ValueTable::insert(const rules::IIdentifier& identifier, std::string text) {
  const std::size_t sizeBefore = size();
  std::string& stored = entry(identifier);
  if (size() == sizeBefore) return false;
  stored = std::move(text);
  return true;
}

std::string& ValueTable::entry(const rules::IIdentifier& identifier) {
  const auto known = latest_.find(identifier.getName());
  if (known == latest_.end()) {
    const auto first = entries_.try_emplace(TAVIdentifier(identifier)).first;
    latest_.emplace(first->first.getName(), first);
    return first->second;
  }
  Entries::iterator& latest = known->second;
  latest = entries_.emplace_hint(
      std::next(latest), std::piecewise_construct,
      std::forward_as_tuple(latest->first, identifier.getIndices(), identifier.getRootIndex()), std::tuple());
  return latest->second;
}

}  // namespace norv::tav2
