/*
 * Keeps values in a map keyed by external identifier, so lookup, insertion and the walk by
 * DatenIteratorImpl agree on what is the same occurrence.
 */
#include "rules/DatenImpl.h"

#include "rules/Exceptions.h"
#include "rules/values/Strings.h"

namespace sivrelrules_54_0 {

std::string DatenImpl::getWert(const IIdentifier* identifier) const {
  const auto found = werte_.find(RtExternalIdentifier(required(identifier, "identifier")));
  // An absent entry and a stored empty string look the same to the caller.
  return found == werte_.end() ? std::string() : found->second;
}

std::string DatenImpl::getFeldname(const IIdentifier* identifier) const {
  const IndexVector& indices = required(identifier, "identifier").getIndices();
  if (indices.empty()) throw std::runtime_error("Internal error: identifier without indices.");
  const std::vector<std::string> parts = split(identifier->getName(), '/');
  const Index root = identifier->getRootIndex();

  std::string name = concat("/[", root == kNoRootIndex ? "" : concat(root), "]/", parts[0], '[', indices[0], ']');
  // Parts between the first and the last show an index only if there is one index per part. With
  // root 7, a/b/c and the indices 1, 2, 3 give /[7]/a[1]/b[2]/c[3], but the indices 1, 3 give
  // /[7]/a[1]/b[]/c[3].
  for (std::size_t k = 1; k + 1 < parts.size(); ++k) {
    name += concat('/', parts[k], '[', parts.size() == indices.size() ? concat(indices[k]) : "", ']');
  }
  if (parts.size() > 1) name += concat('/', parts.back(), '[', indices.back(), ']');
  return name;
}

std::unique_ptr<IDatenIterator> DatenImpl::getIterator() const { return std::make_unique<DatenIteratorImpl>(werte_); }

void DatenImpl::addWert(const IIdentifier* identifier, std::string wert) {
  werte_.try_emplace(RtExternalIdentifier(required(identifier, "identifier")), std::move(wert));
}

void DatenIteratorImpl::next() {
  // Incrementing the end iterator of a map is undefined, so a step at the end does nothing.
  if (hasNext()) ++current_;
}

const DatenImpl::Entries::value_type& DatenIteratorImpl::entry() const {
  if (!hasNext()) throw std::runtime_error("NoSuchElement");
  return *current_;
}

}  // namespace sivrelrules_54_0
