#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string_view>

#include "rules/values/Ascii.h"

namespace sivrelrules_54_0 {

/// Both ends are included.
constexpr bool isBetween(std::int64_t number, std::int64_t first, std::int64_t last) {
  return number >= first && number <= last;
}

/// The last decimal digit. Throws `std::domain_error` for a negative value, as do the digit sums.
constexpr int einerstelle(std::int64_t value) {
  if (value < 0) throw std::domain_error("Parameter ist negativ.");
  return static_cast<int>(value % 10);
}

constexpr int quersumme(std::int64_t value) {
  int sum = 0;
  for (; value != 0; value /= 10) sum += einerstelle(value);
  return sum;
}

constexpr int einstelligeQuersumme(std::int64_t value) {
  int sum = quersumme(value);
  while (sum >= 10) sum = quersumme(sum);
  return sum;
}

/// What `sum` lacks to the next multiple of `modulus`; 0 when it is one.
constexpr int complement(std::int64_t sum, int modulus) {
  return static_cast<int>((modulus - sum % modulus) % modulus);
}

/// One step of ISO 7064 MOD 97-10: the remainder after the one or two decimal digits of `code` are appended.
constexpr int restMod97(int rest, int code) { return (rest * (code < 10 ? 10 : 100) + code) % 97; }

/// A text of decimal digits, read as their values, with the arithmetic of check digits. Borrows the text.
/// A list of weights applies from the first digit on and is no longer than the text.
class Ziffern {
 public:
  constexpr std::size_t size() const { return text_.size(); }
  constexpr int operator[](std::size_t position) const { return text_[position] - '0'; }
  constexpr int back() const { return text_.back() - '0'; }

  /// The number that up to `count` (at most 18) digits from `position` spell.
  constexpr std::int64_t number(std::size_t position = 0, std::size_t count = std::string_view::npos) const {
    std::int64_t number = 0;
    for (const char digit : text_.substr(position, count)) number = number * 10 + (digit - '0');
    return number;
  }

  constexpr std::int64_t weightedSum(std::span<const int> weights) const {
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) sum += std::int64_t{weights[i]} * (*this)[i];
    return sum;
  }
  constexpr std::int64_t weightedSum(std::initializer_list<int> weights) const {
    return weightedSum(std::span(weights.begin(), weights.size()));
  }

  /// Like `weightedSum`, but each product counts with its digit sum, as in the Luhn method.
  constexpr int luhnSum(std::initializer_list<int> weights) const {
    int sum = 0;
    std::size_t position = 0;
    for (const int weight : weights) sum += quersumme(weight * (*this)[position++]);
    return sum;
  }

  /// Whether the last digit is the check digit of the others by ISO 7064 MOD 11,10.
  constexpr bool passesMod11_10() const {
    int product = 10;
    for (std::size_t i = 0; i + 1 < size(); ++i) {
      const int sum = ((*this)[i] + product) % 10;
      product = 2 * (sum == 0 ? 10 : sum) % 11;
    }
    return back() == (11 - product) % 10;
  }

 private:
  friend constexpr Ziffern ziffernListe(std::string_view text);
  constexpr explicit Ziffern(std::string_view text) : text_(text) {}

  std::string_view text_;
};

/// The digits of a text; none when it holds any other character, so a test of the size tests the form too.
constexpr Ziffern ziffernListe(std::string_view text) {
  return Ziffern(std::ranges::all_of(text, isAsciiDigit) ? text : std::string_view());
}

constexpr bool isDigits(std::string_view text, std::size_t count) {
  return text.size() == count && ziffernListe(text).size() == count;
}

}  // namespace sivrelrules_54_0
