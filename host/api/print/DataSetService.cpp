/*
 * Finds the fields of the print data by path or by bare name. The constructor collects the
 * identifiers once and sorts them by path, then by indices. The searches by path rely on that
 * order, since they are binary searches for one contiguous run of equal paths or equal path
 * beginnings. A field object is created only when a lookup succeeds.
 */
#include "host/include/print/DataSetService.h"

#include <algorithm>
#include <string>

namespace norv::print2 {

using plugin2::iface::IPrintIdentifier;
using Identifiers = DataSetServiceNoRVDataImpl::Identifiers;

namespace {

bool comesBefore(const IPrintIdentifier* a, const IPrintIdentifier* b) {
  if (const int order = a->getPfad().compare(b->getPfad())) return order < 0;
  return std::ranges::lexicographical_compare(a->getIndizes(), b->getIndizes());
}

// The identifiers whose path, cut to `length` bytes, is `path`.
Identifiers withPath(Identifiers sorted, std::string_view path, std::size_t length) {
  // Cutting sorted paths to one length keeps them in order, so both partitions are valid; a length
  // of npos compares whole paths. For "/a/b/" and length 5, the paths "/a/b", "/a/b/c" and "/a/bc"
  // are cut to "/a/b", "/a/b/" and "/a/bc", and just the second matches.
  const auto cut = [&](const IPrintIdentifier* identifier) { return identifier->getPfad().substr(0, length); };
  const auto first = std::partition_point(sorted.begin(), sorted.end(), [&](auto* id) { return cut(id) < path; });
  return {first, std::partition_point(first, sorted.end(), [&](auto* id) { return cut(id) == path; })};
}

}  // namespace

BaseIntrusivePtr<DataSetServiceNoRVDataImpl> DataSetServiceNoRVDataImpl::of(const FormatState& state) {
  return boost::dynamic_pointer_cast<DataSetServiceNoRVDataImpl>(state.findService(getDataSetServiceName()));
}

DataSetServiceNoRVDataImpl::DataSetServiceNoRVDataImpl(plugin2::iface::IPrintDaten* daten) : daten_(daten) {
  // Without data the list stays empty, so findDataField never gets as far as dereferencing daten_.
  if (!daten) return;
  for (const auto value = daten->getIterator(); value->hasNext(); value->next()) {
    // A field with an empty value is left out and so counts as absent in every lookup.
    if (!value->getWert().empty()) identifiers_.push_back(value->getIdentifier());
  }
  std::stable_sort(identifiers_.begin(), identifiers_.end(), comesBefore);
}

BaseIntrusivePtr<DataField> DataSetServiceNoRVDataImpl::findDataField(std::string_view pathOrName) const {
  const bool isPath = pathOrName.starts_with('/');
  // A path yields its first occurrence, the one with the lowest indices. A bare name is compared
  // with the last path segment in a linear scan, because the sort order does not help there.
  for (const IPrintIdentifier* identifier : isPath ? findOccurrences(pathOrName) : Identifiers(identifiers_)) {
    const std::string_view path = identifier->getPfad();
    if (isPath || path.substr(path.rfind('/') + 1) == pathOrName) {
      return DataItemDataFieldFactory::createDataField(*daten_, *identifier);
    }
  }
  return nullptr;
}

Identifiers DataSetServiceNoRVDataImpl::findOccurrences(std::string_view path) const {
  return withPath(identifiers_, path, std::string_view::npos);
}

Identifiers DataSetServiceNoRVDataImpl::findOccurrencesBelow(std::string_view groupPath) const {
  // The added slash keeps out the group itself and siblings that merely begin with the same
  // letters.
  const std::string prefix = std::string(groupPath) + '/';
  return withPath(identifiers_, prefix, prefix.size());
}

}  // namespace norv::print2
