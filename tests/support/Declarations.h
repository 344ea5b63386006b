#pragma once

#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "generated/FeldTabelle.h"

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

/// A workshop with turnover at both rates, input tax and a final payment: 35 values.
inline Declaration smallFirm() {
  // clang-format off
  return nilReturn().set({
      {"E3001001", "Buchbinderei"}, {"E3002203", "2"},
      {"E3003303", "148250"}, {"E3003304", "28167,50"},
      {"E3003505", "1800"},   {"E3003506", "342,00"},
      {"E3004401", "12400"},  {"E3004402", "868,00"},
      {"E3006001", "29377,50"},
      {"E3006201", "11043,77"}, {"E3006901", "11043,77"},
      {"E3009201", "29377,50"}, {"E3009801", "29377,50"}, {"E3009901", "11043,77"}, {"E3010201", "18333,73"},
      {"E3010601", "18333,73"}, {"E3011101", "18333,73"}, {"E3011301", "17500,00"}, {"E3011401", "833,73"},
  });
  // clang-format on
}

/// Every section but that of the small businesses, which excludes the others; 99 repetitions in both groups.
inline Declaration fullDeclaration() {
  Declaration full = nilReturn();
  // clang-format off
  full.set({
      {"AbsName", "Steuerkanzlei Muster & Söhne"}, {"AbsStr", "Am Markt 3"},
      // General data and preparer
      {"E3000901", "Beispiel Handels- und Logistik GmbH"}, {"E3000902", "Zweigniederlassung Süd"},
      {"E3001001", "Großhandel und Spedition"}, {"E3001101", "Hafenstraße"}, {"E3001203", "48"}, {"E3001204", "b"},
      {"E3001205", "Halle 2"}, {"E3001403", "81200"}, {"E3001404", "100420"}, {"E3001202", "01234 567890"},
      {"E3001301", "steuern@beispiel.example"}, {"E3001402", "1"}, {"E3001801", "1"},
      {"E3001401", "01.02-30.06"}, {"E3001501", "01.08-31.12"},
      {"E3002509", "MM"}, {"E3002506", "10427"}, {"E3002507", "USt 2024"}, {"E3002501", "Muster"}, {"E3002502", "Max"},
      {"E3002503", "Am Markt 3"}, {"E3002504", "81234 Musterstadt"}, {"E3002505", "01234 987650"},
      {"E3002508", "Steuerberater"}, {"E3002602", "1"},
      // Taxable turnover
      {"E3003303", "2450000"}, {"E3003304", "465500,00"},
      {"E3003405", "12000"},   {"E3003406", "2280,00"},
      {"E3003505", "8400"},    {"E3003506", "1596,00"},
      {"E3004401", "310000"},  {"E3004402", "21700,00"},
      {"E3003703", "2600"},    {"E3003704", "182,00"},
      {"E3003803", "1500"},    {"E3003804", "105,00"},
      {"E3002801", "48000"},   {"E3002901", "900"}, {"E3003001", "700"},
      {"E3005001", "5000"},    {"E3005002", "800,00"},
      {"E3005201", "7200"},    {"E3005005", "6400"}, {"E3005006", "736,00"}, {"E3005801", "18500"},
      {"E3102901", "380,00"},  {"E3005901", "150,00"},
      {"E3006001", "493429,00"},
      // Tax-exempt turnover
      {"E3103301", "185000"}, {"E3103401", "32000"}, {"E3103501", "21000"},
      {"E3103801", "96000"}, {"E3103901", "§ 4 Nummer 3 UStG"}, {"E3103902", "14000"}, {"E3104001", "5200"},
      {"E3104101", "3100"}, {"E3104201", "118300"},
      {"E3104401", "42000"}, {"E3104501", "§ 4 Nummer 8 UStG"}, {"E3104502", "2800"}, {"E3104601", "44800"},
      {"E3104901", "§ 4 Nummer 21 UStG"}, {"E3104902", "6500"},
      // Intra-Community acquisitions
      {"E3100901", "4300"},   {"E3101305", "2200"},
      {"E3100902", "120000"}, {"E3100903", "22800,00"},
      {"E3101301", "15000"},  {"E3101302", "1050,00"},
      {"E3101303", "3000"},   {"E3101304", "480,00"},
      {"E3101401", "28000"},  {"E3101402", "5320,00"},
      {"E3101501", "29650,00"},
      // Removal from a tax warehouse
      {"E3102804", "9000"}, {"E3102805", "1710,00"}, {"E3102904", "1710,00"},
      // Triangular transactions
      {"E3101801", "17000"}, {"E3102305", "1300"},
      {"E3101701", "11000"}, {"E3101702", "2090,00"},
      {"E3102301", "4000"},  {"E3102302", "280,00"},
      {"E3102303", "2000"},  {"E3102304", "320,00"},
      {"E3102401", "2690,00"},
      // Reverse charge
      {"E3102205", "36000"},  {"E3102206", "6840,00"},
      {"E3102307", "250000"}, {"E3102308", "47500,00"},
      {"E3102503", "19000"},  {"E3102504", "3610,00"},
      {"E3102601", "57950,00"},
      // Supplementary information on turnover
      {"E3105201", "60000"}, {"E3105301", "27000"}, {"E3105101", "8200"}, {"E3105702", "54000"},
      {"E3105801", "23000"}, {"E3105901", "3900"}, {"E3106001", "1100"}, {"E3106101", "4700"},
      // Input tax
      {"E3006201", "287412,63"}, {"E3006301", "29650,00"}, {"E3006401", "8325,40"}, {"E3006503", "1710,00"},
      {"E3006502", "57950,00"}, {"E3006601", "940,00"}, {"E3006701", "3990,00"}, {"E3006801", "2690,00"},
      {"E3006901", "392668,03"}, {"E3007001", "612,18"},
      // Correction of input tax
      {"E3007301", "1"}, {"E3007601", "1"}, {"E3008501", "1"}, {"E3008601", "1"}, {"E3007801", "X"}, {"E3007802", "X"},
      {"E3007803", "X"}, {"E3007901", "X"}, {"E3008001", "X"}, {"E3008202", "X"}, {"E3008401", "X"},
      {"E3008402", "Umbau der Lagerhalle zu Büroräumen"},
      {"E3008701", "1200,00"}, {"E3008702", "450,00"},
      {"E3008801", "310,50"},  {"E3008802", "95,25"},
      {"E3008803", "76,00"},   {"E3008804", "38,00"},
      {"E3008901", "1586,50"}, {"E3008902", "583,25"},
      // Computation of the tax
      {"E3009201", "493429,00"}, {"E3009401", "29650,00"}, {"E3009602", "1710,00"}, {"E3009501", "2690,00"},
      {"E3009502", "57950,00"}, {"E3009801", "585429,00"},
      {"E3009901", "392668,03"}, {"E3010001", "1586,50"}, {"E3010201", "191174,47"},
      {"E3009701", "583,25"}, {"E3010301", "190,00"}, {"E3010401", "57,00"}, {"E3010601", "192004,72"},
      {"E3010602", "1500,00"}, {"E3011101", "190504,72"}, {"E3011301", "186000,00"}, {"E3011401", "4504,72"},
      // Annex UN
      {"E3201001", "AT611904300234573201"}, {"E3201002", "BSPLATWWXXX"}, {"E3200901", "Beispielbank, Salzburg"},
      {"E3200904", "X"}, {"E3201301", "X"}, {"E3201401", "X"}, {"E3201501", "Steuerkanzlei Muster & Söhne"},
      {"E3201601", "Am Markt"}, {"E3201302", "3"}, {"E3201303", "a"}, {"E3201304", "2. Stock"}, {"E3201403", "81234"},
      {"E3201404", "Musterstadt"}, {"E3201503", "81200"}, {"E3201504", "100815"}, {"E3201602", "01234 987650"},
      {"E3201502", "post@kanzlei.example"}, {"E3201701", "X"}, {"E3201101", "2"},
      {"E3201902", "420,00"}, {"E3202002", "1080,00"}, {"E3202102", "1500,00"}, {"E3201901", "12500"},
      // Annex FV: the total of the amounts below
      {"E3300301", "148500"},
  });
  // clang-format on
  for (int repetition = 1; repetition <= 99; ++repetition) {
    const std::string number = std::to_string(repetition);
    const auto set = [&](std::string field, std::string value) { full.set(field += '[' + number + ']', value); };
    set("E3007401", "Musterstadt, Gewerbering " + number);
    set("E3007402", "15.03.2024");
    set("E3007403", "Vermietung an Unternehmer");
    set("E3007404", "80,00");
    set("E3007405", std::to_string(20000 + 100 * repetition));
    set("E3007406", std::to_string(16000 + 80 * repetition));
    set("E3300201", "Voorbeeld Handel " + number + " B.V.");
    set("E3300202", "Havenkade " + number + ", Rotterdam");
    set("E3300203", "NL" + std::to_string(800000000 + repetition) + "B01");
    set("E3300204", std::to_string(1000 + 10 * repetition));
  }
  return full;
}

}  // namespace norv_k71_2024::test
