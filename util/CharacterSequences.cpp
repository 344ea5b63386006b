/*
 * Builds a byte-wise automaton for UTF-8 text once and runs texts through it. TableBuilder first
 * lets every character that is no combining mark lead from the start back to the start, then
 * redirects the bases to states of their own, from which their marks are reachable.
 * scanCharacterSequences follows one transition per byte and reports where the text leaves the
 * table.
 */
#include "util/CharacterSequences.h"

#include <string>
#include <utility>
#include <vector>

#include "util/Unicode.h"

namespace norv::util {
namespace {

struct Sequences {
  std::u16string_view bases;
  std::u16string_view marks;  ///< Each of them may follow each of the bases.
};

constexpr Sequences kSequences[] = {
    {u"Aa", u"\u030B"},
    {u"Cc", u"\u0300\u0304\u0306\u0308\u0315\u0323\u0326"},
    {u"Dd", u"\u0302"},
    {u"Ff", u"\u0300\u0304"},
    {u"Gg", u"\u0300"},
    {u"H", u"\u0304\u0326\u0331"},
    {u"h", u"\u0304\u0326"},
    {u"J", u"\u0301\u030C"},
    {u"j", u"\u0301"},
    {u"Kk", u"\u0300\u0302\u0304\u0307\u0315\u031B\u0326"},
    {u"Ll", u"\u0302\u0325\u0326"},
    {u"Mm", u"\u0300\u0302\u0306\u0310"},
    {u"Nn", u"\u0302\u0304\u0306\u0326"},
    {u"Pp", u"\u0300\u0304\u0315\u0323"},
    {u"Rr", u"\u0306\u0325"},
    {u"Ss", u"\u0300\u0304\u0331"},
    {u"T", u"\u0300\u0304\u0308\u0315\u031B"},
    {u"t", u"\u0300\u0304\u0315\u031B"},
    {u"Uu", u"\u0307"},
    {u"Zz", u"\u0300\u0304\u0306\u0308\u0327"},
    {u"\u00C7\u00E7", u"\u0306"},
    {u"\u00DB\u00FB", u"\u0304"},
    {u"\u00FF", u"\u0301"},
    {u"\u010C\u010D", u"\u0315\u0323"},
    {u"\u0113\u014D", u"\u030D"},
    {u"\u012A\u012B", u"\u0301"},
    {u"\u017D\u017E", u"\u0326\u0327"},
    {u"\u1E32\u1E33\u1E62\u1E63\u1E6C\u1E6D", u"\u0304"},
    {u"\u1EA0\u1EA1\u1ECC\u1ECD", u"\u0308"},
    {u"\u1EE4\u1EE5", u"\u0304\u0308"},
};

// The only pair of marks: a macron may follow the ring below.
constexpr CodeValue kRingBelow = 0x0325;
// Reached only through a base whose marks include the ring below, as with L and R.
constexpr CodeValue kMacron = 0x0304;

using State = std::uint8_t;
// State numbers are row indices in eight bits, and 255 means error, so the table must stay below
// 256 rows.
constexpr State kStart = 0;

class TableBuilder {
 public:
  std::vector<DfaRow> build() && {
    addState();
    for (const CharacterProperties& character : characterPropertyTable()) {
      if (character.code != kNoCharacter && character.characterClass != CharacterClass::combiningMark) {
        connect(kStart, character.code, kStart);
      }
    }

    // These states accept a mark or a new character; the one after the ring below comes first.
    std::vector<State> markMayFollow{addState()};
    const State afterRingBelow = markMayFollow.front();
    connect(afterRingBelow, kMacron, kStart);
    for (const auto& [bases, marks] : kSequences) {
      const State afterBase = markMayFollow.emplace_back(addState());
      // Must follow the loop over the property table: it overwrites the last transition of the
      // base, which led back to the start.
      for (const CodeValue base : bases) connect(kStart, base, afterBase);
      for (const CodeValue mark : marks) connect(afterBase, mark, mark == kRingBelow ? afterRingBelow : kStart);
    }

    // Has to come last, because it copies the start row, which must be complete by then.
    for (const State state : markMayFollow) allowNewCharacter(rows_[state]);
    return std::move(rows_);
  }

 private:
  State addState() {
    rows_.emplace_back().fill(kDfaErrorState);
    return static_cast<State>(rows_.size() - 1);
  }

  /// Lets the bytes of the character lead from one state to the other.
  void connect(State from, CodeValue character, State to) {
    std::string bytes;
    appendUtf8(bytes, character);
    const unsigned char last = bytes.back();
    bytes.pop_back();
    for (const unsigned char byte : bytes) {
      if (rows_[from][byte] == kDfaErrorState) {
        // Adding a row can move the others, so the row is looked up again instead of being held by
        // reference.
        const State added = addState();
        rows_[from][byte] = added;
      }
      from = rows_[from][byte];
    }
    rows_[from][last] = to;
  }

  /// No character shares its first byte with a mark, so the two kinds of transition never meet.
  void allowNewCharacter(DfaRow& row) const {
    for (std::size_t byte = 0; byte < row.size(); ++byte) {
      if (row[byte] == kDfaErrorState) row[byte] = rows_[kStart][byte];
    }
  }

  std::vector<DfaRow> rows_;
};

}  // namespace

std::span<const DfaRow> dfaTable() {
  static const std::vector<DfaRow> table = TableBuilder().build();
  return table;
}

std::size_t scanCharacterSequences(std::string_view text) {
  if (text.ends_with('\0')) text.remove_suffix(1);
  const std::span<const DfaRow> table = dfaTable();
  State state = kStart;
  for (std::size_t at = 0; at < text.size(); ++at) {
    state = table[state][static_cast<unsigned char>(text[at])];
    // For "j" with U+030C, bytes 6A CC 8C, the first two pass because j may take U+0301 (CC 81);
    // 8C fails and the result is 3.
    if (state == kDfaErrorState) return at + 1;
  }
  // Inside a character a blank leads to the error state. "A" followed by a lone CC therefore
  // returns 2, its length.
  return table[state][' '] == kStart ? 0 : text.size();
}

}  // namespace norv::util
