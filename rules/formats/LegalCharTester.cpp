#include "rules/formats/LegalCharTester.h"

#include <algorithm>
#include <array>

#include "rules/values/Utf8.h"

namespace sivrelrules_54_0 {
namespace {

constexpr std::array<std::uint32_t, 2> kBasicMultilingualPlane{0, 0xFFFF};
constexpr std::uint32_t kFirstPrintable = ' ';
constexpr std::uint32_t kLastPrintable = '~';

/// Where the allowed sequence that starts at `position` ends; `position` when there is none. Only the longest path
/// through the tree counts.
std::size_t skipSequence(const SequenzKnoten& root, std::string_view text, std::size_t position) {
  const SequenzKnoten* node = &root;
  std::size_t end = position;
  for (std::size_t next = end; const auto codePoint = nextCodePoint(text, next); end = next) {
    const auto child = node->kinder.find(*codePoint);
    if (child == node->kinder.end()) break;
    node = &child->second;
  }
  return node->sequenzEnde ? end : position;
}

}  // namespace

LegalCharTester::LegalCharTester(std::span<const std::uint32_t> bereiche, const SequenzKnoten& sequenzen,
                                 bool deaktiviert)
    : bereiche_(bereiche), sequenzen_(&sequenzen), deaktiviert_(deaktiviert) {
  for (std::size_t i = 0; i + 1 < bereiche.size(); i += 2) {
    if (bereiche[i] <= kFirstPrintable && bereiche[i + 1] >= kLastPrintable) allowsPrintableAscii_ = true;
  }
}

bool LegalCharTester::test(std::string_view text) const {
  const auto isPrintableAscii = [](unsigned char byte) { return byte >= kFirstPrintable && byte <= kLastPrintable; };
  if (allowsPrintableAscii_ && std::ranges::all_of(text, isPrintableAscii)) return true;

  const bool hasSequences = !sequenzen_->kinder.empty();
  const bool hasRules = hasSequences || !bereiche_.empty();
  if (!hasRules && deaktiviert_) return true;
  const std::span<const std::uint32_t> bounds = hasRules ? bereiche_ : kBasicMultilingualPlane;

  // The range of the previous character, empty at first. Most characters lie in it too, and need no search.
  std::uint32_t first = 1;
  std::uint32_t last = 0;
  for (std::size_t position = 0; position < text.size();) {
    if (const std::size_t end = hasSequences ? skipSequence(*sequenzen_, text, position) : position; end > position) {
      position = end;
      continue;
    }
    std::uint32_t codePoint = static_cast<unsigned char>(text[position]);
    if (codePoint < 0x80) {
      ++position;
    } else if (const auto decoded = nextCodePoint(text, position)) {
      codePoint = *decoded;
    } else {
      return false;
    }
    if (codePoint >= first && codePoint <= last) continue;

    const std::size_t start =
        static_cast<std::size_t>(std::ranges::lower_bound(bounds, codePoint) - bounds.begin()) / 2 * 2;
    if (start + 1 >= bounds.size() || codePoint < bounds[start]) return false;
    first = bounds[start];
    last = bounds[start + 1];
  }
  return true;
}

}  // namespace sivrelrules_54_0
