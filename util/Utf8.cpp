/*
 * Cuts, searches, filters, measures and converts UTF-8 texts that may contain broken bytes.
 * utf8CharAt settles what one character is, and lastChar finds the same borders from the end;
 * cutting, searching and filtering build on these two. decodeUtf8Next instead takes a four-byte
 * character byte by byte, and utf8Length, nextCharPos and prevCharPos do not treat it as one
 * either. A position passed in should be the start of a character, since bytes inside one are
 * taken as stray.
 */
#include "util/Utf8.h"

#include <algorithm>
#include <ostream>

#include "util/Strings.h"

namespace norv::util {
namespace {

constexpr std::size_t kNone = std::string::npos;
constexpr std::size_t kLongestSequence = 4;

constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kSurrogatesOfAKind = 0x400;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

// One comparison checks both limits: the subtraction is unsigned, so a smaller code wraps round to
// a huge value, as 0x41 - 0xD800 gives 0xFFFF2841.
bool isHighSurrogate(char32_t code) { return code - kFirstHighSurrogate < kSurrogatesOfAKind; }
bool isLowSurrogate(char32_t code) { return code - kFirstLowSurrogate < kSurrogatesOfAKind; }
bool isSurrogate(char32_t code) { return isHighSurrogate(code) || isLowSurrogate(code); }

bool isContinuation(char byte) { return (byte & 0xC0) == 0x80; }

/// 1 for every byte that starts no longer sequence.
std::size_t announcedLength(char lead) {
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  return (lead & 0xF8) == 0xF0 ? kLongestSequence : 1;
}

/// Of a result of utf8CharAt: neither a stray byte nor beyond 16 bits.
bool isDecodable(std::string_view character) {
  return character.size() == 1 ? isAscii(character[0]) : character.size() < kLongestSequence;
}

// Needs a sequence that is not empty. The mask strips the length bits: "€" is E2 82 AC, which
// gives 2, then 0x82, then 0x20AC. A stray byte loses its top bit, so 0xC3 gives 0x43, which
// utf8ToUtf16 notices by encoding it again.
char32_t codePointOf(std::string_view sequence) {
  char32_t code = sequence[0] & (sequence.size() == 1 ? 0x7F : 0x7F >> sequence.size());
  for (const char byte : sequence.substr(1)) code = code << 6 | (byte & 0x3F);
  return code;
}

std::string encoded(char32_t code) {
  char bytes[kLongestSequence];
  return {bytes, encodeUtf8(code, bytes)};
}

/// Of a text that is not empty; agrees with what utf8CharAt finds from the front.
std::string_view lastChar(std::string_view text) {
  // Steps back over at most three continuation bytes, then reads forward. If that character does
  // not reach the end, the last byte is stray: in C3 A4 A4 the walk reaches C3, but the character
  // there has two bytes, not three.
  std::size_t size = 1;
  while (size < std::min(text.size(), kLongestSequence) && isContinuation(text[text.size() - size])) ++size;
  const std::string_view character = utf8CharAt(text, text.size() - size);
  return character.size() == size ? character : text.substr(text.size() - 1);
}

std::size_t endOfFirst(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  for (; count > 0 && end < text.size(); --count) end += utf8CharAt(text, end).size();
  return end;
}

std::size_t startOfLast(std::string_view text, std::size_t count) {
  for (; count > 0 && !text.empty(); --count) text.remove_suffix(lastChar(text).size());
  return text.size();
}

// Measured with utf8Length, so an undecodable character makes the padding shorter: a four-byte
// character alone counts as 4.
std::string padding(std::string_view text, std::size_t width, CodeValue fill) {
  std::string out;
  for (std::size_t length = utf8Length(text); length < width; ++length) appendUtf8(out, fill);
  return out;
}

/// In a valid set the bytes of a whole character can only match a whole character.
bool isInSet(std::string_view character, std::string_view set) {
  return isDecodable(character) && contains(set, character);
}

std::size_t findFirst(std::string_view text, std::string_view set, std::size_t start, bool inSet) {
  if (!isValidUtf8(set)) return kNone;
  while (start < text.size()) {
    const std::string_view character = utf8CharAt(text, start);
    if (isInSet(character, set) == inSet) return start;
    start += character.size();
  }
  return kNone;
}

// `start` is the lower limit of the search, unlike the position given to
// std::string::find_last_of. It must be checked before remove_prefix, which may not cut more than
// there is.
std::size_t findLast(std::string_view text, std::string_view set, std::size_t start, bool inSet) {
  if (start >= text.size() || !isValidUtf8(set)) return kNone;
  for (text.remove_prefix(start); !text.empty();) {
    const std::string_view character = lastChar(text);
    text.remove_suffix(character.size());
    if (isInSet(character, set) == inSet) return start + text.size();
  }
  return kNone;
}

template <typename Predicate>
std::string keepIf(std::string_view text, Predicate keep) {
  std::string out;
  while (!text.empty()) {
    const std::string_view character = utf8CharAt(text, 0);
    if (keep(character)) out += character;
    text.remove_prefix(character.size());
  }
  return out;
}

}  // namespace

std::string_view utf8CharAt(std::string_view text, std::size_t position) {
  if (position >= text.size()) return {};
  const std::size_t length = announcedLength(text[position]);
  const std::string_view sequence = text.substr(position, length);
  // The size check catches a sequence cut off by the end of the text. A broken sequence gives up
  // its first byte alone, so in E2 82 41 the "A" is still found as a character of its own.
  const bool complete = sequence.size() == length && std::all_of(sequence.begin() + 1, sequence.end(), isContinuation);
  return complete ? sequence : sequence.substr(0, 1);
}

CodeValue decodeUtf8Next(std::size_t& position, std::string_view text) {
  if (position >= text.size()) {
    position = kNone;
    return kNoCharacter;
  }
  const std::string_view character = utf8CharAt(text, position);
  // Steps over one byte, not the whole character, so a four-byte character yields kNoCharacter
  // four times.
  if (!isDecodable(character)) {
    ++position;
    return kNoCharacter;
  }
  position += character.size();
  return static_cast<CodeValue>(codePointOf(character));
}

void appendUtf8(std::string& out, char32_t code) { out += encoded(code); }

void writeUtf8(std::ostream& out, CodeValue code) { out << encoded(code); }

bool isValidUtf8(std::string_view text, std::size_t* position) {
  std::size_t outstanding = 0;
  bool valid = true;
  std::size_t read = 0;
  while (valid && read < text.size()) {
    const char byte = text[read++];
    if (outstanding > 0) {
      valid = isContinuation(byte);
      --outstanding;
    } else if (!isAscii(byte)) {
      // A stray byte gives 0 here and the lead of a four-byte character 3; both end the loop as
      // not valid.
      outstanding = announcedLength(byte) - 1;
      valid = outstanding == 1 || outstanding == 2;
    }
  }
  if (position) *position = read - 1;  // npos for the empty text
  // A text that ends inside a sequence gets through the loop and fails on the bytes still
  // outstanding.
  return valid && outstanding == 0;
}

std::size_t utf8Length(std::string_view text) {
  std::size_t length = 0;
  for (std::size_t at = 0; at < text.size(); ++length) {
    // One undecodable character switches the whole result to bytes: "ä" and a four-byte character
    // give 6, not 2.
    if (decodeUtf8Next(at, text) == kNoCharacter) return text.size();
  }
  return length;
}

std::size_t nextCharPos(std::size_t position, std::string_view text) {
  if (position >= text.size()) return kNone;
  const std::size_t length = announcedLength(text[position]);
  // The following bytes are not looked at, so a sequence cut short can lead behind the end of the
  // text, where the next call gives npos.
  return position + (length == kLongestSequence ? 1 : length);
}

std::size_t prevCharPos(std::size_t position, std::string_view text) {
  position = std::min(position, text.size());
  if (position == 0) return kNone;
  if (!isAscii(text[position - 1])) {
    // Looks for a lead byte that announces exactly the distance gone back. In "a€" from 4, the
    // byte at 2 announces 1 and the byte at 1 announces 3, so the result is 1.
    for (const std::size_t length : {2, 3}) {
      if (position >= length && announcedLength(text[position - length]) == length) return position - length;
    }
  }
  return position - 1;
}

std::string utf8Left(std::string_view text, std::size_t count) {
  return std::string(text.substr(0, endOfFirst(text, count)));
}

std::string utf8Right(std::string_view text, std::size_t count) {
  return std::string(text.substr(startOfLast(text, count)));
}

std::string utf8SkipLeft(std::string_view text, std::size_t count) {
  return std::string(text.substr(endOfFirst(text, count)));
}

std::string utf8DropRight(std::string_view text, std::size_t count) {
  return std::string(text.substr(0, startOfLast(text, count)));
}

std::string takeLeft(std::string& text, std::size_t count) {
  std::string taken = utf8Left(text, count);
  text.erase(0, taken.size());
  return taken;
}

std::string takeRight(std::string& text, std::size_t count) {
  std::string taken = utf8Right(text, count);
  // The size of the copy is in bytes, so this cuts at the border that utf8Right found.
  text.resize(text.size() - taken.size());
  return taken;
}

std::string padLeft(std::string_view text, std::size_t width, CodeValue fill) {
  return padding(text, width, fill).append(text);
}

std::string padRight(std::string_view text, std::size_t width, CodeValue fill) {
  return std::string(text).append(padding(text, width, fill));
}

// The part must lie wholly within the count: "c" in "äbc" is not found with a count of 2, but at
// byte 3 with a count of 3.
std::size_t findInLeft(std::string_view text, std::string_view part, std::size_t count) {
  return text.substr(0, endOfFirst(text, count)).find(part);
}

std::size_t utf8FindFirstOf(std::string_view text, std::string_view set, std::size_t start) {
  return findFirst(text, set, start, true);
}

std::size_t utf8FindFirstNotOf(std::string_view text, std::string_view set, std::size_t start) {
  return set.empty() ? 0 : findFirst(text, set, start, false);
}

// The early return sets the result for the empty set, for which findLast would give npos.
std::size_t utf8FindLastOf(std::string_view text, std::string_view set, std::size_t start) {
  return set.empty() ? 0 : findLast(text, set, start, true);
}

std::size_t utf8FindLastNotOf(std::string_view text, std::string_view set, std::size_t start) {
  return findLast(text, set, start, false);
}

// Stray bytes and four-byte characters stay, as they belong to no set.
std::string removeChars(std::string_view text, std::string_view set) {
  if (!isValidUtf8(set)) return std::string(text);
  return keepIf(text, [set](std::string_view character) { return !isInSet(character, set); });
}

std::string removeCodePoint(std::string_view text, CodeValue code) { return removeAll(text, encoded(code)); }

std::string keepAsciiAlnum(std::string_view text) {
  return keepIf(text, [](std::string_view character) { return isAsciiAlnum(character[0]); });
}

// An umlaut written as a letter and a combining mark loses the mark and stays as the plain letter.
std::string keepAsciiAlnumAndUmlauts(std::string_view text) {
  return keepIf(text,
                [](std::string_view character) { return isAsciiAlnum(character[0]) || isInSet(character, "ÄÖÜßäöü"); });
}

std::string digitsOnly(std::string_view text) {
  return keepIf(text, [](std::string_view character) { return isDigit(character[0]); });
}

int digitSum(std::string_view text) {
  int sum = 0;
  for (const char digit : digitsOnly(text)) sum += digit - '0';
  return sum;
}

std::optional<std::u16string> utf8ToUtf16(std::string_view text) {
  std::u16string out;
  while (!text.empty()) {
    const std::string_view character = utf8CharAt(text, 0);
    const char32_t code = codePointOf(character);
    // A stray byte and an overlong form come out differently when they are encoded again.
    if (code > kLastCodePoint || isSurrogate(code) || encoded(code) != character) return std::nullopt;
    if (code < kFirstSupplementary) {
      out += static_cast<char16_t>(code);
    } else {
      // U+1F600 gives 0xD800 + 0xF600 / 0x400 = 0xD83D and 0xDC00 + 0x200 = 0xDE00. The low half
      // needs no subtraction, because 0x10000 is a multiple of 0x400.
      out += static_cast<char16_t>(kFirstHighSurrogate + (code - kFirstSupplementary) / kSurrogatesOfAKind);
      out += static_cast<char16_t>(kFirstLowSurrogate + code % kSurrogatesOfAKind);
    }
    text.remove_prefix(character.size());
  }
  return out;
}

std::optional<std::string> utf16ToUtf8(std::u16string_view text) {
  // ASCII goes over one unit to one byte, so the size of `out` is also the position of the first
  // unit left to convert.
  const auto asciiEnd = std::ranges::find_if_not(text, isAscii);
  std::string out(text.begin(), asciiEnd);
  for (std::size_t at = out.size(); at < text.size(); ++at) {
    char32_t code = text[at];
    // Advancing `at` uses up the low surrogate too. 0xD83D 0xDE00 becomes 0x10000 + 0x3D * 0x400 +
    // 0x200 = 0x1F600.
    if (isHighSurrogate(code) && at + 1 < text.size() && isLowSurrogate(text[at + 1])) {
      const char32_t low = text[++at] - kFirstLowSurrogate;
      code = kFirstSupplementary + (code - kFirstHighSurrogate) * kSurrogatesOfAKind + low;
    }
    // A joined pair lies above 0xFFFF, so what is still a surrogate here has no partner.
    if (isSurrogate(code)) return std::nullopt;
    appendUtf8(out, code);
  }
  return out;
}

}  // namespace norv::util
