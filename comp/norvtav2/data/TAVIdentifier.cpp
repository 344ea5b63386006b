#include "comp/norvtav2/data/TAVIdentifier.h"

#include <limits>
#include <stdexcept>
#include <utility>

#include "rules/metadata/MetaKeys.h"
#include "util/Concat.h"
#include "util/Strings.h"

namespace norv::tav2 {

using util::concat;

TAVIdentifier::TAVIdentifier(std::string_view path, IndexVector indices, Index rootIndex)
    : path_(std::make_shared<const std::string>(path)), indices_(std::move(indices)), rootIndex_(rootIndex) {
  requireIndices(indices_);
}

TAVIdentifier::TAVIdentifier(std::string_view path, IndexCount count)
    : TAVIdentifier(path, IndexVector(count == IndexCount::two ? 2 : countLevels(path), 1)) {}

TAVIdentifier::TAVIdentifier(const TAVIdentifier& field, const IndexVector& indices, Index rootIndex)
    : path_(field.path_), indices_(indices), rootIndex_(rootIndex) {
  requireIndices(indices_);
}

TAVIdentifier::TAVIdentifier(const rules::IIdentifier& other)
    : TAVIdentifier(other.getName(), other.getIndices(), other.getRootIndex()) {}

bool TAVIdentifier::operator==(const rules::IIdentifier& other) const {
  return *path_ == other.getName() && indices_ == other.getIndices() && rootIndex_ == other.getRootIndex();
}

void requireIndices(const IndexVector& indices) {
  if (indices.empty()) throw std::invalid_argument("Es muss immer mindestens ein Index angegeben werden");
}

bool namesFieldsByPath(const rules::IMetaDatenartVZApp& meta) {
  const bool* byPath = rules::findMetaValue(meta, rules::keys::kVetrixDV);
  return byPath && *byPath;
}

std::string getPfadName(std::string_view feldName, const rules::IMetaDatenartVZApp& meta) {
  const auto subject = [&] { return concat("Meta-Informationen zum Feld \"", feldName, '"'); };
  try {
    const rules::IMetaFeld* feld = rules::findFeld(meta, feldName);
    if (!feld) throw std::runtime_error(concat(subject(), " koennen nicht geladen werden"));
    return rules::metaValue(*feld, rules::keys::kPfadName);
  } catch (const boost::bad_any_cast& error) {
    throw std::runtime_error(concat(subject(), " liegen nicht im richtigen Format vor: ", error.what()));
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(concat("Es liegen keine entsprechenden ", subject(), " vor: ", error.what()));
  }
}

TAVIdentifier makeIdentifier(std::string_view feldName, const rules::IMetaDatenartVZApp& meta) {
  return {getPfadName(feldName, meta), TAVIdentifier::IndexCount::onePerLevel};
}

TAVIdentifier occurrenceBeside(const rules::IIdentifier& neighbour, std::string_view path) {
  IndexVector indices = neighbour.getIndices();
  indices.resize(countLevels(path), 1);
  if (!indices.empty()) indices.back() = 1;
  return {path, std::move(indices)};
}

std::string toIndexedPath(const rules::IIdentifier& identifier) {
  const std::string_view path = identifier.getName();
  const IndexVector& indices = identifier.getIndices();
  requireIndices(indices);

  std::string text;
  text.reserve(path.size() + std::string_view("[1]").size() * indices.size());
  for (std::size_t start = path.find('/'), level = 0; start != path.npos; ++level) {
    const std::size_t end = path.find('/', start + 1);
    text += path.substr(start, end - start);
    if (end == path.npos) {
      text += concat('[', shownIndex(indices.back()), ']');
    } else if (level + 1 < indices.size()) {
      text += concat('[', shownIndex(indices[level]), ']');
    } else {
      text += "[*]";
    }
    start = end;
  }
  return text;
}

std::string toShortText(const rules::IIdentifier& identifier) {
  const IndexVector& indices = identifier.getIndices();
  requireIndices(indices);
  const std::string root = rootIndexText(identifier);
  return concat(getLastPathSegment(identifier), '/', indices.front(), '.', indices.back(), root.empty() ? "" : "@",
                root);
}

std::string getFirstPathSegment(const rules::IIdentifier& identifier) {
  const std::string& path = identifier.getName();
  const std::size_t end = path.find('/', 1);
  return end == path.npos ? std::string() : path.substr(1, end - 1);
}

std::string getLastPathSegment(const rules::IIdentifier& identifier) {
  return util::substringAfterLast(identifier.getName(), "/");
}

std::string rootIndexText(const rules::IIdentifier& identifier) {
  const Index root = identifier.getRootIndex();
  if (root == rules::kNoRootIndex) return {};
  return concat(root == std::numeric_limits<Index>::min() ? rules::kNoRootIndex : root);
}

}  // namespace norv::tav2
