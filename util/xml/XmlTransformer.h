#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/xml/XmlPath.h"
#include "util/xml/XmlTransformation.h"

namespace norv::util::xml {

/// Where an element lies in the document. For an empty-element tag, content and element end at the same place.
struct XmlElementOffsets {
  std::size_t start = 0;
  std::size_t contentStart = 0;
  std::size_t contentEnd = 0;
  std::size_t end = 0;
};

/// Copies the document of one parse to the output and applies the transformations on the way. Borrows all three.
class XmlTransformer {
 public:
  /// `transformations` may be null.
  XmlTransformer(std::string_view document, XmlTransformationList* transformations, std::string& output);

  bool reachesInto(const XmlPath& path) const;

  void startElement(const XmlPath& path, std::size_t contentStart);
  void endElement(const XmlPath& path, const XmlElementOffsets& element);
  /// Copies the rest of the document.
  void finish() { copyUpTo(document_.size()); }

 private:
  void copyUpTo(std::size_t offset);

  std::string_view document_;
  XmlTransformationList* transformations_;
  std::vector<XmlPath> paths_;
  std::string& output_;
  std::size_t copied_ = 0;
  /// The start of the open content that will be replaced, and with it whatever it holds.
  std::optional<std::size_t> replacedContent_;
};

}  // namespace norv::util::xml
