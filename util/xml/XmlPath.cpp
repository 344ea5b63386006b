/*
 * Splits path texts into steps and compares patterns with the paths of nodes. Both match and
 * reachesInto first drop the leading steps that agree, then judge by what is left on either side.
 * Only a pattern whose rest begins with "//" needs the search in matchAnyDepth.
 */
#include "util/xml/XmlPath.h"

#include <algorithm>
#include <span>

#include "util/Concat.h"
#include "util/Conversions.h"

namespace norv::util::xml {
namespace {

using Kind = XmlPathElement::Kind;
using Steps = std::span<const XmlPathElement>;

XmlPathElement parseStep(std::string_view token) {
  // The empty token lies between the slashes of "//": "A//B" gives A, any depth, B.
  if (token.empty()) return {.kind = Kind::anyDepth};
  if (token.front() == '@') return {.name = std::string(token.substr(1)), .kind = Kind::attribute};
  const std::size_t open = token.find('[');
  const std::size_t close = token.find(']', open);
  // A search from npos finds nothing, so this also covers a missing '['. For "B[2]", open is 1 and
  // close is 3, which leaves "2" as the index.
  if (close == token.npos) return {.name = std::string(token)};
  return {.name = std::string(token.substr(0, open)), .index = toInt(token.substr(open + 1, close - open - 1))};
}

bool agree(const XmlPathElement& wanted, const XmlPathElement& step) {
  const bool anyIndex = wanted.index == XmlPathElement::kAnyIndex || step.index == XmlPathElement::kAnyIndex;
  return wanted.kind == step.kind && (anyIndex || wanted.index == step.index) && wanted.name == step.name;
}

/// Drops the leading steps on which both agree.
void skipAgreement(Steps& pattern, Steps& node) {
  const auto rest = std::mismatch(pattern.begin(), pattern.end(), node.begin(), node.end(), agree);
  pattern = {rest.first, pattern.end()};
  node = {rest.second, node.end()};
}

/// Follows all the ways through the pattern at once, since trying them in turn takes exponential time.
XmlPath::Match matchAnyDepth(Steps pattern, Steps node) {
  // reached[i] says that the first i pattern steps can account for the node steps read so far.
  std::vector<bool> reached(pattern.size() + 1);
  reached.front() = true;
  bool inside = false;
  for (const XmlPathElement& step : node) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
      // "//" may also stand for no step at all. Going upwards carries this across several in a
      // row.
      if (reached[i] && pattern[i].kind == Kind::anyDepth) reached[i + 1] = true;
    }
    // The pattern was used up before this step, so the node lies below a match: "//B" is complete
    // at /A/B, which makes /A/B/C inside.
    inside = inside || reached.back();
    reached.back() = false;
    // Downwards, so that an entry set for this step is not advanced again by the same step.
    for (std::size_t i = pattern.size(); i-- > 0;) {
      if (!reached[i]) continue;
      const bool anyDepth = pattern[i].kind == Kind::anyDepth;
      if (anyDepth || agree(pattern[i], step)) reached[i + 1] = true;
      // Any depth can take in further steps, while another pattern step is spent after one.
      reached[i] = anyDepth;
    }
  }
  if (reached.back()) return XmlPath::Match::exact;
  return inside ? XmlPath::Match::inside : XmlPath::Match::none;
}

}  // namespace

XmlPath::XmlPath(std::string_view text) {
  if (text.starts_with('/')) text.remove_prefix(1);
  while (!text.empty()) {
    const std::string_view token = text.substr(0, text.find('/'));
    steps_.push_back(parseStep(token));
    // The last token has no slash behind it, and remove_prefix must not go past the end.
    text.remove_prefix(std::min(token.size() + 1, text.size()));
  }
}

// A leading slash is not kept as a step, so "B" and "/B" append alike, while "//B" keeps its any
// depth.
XmlPath XmlPath::append(const XmlPath& parent, const XmlPath& child) {
  XmlPath path;
  path.steps_.reserve(parent.steps_.size() + child.steps_.size());
  for (const XmlPath* part : {&parent, &child}) {
    path.steps_.insert(path.steps_.end(), part->steps_.begin(), part->steps_.end());
  }
  return path;
}

XmlPath::Match XmlPath::match(const XmlPath& pattern, const XmlPath& node) {
  Steps wanted = pattern.steps_;
  Steps steps = node.steps_;
  skipAgreement(wanted, steps);
  if (wanted.empty()) return steps.empty() ? Match::exact : Match::inside;
  return wanted.front().kind == Kind::anyDepth ? matchAnyDepth(wanted, steps) : Match::none;
}

bool XmlPath::reachesInto(const XmlPath& pattern, const XmlPath& node) {
  Steps wanted = pattern.steps_;
  Steps steps = node.steps_;
  skipAgreement(wanted, steps);
  // Either the node ends where the pattern goes on, as A does for "A/B", or "//" lets the rest lie
  // anywhere below.
  return !wanted.empty() && (steps.empty() || wanted.front().kind == Kind::anyDepth);
}

std::string XmlPath::toString() const {
  std::string text;
  for (const XmlPathElement& step : steps_) {
    switch (step.kind) {
      case Kind::element: text += '/'; break;
      case Kind::attribute: text += "/@"; break;
      case Kind::anyDepth: text += "//"; break;
    }
    text += step.name;
    if (step.index != XmlPathElement::kAnyIndex) text += concat("[", step.index, "]");
  }
  return text;
}

}  // namespace norv::util::xml
