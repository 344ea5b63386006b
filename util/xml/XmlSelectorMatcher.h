#pragma once

#include <cstddef>
#include <vector>

#include "util/xml/XmlPath.h"
#include "util/xml/XmlResultSet.h"
#include "util/xml/XmlSelector.h"

namespace norv::util::xml {

/// A selector with its path resolved from the document root: decides where in the result a node belongs.
class XmlSelectorMatcher {
 public:
  /// The matcher tree of a root selector, which must outlive it.
  explicit XmlSelectorMatcher(const XmlSelector& root) : XmlSelectorMatcher(root, XmlPath()) {}

  /// Records the node at `path` for the selectors below this one that name it, within their limits. `entry` is this
  /// matcher's own. Answers whether any selector named the node.
  bool offer(XmlResultEntry& entry, const XmlPath& path, const XmlMatch& node) const;

  /// Whether the rest of the document cannot add to `entry`. Never true for nested selectors.
  bool isSatisfied(const XmlResultEntry& entry) const;

  /// Whether this selector or one below could name something inside the element at `path`.
  bool reachesInto(const XmlPath& path) const;

 private:
  XmlSelectorMatcher(const XmlSelector& selector, XmlPath fullPath);

  /// Whether a selector below this one names the node; until then, no entries are made for it.
  bool namesBelow(const XmlPath& path) const;
  /// The row of the match that is being read and will be recorded next; made on first use.
  XmlResultRow& currentRow(XmlResultEntry& entry) const;
  XmlResultEntry& currentEntry(XmlResultEntry& entry, std::size_t child) const;
  bool hasRoom(const XmlResultEntry& entry) const;

  const XmlSelector* selector_;
  XmlPath fullPath_;
  std::vector<XmlSelectorMatcher> children_;
};

}  // namespace norv::util::xml
