#pragma once

#include <initializer_list>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/algorithm/string/replace.hpp>

#include "generated/FeldTabelle.h"
#include "tests/support/Examples.h"

namespace norv_k71_2024::test {

/// The values of one declaration. A field is called by its name, and in a repeated group by name and repetition:
/// "E3009401", "E3300204[2]". An unknown name throws.
class Declaration {
 public:
  Declaration& set(std::string_view field, std::string value) {
    values_[keyOf(field)] = std::move(value);
    return *this;
  }
  Declaration& set(std::initializer_list<std::pair<std::string_view, std::string>> values) {
    for (const auto& [field, value] : values) set(field, value);
    return *this;
  }
  /// Throws if the field has no value.
  Declaration& clear(std::string_view field) {
    if (values_.erase(keyOf(field)) == 0) throw std::invalid_argument("No value in " + std::string(field));
    return *this;
  }

  bool has(std::string_view field) const { return values_.contains(keyOf(field)); }
  const std::string& get(std::string_view field) const { return values_.at(keyOf(field)); }

  /// Paths and values, as FakeDaten takes them: "/FV/Aufst_aller_vertr_Unt/Einz[2]/E3300204". In the order of the
  /// field table, and for each field in that of its repetitions.
  std::vector<std::pair<std::string, std::string>> werte() const {
    std::vector<std::pair<std::string, std::string>> all;
    for (const auto& [key, value] : values_) {
      std::string path(key.first->pfad);
      if (key.second != 1) path.insert(path.rfind('/'), '[' + std::to_string(key.second) + ']');
      all.emplace_back(std::move(path), value);
    }
    return all;
  }

 private:
  using Key = std::pair<const sivrelrules_54_0::FeldTabelle*, int>;

  static Key keyOf(std::string_view field) {
    const std::size_t bracket = field.find('[');
    const int repetition = bracket == field.npos ? 1 : std::stoi(std::string(field.substr(bracket + 1)));
    for (const auto& row : kFeldTabelle) {
      if (row.uniqueName == field.substr(0, bracket)) return {&row, repetition};
    }
    throw std::invalid_argument("No such field: " + std::string(field));
  }

  std::map<Key, std::string> values_;
};

// Three invented declarations as a taxpayer submits them. Once the plug-in has added "Bundesfinanzamtsnummer", they
// give neither error nor hint from 2025 on.

/// The tax office of their tax number.
inline constexpr std::string_view kFinanzamt = "9181";

/// No turnover, no tax.
inline Declaration nilReturn() {
  // clang-format off
  return Declaration().set({
      {"Unterfallart", "50"}, {"Vorgang", "01"}, {"Zeitraum", "2024"}, {"OrdNrArt", "S"}, {"StNr", "9181081508155"},
      {"AbsName", "Erika Beispiel"}, {"AbsStr", "Lindenweg 12"}, {"AbsPlz", "81234"}, {"AbsOrt", "Musterstadt"},
      {"Copyright", "Beispiel Software"}, {"Bescheid", "2"},
      {"E3000901", "Erika Beispiel"}, {"E3001101", "Lindenweg"}, {"E3001203", "12"}, {"E3001206", "81234"},
      {"E3001207", "Musterstadt"}, {"E3002203", "1"},
      {"E3011101", "0,00"}, {"E3011301", "0,00"}, {"E3011401", "0,00"},
  });
  // clang-format on
}

/// The payload of a file in examples/, where each value has a line of its own and each repetition the same fields.
inline Declaration declarationOf(const std::string& exampleName) {
  const std::string envelope = norv::test::example(exampleName);
  std::istringstream lines(envelope.substr(envelope.find("<K71")));
  std::map<std::string, int> repetitions;
  Declaration declaration;
  for (std::string line; std::getline(lines, line);) {
    const std::size_t valueStart = line.find('>') + 1;
    const std::size_t valueEnd = line.find("</", valueStart);
    if (valueEnd == line.npos) continue;
    const std::string name = line.substr(valueEnd + 2, line.rfind('>') - valueEnd - 2);
    declaration.set(name + '[' + std::to_string(++repetitions[name]) + ']',
                    boost::replace_all_copy(line.substr(valueStart, valueEnd - valueStart), "&amp;", "&"));
  }
  return declaration;
}

/// A workshop with turnover at both rates, input tax and a final payment: 35 values.
inline Declaration smallFirm() { return declarationOf("small-firm.xml"); }

/// Every section but that of the small businesses, which excludes the others; 99 repetitions in both groups.
inline Declaration fullDeclaration() { return declarationOf("full.xml"); }

}  // namespace norv_k71_2024::test
