#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace norv::util::xml {

/// What a caller wants from a document: a path (see XmlPath) relative to the parent selector's, and child selectors
/// that are answered once per match of this one. The reader takes a root selector.
class XmlSelector {
 public:
  static constexpr std::int32_t kNoLimit = -1;

  /// A root selector.
  XmlSelector() : XmlSelector("/", kNoLimit) {}
  /// A selector that records at most `limit` matches per match of its parent.
  XmlSelector(std::string_view path, std::int32_t limit) : path_(path), limit_(limit) {}
  /// A root selector that already holds one unlimited child for the path.
  explicit XmlSelector(std::string_view path) : XmlSelector() { add({path, kNoLimit}); }

  /// A root selector whose only child is the given one.
  static XmlSelector wrap(XmlSelector selector) {
    XmlSelector root;
    root.add(std::move(selector));
    return root;
  }

  /// Appends a child, which must be complete by now, and returns the index of its results.
  int add(XmlSelector selector) { return addChild(std::move(selector)); }
  int addChild(XmlSelector selector) {
    children_.push_back(std::move(selector));
    return static_cast<int>(children_.size()) - 1;
  }

  const std::string& getPath() const { return path_; }
  std::int32_t getLimit() const { return limit_; }
  const std::vector<XmlSelector>& getChildren() const { return children_; }

 private:
  std::vector<XmlSelector> children_;
  std::string path_;
  std::int32_t limit_;
};

}  // namespace norv::util::xml
