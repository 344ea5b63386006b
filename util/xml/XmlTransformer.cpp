/*
 * Copies a parsed document to the output, replacing the content of elements at the wanted paths.
 * Text is copied lazily: copied_ marks how much input is consumed, and each replacement first
 * brings the copy up to the content's start. Calls must follow document order, with finish last to
 * copy the tail.
 */
#include "util/xml/XmlTransformer.h"

#include <algorithm>

namespace norv::util::xml {

XmlTransformer::XmlTransformer(std::string_view document, XmlTransformationList* transformations, std::string& output)
    : document_(document), transformations_(transformations), output_(output) {
  // Keeps the list's order, so an index into paths_ is also the transformation's index.
  for (int i = 0; transformations && i < transformations->size(); ++i) paths_.emplace_back(transformations->getPath(i));
  output_.reserve(output_.size() + document.size());
}

bool XmlTransformer::reachesInto(const XmlPath& path) const {
  return std::ranges::any_of(paths_, [&](const XmlPath& wanted) { return XmlPath::reachesInto(wanted, path); });
}

void XmlTransformer::startElement(const XmlPath& path, std::size_t contentStart) {
  const auto names = [&](const XmlPath& wanted) { return XmlPath::matchesExactly(wanted, path); };
  // The outermost match wins; matches nested in it are ignored.
  if (!replacedContent_ && std::ranges::any_of(paths_, names)) replacedContent_ = contentStart;
}

void XmlTransformer::endElement(const XmlPath& path, const XmlElementOffsets& element) {
  constexpr std::string_view kEmptyTagEnd = "/>";
  // Skips elements nested in the replaced content, whose content starts differ.
  if (replacedContent_ && *replacedContent_ != element.contentStart) return;
  replacedContent_.reset();
  const bool emptyTag = element.contentEnd == element.end;
  bool opened = false;
  for (int i = 0; i < std::ssize(paths_); ++i) {
    if (!XmlPath::matchesExactly(paths_[i], path)) continue;
    copyUpTo(element.contentStart);
    // After the first match copied_ equals contentEnd, so later functions get an empty view.
    const std::string replacement =
        transformations_->getFunction(i).transform(document_.substr(copied_, element.contentEnd - copied_));
    copied_ = element.contentEnd;
    if (emptyTag && !opened && !replacement.empty()) {
      // Must precede addSpan: a 4-character empty tag opening the output shrinks to 3, the span's
      // offset.
      output_.replace(output_.size() - kEmptyTagEnd.size(), kEmptyTagEnd.size(), ">");
      opened = true;
    }
    transformations_->addSpan(i, {.offset = output_.size(), .length = replacement.size()});
    output_ += replacement;
  }
  // Closing after the loop keeps every replacement inside the element.
  if (opened) {
    const std::string_view tag = document_.substr(element.start + 1);
    output_.append("</").append(tag.substr(0, tag.find_first_of(" \t\r\n/"))).append(">");
  }
}

void XmlTransformer::copyUpTo(std::size_t offset) {
  if (offset <= copied_) return;
  output_ += document_.substr(copied_, offset - copied_);
  copied_ = offset;
}

}  // namespace norv::util::xml
