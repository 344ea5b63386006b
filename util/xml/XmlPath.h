#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace norv::util::xml {

struct XmlPathElement {
  enum class Kind { element = 0, attribute = 1, anyDepth = 2 };
  static constexpr std::int32_t kAnyIndex = -1;

  std::string name;                ///< A local name: prefixes play no part.
  std::int32_t index = kAnyIndex;  ///< The position among the siblings of that name, from 1.
  Kind kind = Kind::element;
};

/// The steps from the document down to a node, or a pattern for them: "/A[1]/B/@id", and "//" for any depth.
class XmlPath {
 public:
  enum class Match { none = 0, inside = 1, exact = 2 };

  XmlPath() = default;
  /// Throws std::bad_cast for an index that is no number.
  explicit XmlPath(std::string_view text);

  static XmlPath append(const XmlPath& parent, const XmlPath& child);

  /// Whether `node` is a node that `pattern` names, or lies inside one.
  static Match match(const XmlPath& pattern, const XmlPath& node);
  static bool matchesExactly(const XmlPath& pattern, const XmlPath& node) {
    return match(pattern, node) == Match::exact;
  }
  /// Whether `pattern` could name an attribute or a descendant of `node`.
  static bool reachesInto(const XmlPath& pattern, const XmlPath& node);

  void push(std::string name, std::int32_t index, XmlPathElement::Kind kind) {
    steps_.push_back({std::move(name), index, kind});
  }
  void pop() { steps_.pop_back(); }

  bool isEmpty() const { return steps_.empty(); }
  std::string toString() const;

 private:
  std::vector<XmlPathElement> steps_;
};

}  // namespace norv::util::xml
