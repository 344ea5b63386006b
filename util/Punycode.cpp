#include "util/Punycode.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "util/Concat.h"
#include "util/Strings.h"
#include "util/Unicode.h"
#include "util/Utf8.h"

namespace norv::util::utf8str {
namespace {

constexpr std::string_view kAcePrefix = "xn--";

// The parameters, like the short names of the variables below, are those of RFC 3492.
constexpr std::uint32_t kBase = 36;
constexpr std::uint32_t kTMin = 1;
constexpr std::uint32_t kTMax = 26;
constexpr std::uint32_t kSkew = 38;
constexpr std::uint32_t kDamp = 700;
constexpr std::uint32_t kInitialBias = 72;
constexpr std::uint32_t kInitialN = 0x80;
constexpr char kDelimiter = '-';
constexpr std::string_view kDigits = "abcdefghijklmnopqrstuvwxyz0123456789";

constexpr const char* kEncodingOverflow = "Punycode encoding: Overflow";
constexpr const char* kDecodingOverflow = "Punycode decoding: Overflow";

template <typename Narrow = std::uint32_t>
Narrow checked(std::uint64_t value, const char* overflowMessage) {
  if (value > std::numeric_limits<Narrow>::max()) throw PunycodeException(overflowMessage);
  return static_cast<Narrow>(value);
}

std::uint32_t threshold(std::uint32_t k, std::uint32_t bias) {
  return std::clamp(k, bias + kTMin, bias + kTMax) - bias;
}

std::uint32_t adaptBias(std::uint32_t delta, std::size_t numPoints, bool firstTime) {
  delta /= firstTime ? kDamp : 2;
  delta += delta / numPoints;
  std::uint32_t k = 0;
  for (; delta > (kBase - kTMin) * kTMax / 2; k += kBase) delta /= kBase - kTMin;
  return k + (kBase - kTMin + 1) * delta / (delta + kSkew);
}

void appendNumber(std::string& out, std::uint32_t q, std::uint32_t bias) {
  for (std::uint32_t k = kBase; q >= threshold(k, bias); k += kBase) {
    const std::uint32_t t = threshold(k, bias);
    out += kDigits[t + (q - t) % (kBase - t)];
    q = (q - t) / (kBase - t);
  }
  out += kDigits[q];
}

std::uint64_t takeDigit(std::string_view& input) {
  if (input.empty() || !isAsciiAlnum(input.front())) {
    throw PunycodeException("Punycode decoding: Invalid source string");
  }
  const char digit = input.front();
  input.remove_prefix(1);
  return kDigits.find(digit >= 'A' && digit <= 'Z' ? static_cast<char>(digit - 'A' + 'a') : digit);
}

/// Takes a number off the input and returns it added to i.
std::uint32_t addNumber(std::uint32_t i, std::string_view& input, std::uint32_t bias) {
  std::uint64_t w = 1;
  for (std::uint32_t k = kBase;; k += kBase) {
    const std::uint64_t digit = takeDigit(input);
    i = checked(i + digit * w, kDecodingOverflow);
    const std::uint32_t t = threshold(k, bias);
    if (digit < t) return i;
    w = checked(w * (kBase - t), kDecodingOverflow);
  }
}

struct Insertion {
  std::size_t position;
  CodeValue code;
};

/// The text that the insertions build. Doing them in order would take quadratic time on a hostile label. Taken from the
/// last to the first, each lands on the free place with `position` free places before it, which a Fenwick tree finds.
std::u16string applyInsertions(const std::vector<Insertion>& insertions) {
  const std::size_t size = std::bit_ceil(insertions.size());
  std::vector<std::size_t> taken(size);  // node p counts within the places that end at p, as many as p's lowest bit
  std::u16string text(insertions.size(), 0);
  for (auto insertion = insertions.rbegin(); insertion != insertions.rend(); ++insertion) {
    std::size_t place = 0;
    std::size_t toSkip = insertion->position;
    for (std::size_t step = size / 2; step > 0; step /= 2) {
      if (const std::size_t free = step - taken[place + step]; free <= toSkip) {
        toSkip -= free;
        place += step;
      } else {
        ++taken[place + step];
      }
    }
    text[place] = insertion->code;
  }
  return text;
}

std::optional<std::string> tryConvert(std::string_view address, std::string (*convertLabel)(std::string_view)) {
  try {
    return convertEmailDomain(address, convertLabel);
  } catch (const PunycodeException&) {
    return std::nullopt;
  }
}

}  // namespace

std::string punycodeEncode(std::string_view label) {
  std::u16string codes;
  for (std::size_t at = 0; at < label.size();) codes += decodeUtf8Next(at, label);

  std::string out;
  for (const CodeValue code : codes) {
    if (isAscii(code)) out += static_cast<char>(code);
  }
  const std::size_t b = out.size();
  if (b > 0) out += kDelimiter;

  std::uint32_t bias = kInitialBias;
  std::uint64_t delta = 0;
  std::uint64_t h = b;
  for (std::uint32_t n = kInitialN; h < codes.size(); ++n, ++delta) {
    CodeValue m = std::numeric_limits<CodeValue>::max();
    for (const CodeValue code : codes) {
      if (code >= n) m = std::min(m, code);
    }
    delta = checked(delta + (m - n) * (h + 1), kEncodingOverflow);
    n = m;
    for (const CodeValue code : codes) {
      if (code < n) delta = checked(delta + 1, kEncodingOverflow);
      if (code != n) continue;
      appendNumber(out, delta, bias);
      bias = adaptBias(delta, h + 1, h == b);
      delta = 0;
      ++h;
    }
  }
  return out;
}

std::string punycodeDecode(std::string_view encoded) {
  std::vector<Insertion> insertions;
  if (const std::size_t delimiter = encoded.rfind(kDelimiter); delimiter != encoded.npos) {
    for (const char basic : encoded.substr(0, delimiter)) {
      if (!isAscii(basic)) throw PunycodeException("Punycode decoding: Non-basic code points in source string");
      insertions.push_back({insertions.size(), static_cast<CodeValue>(basic)});
    }
    encoded.remove_prefix(delimiter + 1);
  }

  std::uint32_t bias = kInitialBias;
  CodeValue n = kInitialN;
  for (std::uint32_t i = 0; !encoded.empty(); ++i) {
    const std::uint32_t oldI = i;
    const std::uint64_t length = insertions.size() + 1;
    i = addNumber(i, encoded, bias);
    bias = adaptBias(i - oldI, length, oldI == 0);
    n = checked<CodeValue>(n + i / length, kDecodingOverflow);
    i %= length;
    insertions.push_back({i, n});
  }

  std::string label;
  for (const CodeValue code : applyInsertions(insertions)) appendUtf8(label, code);
  return label;
}

bool needsPunycode(std::string_view label) {
  for (std::size_t at = 0; at < label.size();) {
    if (!isAscii(decodeUtf8Next(at, label))) return true;
  }
  return false;
}

std::string labelToAscii(std::string_view label) {
  return needsPunycode(label) ? concat(kAcePrefix, punycodeEncode(toLowerCase(label))) : std::string(label);
}

std::string labelToUnicode(std::string_view label) {
  return label.starts_with(kAcePrefix) ? punycodeDecode(label.substr(kAcePrefix.size())) : std::string(label);
}

std::string convertEmailDomain(std::string_view text, std::string (*convertLabel)(std::string_view)) {
  const std::size_t at = text.rfind('@');
  std::string out(text.substr(0, at == text.npos ? 0 : at + 1));
  for (const std::string& label : split(text.substr(out.size()), ".")) out.append(convertLabel(label)) += '.';
  out.pop_back();
  return out;
}

bool emailToAscii(std::string_view address, std::string& result) {
  const auto converted = isValidUtf8(address) ? tryConvert(address, labelToAscii) : std::nullopt;
  result = converted.value_or("");
  return converted.has_value();
}

bool emailToUnicode(std::string_view address, std::string& result) {
  const auto converted = tryConvert(address, labelToUnicode);
  const bool succeeded = converted && isValidUtf8(*converted);
  result = succeeded ? *converted : std::string(address);
  return succeeded;
}

}  // namespace norv::util::utf8str
