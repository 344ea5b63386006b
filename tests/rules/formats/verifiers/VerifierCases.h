#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "rules/formats/verifiers/IFeldtypVordefiniert.h"

namespace sivrelrules_54_0 {

/// Values that all get the same error id.
struct VerifierCase {
  int id;
  std::initializer_list<std::string> values;
};

inline void expectIds(std::string_view type, std::initializer_list<VerifierCase> cases,
                      const IDefdatenSteuernummer* defdaten = nullptr) {
  for (const auto& [id, values] : cases) {
    for (const std::string& value : values) {
      EXPECT_EQ(getFeldtypVerifier(type).check(value, defdaten), id) << type << " \"" << value << '"';
    }
  }
}

/// Each number is valid, and no longer so once its digit at `position` (counted from the end) is any other.
inline void expectCheckDigit(std::string_view type, std::initializer_list<std::string> numbers,
                             const IDefdatenSteuernummer* defdaten = nullptr, std::size_t position = 1) {
  for (std::string number : numbers) {
    char& digit = number[number.size() - position];
    const char right = digit;
    for (digit = '0'; digit <= '9'; ++digit) {
      EXPECT_EQ(getFeldtypVerifier(type).check(number, defdaten) == 0, digit == right) << type << ' ' << number;
    }
  }
}

inline void PrintTo(const KonvertierungsErgebnis& result, std::ostream* out) {
  *out << '"' << result.wert << "\", \"" << result.meldung << '"';
}

}  // namespace sivrelrules_54_0
