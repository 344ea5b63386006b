/*
 * Stands in for the official tax-number definitions with a small table that tests can change. The
 * queries look up the Land in laender, and one Land object answers both for the layout of the
 * number and for its check-digit method. The pointers handed out lead into that map, so a later
 * change to an entry shows through them, and they are valid until the entry is erased. Unknown
 * Länder give null.
 */
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/formats/verifiers/IDefdatenSteuernummer.h"

namespace sivrelrules_54_0 {

/// Tax-number definitions of five Länder, at least one for each check-digit method; a test may change them.
/// Every tax office of a known Land exists. Valid numbers: 9181081508155 ("181/815/08155@91"), 1121081508150,
/// 2893081508152, 2722081508154 and 5133081508159 ("133/8150/8159@51").
class FakeDefdatenSteuernummer : public IDefdatenSteuernummer {
 public:
  struct Land : IFormatierung, IPruefziffernverfahrenDefinition {
    // Needed for laender[n] with a new number. Such an entry has a layout but, with its empty
    // method, no check-digit definition.
    Land() = default;
    Land(int officeLength, int districtLength, std::string method, std::vector<int> factors,
         std::vector<int> summands = {})
        : officeLength(officeLength),
          districtLength(districtLength),
          method(std::move(method)),
          factors(std::move(factors)),
          summands(std::move(summands)) {}

    // The first length is that of the district and the second that of the office, although the
    // constructor takes the office first.
    int getLaenge1() const override { return districtLength; }
    int getLaenge2() const override { return officeLength; }
    int getLaenge3() const override { return 0; }
    // District and the number after it share seven digits, without the check digit. For Land 51
    // the district has 4, which leaves 3, and the check digit makes the last group '8159' four
    // long.
    int getLaenge4() const override { return 7 - districtLength; }
    const std::string& getPraefix() const override { return prefix; }
    const std::string& getTrenner1() const override { return separators[0]; }
    const std::string& getTrenner2() const override { return separators[1]; }
    const std::string& getTrenner3() const override { return separators[2]; }
    const std::string& getBezeichnung() const override { return method; }
    const std::vector<int>& getFaktoren() const override { return factors; }
    const std::vector<int>& getZweiteZahlenliste() const override { return summands; }

    int officeLength = 0;
    int districtLength = 0;
    std::string prefix;
    // Must keep three entries, because the getters read indices 0 to 2 without a check.
    std::vector<std::string> separators{"/", "/", ""};
    std::string method;  ///< Empty: the Land has no check-digit entry.
    std::vector<int> factors;
    std::vector<int> summands;
    Negativmuster negativePatterns;
  };

  const Land* getFormatierung(int land) const override {
    const auto found = laender.find(land);
    return found == laender.end() ? nullptr : &found->second;
  }
  // The division cuts the four-digit office number down to its Land: 9181 gives 91.
  bool isGueltigeBufaNr(int finanzamt) const override { return laender.contains(finanzamt / 100); }
  const Land* getPruefziffernverfahren(int land, int finanzamt, int bezirk) const override {
    // Recorded before the lookup, so a query that ends in null can be seen as well.
    lastMethodQuery = {land, finanzamt, bezirk};
    const Land* entry = getFormatierung(land);
    return entry && !entry->method.empty() ? entry : nullptr;
  }
  std::string getLandwert(int) const override { return {}; }
  const Negativmuster* getNegativmuster(int land) const override {
    const Land* entry = getFormatierung(land);
    return entry ? &entry->negativePatterns : nullptr;
  }
  bool isGueltigesLaenderkuerzel(std::string_view kuerzel) const override { return kuerzelListe.contains(kuerzel); }
  bool isGueltigesEwAzFinanzamt(int finanzamt) const override { return ewAzFinanzaemter.contains(finanzamt); }

  // There is one factor for each of the twelve digits before the check digit. For 9181081508155
  // the products with the factors of Land 91 add up to 138, which leaves 6 when divided by 11, and
  // 11 - 6 gives the final 5. For 5133081508159 the sum is 130, and here the remainder 9 is itself
  // the final digit.
  std::map<int, Land> laender{
      {11, {2, 3, "11er-Verfahren", {0, 0, 0, 0, 0, 7, 6, 5, 8, 4, 3, 2}}},
      {27, {2, 3, "modifiziertes 11er-Verfahren", {0, 0, 1, 2, 0, 1, 2, 1, 2, 1, 2, 1}}},
      {28,
       {2, 3, "2er-Verfahren", {0, 0, 512, 256, 0, 128, 64, 32, 16, 8, 4, 2}, {0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1}}},
      {51, {3, 4, "11er-Verfahren-NRW", {0, 3, 2, 1, 0, 7, 6, 5, 4, 3, 2, 1}}},
      {91, {3, 3, "11er-Verfahren", {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}}},
  };
  // The transparent comparison lets contains() take a string_view without building a string.
  std::set<std::string, std::less<>> kuerzelListe{"BE", "BW", "BY", "NW", "RP"};
  // Empty at first, so no such tax office is valid until a test adds one.
  std::set<int> ewAzFinanzaemter;
  /// Land, tax office and district of the last `getPruefziffernverfahren`.
  mutable std::vector<int> lastMethodQuery;
};

}  // namespace sivrelrules_54_0
