/*
 * Interprets date masks and applies them to texts. The mask is cut into tokens, which are digit
 * parts, literals or stray letters; the pattern, the list of literals and the reading of numbers
 * are built on these, while the other helpers search the mask's characters directly. Reading first
 * lets each token take its piece of the text, going back where one or two digits are possible, and
 * then collects the numbers and compares the literals.
 */
#include "rules/formats/dates/DateMasks.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "rules/formats/Ziffern.h"
#include "rules/values/Ascii.h"
#include "rules/values/Pattern.h"
#include "rules/values/Strings.h"

namespace sivrelrules_54_0 {
namespace {

constexpr std::string_view kPartLetters = "dMyHms";
constexpr std::string_view kQuotedT = "'T'";

/// The digits that letters of a mask stand for.
struct Digits {
  std::string_view letters;
  std::string_view regex;
  std::size_t count;
  // Bounds the first digit when `count` digits are taken, like the character class in `regex`. The
  // value as a whole is not checked here, so "39" fits "dd".
  char highestFirst;
  bool firstIsOptional = false;
};

// "dd" stands before "d", and "MM" before "M", because the first row that fits is taken.
constexpr std::array<Digits, 8> kDigits{{
    {"dd", "([0-3][0-9])", 2, '3'},
    {"d", "([0-3]?[0-9])", 2, '3', true},
    {"MM", "([0-1][0-9])", 2, '1'},
    {"M", "([0-1]?[0-9])", 2, '1', true},
    {"yyyy", "([0-9]{4})", 4, '9'},
    {"HH", "([0-2][0-9])", 2, '2'},
    {"mm", "([0-5][0-9])", 2, '5'},
    {"ss", "([0-5][0-9])", 2, '5'},
}};

/// One element of a mask: digits, a literal, or a stray letter such as those of "yy", which stands for itself.
struct Token {
  // Points into kDigits; null for a literal and for a stray letter.
  const Digits* digits = nullptr;
  char character = 0;
  bool isLiteral = false;
  // Overwritten by each attempt of match, so it only holds once match has returned true for the
  // whole text.
  std::string_view matched;
};

using Tokens = boost::container::small_vector<Token, 16>;

constexpr bool isPartLetter(char c) { return std::ranges::find(kPartLetters, c) != kPartLetters.end(); }

Tokens tokenize(std::string_view maske) {
  Tokens tokens;
  while (!maske.empty()) {
    std::size_t length = 1;
    // Comes before the test for single characters, which would turn the apostrophes into literals
    // of their own.
    if (maske.starts_with(kQuotedT)) {
      tokens.push_back({.character = 'T', .isLiteral = true});
      length = kQuotedT.size();
    } else if (!isPartLetter(maske.front())) {
      tokens.push_back({.character = maske.front(), .isLiteral = true});
    } else if (const auto* digits =
                   std::ranges::find_if(kDigits, [maske](const Digits& row) { return maske.starts_with(row.letters); });
               digits != kDigits.end()) {
      tokens.push_back({.digits = digits});
      length = digits->letters.size();
    } else {
      // No row starts here, as at either letter of "yy" or at a single 'H'. Taking one letter
      // keeps the loop moving.
      tokens.push_back({.character = maske.front()});
    }
    maske.remove_prefix(length);
  }
  return tokens;
}

// Finds the match that maskeZuRegex would, without compiling a pattern. The mask bounds the recursion.
bool match(std::span<Token> tokens, std::string_view text) {
  // Mask and text must run out together; a rest of either is a failure.
  if (tokens.empty() || text.empty()) return tokens.empty() && text.empty();
  Token& token = tokens.front();
  const auto take = [&](std::size_t length) {
    token.matched = text.substr(0, length);
    return match(tokens.subspan(1), text.substr(length));
  };
  // The first byte of a longer character could never equal a literal, so it may as well fail here.
  if (token.isLiteral) return text.front() != '\n' && static_cast<unsigned char>(text.front()) < 0x80 && take(1);
  if (!token.digits) return text.front() == token.character && take(1);

  const Digits& digits = *token.digits;
  // The comparison with `highestFirst` also lets through characters below '0'; the digit test
  // after it rejects them.
  const bool hasAllDigits = text.size() >= digits.count && text.front() <= digits.highestFirst &&
                            std::ranges::all_of(text.substr(0, digits.count), isAsciiDigit);
  // The longer piece is tried first and given up if the rest then fails: for "11" and "dM", 'd'
  // takes "11", nothing is left for 'M', and the second try gives 1 and 1. "111" gives 11 and 1.
  return (hasAllDigits && take(digits.count)) || (digits.firstIsOptional && isAsciiDigit(text.front()) && take(1));
}

bool contains(std::string_view maske, std::string_view letters) {
  return maske.find(letters) != std::string_view::npos;
}

}  // namespace

std::string maskenLiterale(std::string_view maske) {
  std::string literale;
  for (const Token& token : tokenize(maske)) {
    if (token.isLiteral) literale += token.character;
  }
  return literale;
}

std::string maskenBestandteile(std::string_view maske) {
  boost::container::small_vector<std::pair<std::size_t, char>, kPartLetters.size()> found;
  for (const Digits& digits : kDigits) {
    const char letter = digits.letters.front();
    // The two rows of a letter are neighbours in kDigits, so after a hit for "dd" the row "d" is
    // skipped and the letter counts once.
    if (!found.empty() && found.back().second == letter) continue;
    if (const std::size_t position = maske.find(digits.letters); position != std::string_view::npos) {
      found.emplace_back(position, letter);
    }
  }
  // Hits come in the order of the table; sorting by position restores that of the mask.
  // "yyyy-MM-dd" is found as d, M, y at 8, 5, 0 and becomes "yMd".
  std::sort(found.begin(), found.end());

  std::string letters;
  for (const auto& [position, letter] : found) letters += letter;
  return letters;
}

std::string_view maskenTrenner(std::string_view maske) {
  // Without a separator the search returns npos; the minimum turns it into the size, where substr
  // gives an empty view instead of throwing.
  return maske.substr(std::min(maske.find_first_not_of("dMy"), maske.size()), 1);
}

bool istTagMonatMaske(std::string_view maske) {
  return contains(maske, "d") && contains(maske, "M") && !contains(maske, "y");
}

std::string vollstaendigeMaske(std::string_view maske) {
  // Replaces only when "dd" is missing, since doubling each 'd' of "dd" would give "dddd". The
  // month follows the same rule.
  const std::string mitTag = contains(maske, "dd") ? std::string(maske) : replaceAll(maske, "d", "dd");
  return contains(mitTag, "MM") ? mitTag : replaceAll(mitTag, "M", "MM");
}

std::string kurzeMaske(std::string_view maske) { return replaceAll(replaceAll(maske, "dd", "d"), "MM", "M"); }

// "yyyy-MM-dd'T'HH:mm:ss" has length 19.
std::int32_t maskenLaenge(std::string_view maske) {
  return static_cast<std::int32_t>(std::ranges::count_if(maske, [](char c) { return c != '\''; }));
}

Pattern maskeZuRegex(std::string_view maske) {
  std::string regex;
  for (const Token& token : tokenize(maske)) {
    if (token.digits) {
      regex += token.digits->regex;
    } else if (token.isLiteral) {
      regex += "(.)";
    } else {
      regex += token.character;
    }
  }
  return Pattern(regex);
}

DatumsZahlen leseZahlen(std::string_view text, std::string_view maske) {
  DatumsZahlen zahlen;
  Tokens tokens = tokenize(maske);
  if (!match({tokens.data(), tokens.size()}, text)) return zahlen;

  auto literal = tokens.begin();
  for (const Token& token : tokens) {
    // A digit in a literal's place counts as a number too: "01502.2024" for "dd.MM.yyyy" gives 1,
    // 5, 2 and 2024. zerlegeDatum then rejects it, having four numbers for three letters.
    if (const Ziffern digits = ziffernListe(token.matched); digits.size() > 0) {
      zahlen.push_back(static_cast<std::uint16_t>(digits.number()));
    } else if (token.isLiteral) {
      // The next unused literal, which is an earlier one than this token's when a digit stood in a literal's place.
      literal = std::find_if(literal, tokens.end(), [](const Token& next) { return next.isLiteral; });
      // Each token took at least one byte, so `front` is valid. A wrong separator drops the
      // numbers already read, and the caller sees the same empty list as for a text that does not
      // fit.
      if ((literal++)->character != token.matched.front()) {
        zahlen.clear();
        break;
      }
    }
  }
  return zahlen;
}

}  // namespace sivrelrules_54_0
