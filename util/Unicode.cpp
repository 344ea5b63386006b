/*
 * Builds a constant table of character properties and answers property lookups, case changes and
 * permission checks from it. The text functions walk with decodeUtf8Next and hand each code value
 * to characterProperties. What does not decode arrives there as kNoCharacter and meets the empty
 * last slot, so it has no case and is not permitted. firstNotPermitted serves both permission
 * searches, one of which reports the start of its span and the other the end.
 */
#include "util/Unicode.h"

#include <algorithm>
#include <cstdio>

#include "util/CharacterSequences.h"

namespace norv::util {
namespace {

using Class = CharacterClass;
using Category = CharacterCategory;

// The pair is needed because some categories recur in several classes: Lo, No, Po and So share
// `other`, Lm and Sk share `modifier`.
struct GeneralCategory {
  Class characterClass;
  Category category;
};

// Named as Unicode abbreviates them.
constexpr GeneralCategory Cc{Class::control, Category::control};
constexpr GeneralCategory Ll{Class::letter, Category::lowerCaseLetter};
constexpr GeneralCategory Lm{Class::letter, Category::modifier};
constexpr GeneralCategory Lo{Class::letter, Category::other};
constexpr GeneralCategory Lu{Class::letter, Category::upperCaseLetter};
constexpr GeneralCategory Mn{Class::combiningMark, Category::nonSpacingMark};
constexpr GeneralCategory Nd{Class::number, Category::decimalDigit};
constexpr GeneralCategory No{Class::number, Category::other};
constexpr GeneralCategory Pc{Class::punctuation, Category::connectorPunctuation};
constexpr GeneralCategory Pd{Class::punctuation, Category::dash};
constexpr GeneralCategory Pe{Class::punctuation, Category::closingPunctuation};
constexpr GeneralCategory Pf{Class::punctuation, Category::finalQuotationMark};
constexpr GeneralCategory Pi{Class::punctuation, Category::initialQuotationMark};
constexpr GeneralCategory Po{Class::punctuation, Category::other};
constexpr GeneralCategory Ps{Class::punctuation, Category::openingPunctuation};
constexpr GeneralCategory Sc{Class::symbol, Category::currencySymbol};
constexpr GeneralCategory Sk{Class::symbol, Category::modifier};
constexpr GeneralCategory Sm{Class::symbol, Category::mathematicalSymbol};
constexpr GeneralCategory So{Class::symbol, Category::other};
constexpr GeneralCategory Zs{Class::space, Category::spaceSeparator};

struct Character {
  CodeValue code;
  GeneralCategory generalCategory;
  CodeValue casePartner = 0;
  std::u16string_view decomposition;
};

// Rows from 512 up must stand in ascending order of code, because kTable takes them over as they
// come and characterProperties searches them by bisection.
constexpr Character kCharacters[] = {
#include "util/UnicodeCharacters.inc"
};

constexpr CodeValue kNoBreakSpace = 0x00A0;

// Gives the ISO 8859-15 byte, or 0 for none. The two strings correspond by index: "€" is at 0 in
// kReplacements and so gives "¤", 0xA4, while "¤" itself gives 0.
constexpr std::uint16_t iso885915Code(CodeValue code) {
  // The eight places where ISO 8859-15 differs from the first 256 code values.
  constexpr std::u16string_view kReplaced = u"¤¦¨´¸¼½¾";
  constexpr std::u16string_view kReplacements = u"€ŠšŽžŒœŸ";
  if (const std::size_t at = kReplacements.find(code); at != kReplacements.npos) return kReplaced[at];
  // The no-break space gets 0 although ISO 8859-15 has a place for it, which also makes
  // isPermitted refuse it.
  return code <= 0xFF && code != kNoBreakSpace && kReplaced.find(code) == kReplaced.npos ? code : 0;
}

constexpr bool isPermitted(CodeValue code) {
  return iso885915Code(code) >= ' ' && code != u'©' && code != u'¶' && code != u'·';
}

/// Code values below this are their own index; the others follow in ascending order, and an empty slot ends the table.
constexpr std::size_t kDirectSlots = 512;

constexpr auto kTable = [] {
  constexpr auto kFurther = std::ranges::count_if(kCharacters, [](const auto& c) { return c.code >= kDirectSlots; });
  std::array<CharacterProperties, kDirectSlots + kFurther + 1> table;
  table.fill({});  // Left to their member initialisers, unused slots come out as zeros from an optimising g++ 12.
  std::size_t next = kDirectSlots;
  for (const Character& character : kCharacters) {
    // The last slot stays unfilled and keeps kNoCharacter, the largest code value, on which the
    // search in characterProperties relies.
    CharacterProperties& entry = table[character.code < kDirectSlots ? character.code : next++];
    entry = {.code = character.code,
             .characterClass = character.generalCategory.characterClass,
             .category = character.generalCategory.category,
             .iso885915Code = iso885915Code(character.code),
             .permitted = isPermitted(character.code),
             .casePartner = character.casePartner};
    // Six bytes hold two characters of three bytes each, with no zero behind them. A longer
    // decomposition would write past the array, which a constant expression does not allow to
    // compile.
    char* end = entry.decomposition.data();
    for (const CodeValue part : character.decomposition) end = encodeUtf8(part, end);
  }
  return table;
}();

/// Appends the character at the position, or its case partner if it is of the category, and steps behind it.
void appendMapped(std::string& out, std::string_view text, std::size_t& position, Category from) {
  // Kept so that a character without a mapping is copied with its own bytes, stray bytes included.
  const std::size_t start = position;
  const CharacterProperties& properties = characterProperties(decodeUtf8Next(position, text));
  if (properties.category == from && properties.casePartner != 0) {
    appendUtf8(out, properties.casePartner);
  } else {
    out.append(text, start, position - start);
  }
}

// The one letter whose other case is a sequence.
constexpr std::string_view kSmallJWithCaron = "\u01F0";
constexpr std::string_view kCaron = "\u030C";

struct Span {
  std::size_t start = std::string::npos;
  std::size_t end = std::string::npos;
};

// The flag lets pass what the table lists as a control character. For an undecodable byte the span
// is one byte long, even at the start of a four-byte character.
Span firstNotPermitted(std::string_view text, bool tabLfCrPermitted) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = at;
    const CharacterProperties& properties = characterProperties(decodeUtf8Next(at, text));
    if (!properties.permitted && !(tabLfCrPermitted && properties.category == Category::control)) return {start, at};
  }
  return {};
}

}  // namespace

const CharacterProperties& characterProperties(CodeValue code) {
  if (code < kDirectSlots) return kTable[code];
  // The result needs no check against the end: the last slot holds 0xFFFF, and no 16-bit code
  // value is greater.
  const auto entry =
      std::ranges::lower_bound(kTable.begin() + kDirectSlots, kTable.end(), code, {}, &CharacterProperties::code);
  return entry->code == code ? *entry : kTable.back();
}

std::span<const CharacterProperties> characterPropertyTable() { return kTable; }

void dumpPropertyIndex() {
  constexpr int kPerLine = 16;
  for (CodeValue code = 0; code <= u'€'; ++code) {
    const CharacterProperties& entry = characterProperties(code);
    // An empty slot does not carry the code asked for, so a code value without an entry is printed
    // as 0xffff.
    const auto index = static_cast<unsigned>(entry.code == code ? &entry - kTable.data() : kNoCharacter);
    std::printf("0x%04x, %s", index, (code + 1) % kPerLine == 0 ? "\n" : "");
  }
}

std::string toLowerCase(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    // Looks at the output rather than the input, so that a "J" already lowered and an original "j"
    // are both joined with the caron.
    if (out.ends_with('j') && text.substr(at).starts_with(kCaron)) {
      out.pop_back();
      out += kSmallJWithCaron;
      at += kCaron.size();
    } else {
      appendMapped(out, text, at, Category::upperCaseLetter);
    }
  }
  return out;
}

std::string toUpperCase(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    // Comes before the table lookup, because a case partner is one code value and cannot hold the
    // two of this result. The text grows here from two bytes to three.
    if (text.substr(at).starts_with(kSmallJWithCaron)) {
      out.append("J").append(kCaron);
      at += kSmallJWithCaron.size();
    } else {
      appendMapped(out, text, at, Category::lowerCaseLetter);
    }
  }
  return out;
}

bool checkAllowedCharacters(std::string_view text, bool useTable, std::size_t* position) {
  if (!useTable) return scanCharacterSequences(text) == 0;
  const std::size_t start = firstNotPermitted(text, false).start;
  if (position) *position = start;
  return start == std::string::npos;
}

// For "a\tb" without the flag this gives 2, where checkAllowedCharacters sets its position to 1.
std::size_t findFirstNotPermitted(std::string_view text, bool tabLfCrPermitted) {
  return firstNotPermitted(text, tabLfCrPermitted).end;
}

}  // namespace norv::util
