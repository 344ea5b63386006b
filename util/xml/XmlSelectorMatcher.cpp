/*
 * Sorts the nodes of a document into the result tree of nested selectors. A node inside a selected
 * element must be offered before that element itself, because the element's row is filled first
 * and its match is added afterwards. An entry with child selectors therefore has as many rows as
 * matches, or one more while an element is being read. The matchers keep no reading state of their
 * own; it lives in the entries passed in.
 */
#include "util/xml/XmlSelectorMatcher.h"

#include <algorithm>
#include <cstdint>

namespace norv::util::xml {

// The matchers point at the selector and into its lists of children, so the selector tree must not
// be changed while they are in use.
XmlSelectorMatcher::XmlSelectorMatcher(const XmlSelector& selector, XmlPath fullPath)
    : selector_(&selector), fullPath_(std::move(fullPath)) {
  children_.reserve(selector.getChildren().size());
  for (const XmlSelector& child : selector.getChildren()) {
    children_.push_back({child, XmlPath::append(fullPath_, XmlPath(child.getPath()))});
  }
}

bool XmlSelectorMatcher::offer(XmlResultEntry& entry, const XmlPath& path, const XmlMatch& node) const {
  bool named = false;
  for (std::size_t i = 0; i < children_.size(); ++i) {
    const XmlSelectorMatcher& child = children_[i];
    const XmlPath::Match match = XmlPath::match(child.fullPath_, path);
    if (match == XmlPath::Match::exact) {
      named = true;
      XmlResultEntry& found = currentEntry(entry, i);
      if (!child.hasRoom(found)) continue;
      // Makes the row even if nothing inside matched, so that rows[n] still belongs to matches[n].
      if (!child.children_.empty()) child.currentRow(found);
      found.matches.push_back(node);
    } else if (match == XmlPath::Match::inside && child.namesBelow(path)) {
      XmlResultEntry& enclosing = currentEntry(entry, i);
      if (child.hasRoom(enclosing) && child.offer(enclosing, path, node)) named = true;
    }
  }
  return named;
}

bool XmlSelectorMatcher::isSatisfied(const XmlResultEntry& entry) const {
  // With limit 0 there is never room, so without the key test such a selector would count as
  // satisfied before it was met at all.
  if (!fullPath_.isEmpty()) return children_.empty() && entry.key && !hasRoom(entry);
  static const XmlResultEntry kNothing;
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (!children_[i].isSatisfied(entry.rows.empty() ? kNothing : entry.rows.back()[i])) return false;
  }
  return true;
}

bool XmlSelectorMatcher::reachesInto(const XmlPath& path) const {
  if (XmlPath::reachesInto(fullPath_, path)) return true;
  if (children_.empty() || XmlPath::match(fullPath_, path) == XmlPath::Match::none) return false;
  return std::ranges::any_of(children_, [&](const XmlSelectorMatcher& child) { return child.reachesInto(path); });
}

bool XmlSelectorMatcher::namesBelow(const XmlPath& path) const {
  return std::ranges::any_of(children_, [&](const XmlSelectorMatcher& child) {
    const XmlPath::Match match = XmlPath::match(child.fullPath_, path);
    return match == XmlPath::Match::exact || (match == XmlPath::Match::inside && child.namesBelow(path));
  });
}

XmlResultRow& XmlSelectorMatcher::currentRow(XmlResultEntry& entry) const {
  if (entry.rows.size() == entry.matches.size()) entry.rows.emplace_back(children_.size());
  return entry.rows.back();
}

XmlResultEntry& XmlSelectorMatcher::currentEntry(XmlResultEntry& entry, std::size_t child) const {
  XmlResultEntry& current = currentRow(entry)[child];
  if (!current.key) current.key = children_[child].selector_->getPath();
  return current;
}

bool XmlSelectorMatcher::hasRoom(const XmlResultEntry& entry) const {
  // The cast turns kNoLimit (-1) into 4294967295, which in practice is no limit.
  return entry.matches.size() < static_cast<std::uint32_t>(selector_->getLimit());
}

}  // namespace norv::util::xml
