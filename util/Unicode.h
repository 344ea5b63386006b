#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "util/Utf8.h"

/// What is known about the characters of the tax authority's data: properties, case, and which are permitted.
namespace norv::util {

enum class CharacterClass : std::int32_t {
  control = 0,
  number = 2,
  punctuation = 4,
  letter = 5,
  symbol = 8,
  space = 14,
  combiningMark = 20,
  undefined = 22,
};

enum class CharacterCategory : std::int32_t {
  other = 0,
  control = 1,
  decimalDigit = 3,
  upperCaseLetter = 6,
  lowerCaseLetter = 7,
  modifier = 9,
  mathematicalSymbol = 10,
  initialQuotationMark = 11,
  finalQuotationMark = 12,
  currencySymbol = 13,
  spaceSeparator = 15,
  openingPunctuation = 16,
  closingPunctuation = 17,
  dash = 18,
  connectorPunctuation = 19,
  nonSpacingMark = 21,
  undefined = 22,
};

/// The defaults describe a character of which nothing is known.
struct CharacterProperties {
  CodeValue code = kNoCharacter;
  CharacterClass characterClass = CharacterClass::undefined;
  CharacterCategory category = CharacterCategory::undefined;
  std::uint16_t iso885915Code = 0;
  bool permitted = false;
  CodeValue casePartner = 0;
  std::array<char, 6> decomposition{};  ///< Canonical, one step, in UTF-8 padded with zeros.
};

const CharacterProperties& characterProperties(CodeValue code);
/// The whole table in ascending order, with its empty slots.
std::span<const CharacterProperties> characterPropertyTable();
/// Diagnostic: writes the table index of every code value up to the euro sign to standard output.
void dumpPropertyIndex();

// Only letters with a case partner change ("ß", Greek and Cyrillic do not); what does not decode is copied.
std::string toLowerCase(std::string_view text);
std::string toUpperCase(std::string_view text);

/// With the table: whether all characters are permitted, which is nearly the printable part of ISO 8859-15; `position`
/// receives the start of the first that is not, or npos. Without: whether scanCharacterSequences accepts the text;
/// `position` is left alone.
bool checkAllowedCharacters(std::string_view text, bool useTable, std::size_t* position = nullptr);
/// The position just behind the first character that is not permitted, or npos.
std::size_t findFirstNotPermitted(std::string_view text, bool tabLfCrPermitted);

}  // namespace norv::util
