#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string_view>

namespace sivrelrules_54_0 {

/// A node in the tree of allowed sequences: the code points on the way from the root to a node marked sequenzEnde are
/// allowed as a whole. The mark means nothing on the root.
struct SequenzKnoten {
  std::map<std::uint32_t, SequenzKnoten> kinder;
  bool sequenzEnde = false;
};

/// Tells whether a text keeps to a declaration's character set. Borrows the ranges and the tree; never allocates.
class LegalCharTester {
 public:
  /// `bereiche` holds the first and the last code point of each allowed range, ascending. With neither ranges nor
  /// sequences everything below U+10000 is allowed; only then does `deaktiviert` count, and allows any text.
  LegalCharTester(std::span<const std::uint32_t> bereiche, const SequenzKnoten& sequenzen, bool deaktiviert);

  /// False also for malformed UTF-8.
  bool test(std::string_view text) const;

 private:
  std::span<const std::uint32_t> bereiche_;
  const SequenzKnoten* sequenzen_;
  bool deaktiviert_;
  bool allowsPrintableAscii_ = false;
};

}  // namespace sivrelrules_54_0
