/*
 * Collects replacements by path for the XML reader and gives access to the output spans recorded
 * for each. An entry is addressed by the index that add returned or by its path. transform() wraps
 * this for a single fixed replacement in one document.
 */
#include "util/xml/XmlTransformation.h"

#include <algorithm>
#include <stdexcept>

#include "util/Concat.h"
#include "util/xml/XmlReader.h"

namespace norv::util::xml {

int XmlTransformationList::add(std::string_view path, ITransformationFunction& function) {
  // Stores just the address, so the caller's function object must live as long as the list uses
  // it.
  transformations_.push_back({.path = std::string(path), .function = &function});
  return size() - 1;
}

int XmlTransformationList::addStatic(std::string_view path, std::string_view text) {
  // The list owns this function. It is allocated separately, so its address stays valid when more
  // are added.
  return add(path, *ownFunctions_.emplace_back(std::make_unique<StaticTransformationFunction>(text)));
}

std::vector<XmlOutputSpan> XmlTransformationList::getSpans(int index) const {
  if (index < 0 || index >= size()) return {};
  return transformations_[index].spans;
}

std::vector<XmlOutputSpan> XmlTransformationList::getSpansByPath(std::string_view path) const {
  const auto found = std::ranges::find(transformations_, path, &Transformation::path);
  // The first entry with the path counts. If there is none, the index is one past the end and
  // getSpans returns an empty list.
  return getSpans(static_cast<int>(found - transformations_.begin()));
}

std::string transform(std::string_view document, std::string_view path, std::string_view replacement) {
  XmlTransformationList transformations;
  transformations.addStatic(path, replacement);
  std::string output;
  // The root selector has no children because the rewritten output is wanted, not any matches.
  const XmlResultSet result = XmlReader::parse(document, XmlSelector(), &transformations, &output, {}, nullptr, {});
  if (result.hasError()) {
    throw std::runtime_error(
        concat("Fehler beim Transformieren der XML-Daten (XPath: ", path, "): ", result.getErrorMessage()));
  }
  return output;
}

}  // namespace norv::util::xml
