#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/include/Api.h"

namespace norv::plugin2::iface {

/// How one state writes its tax numbers: prefix, tax office, separator 1, district, separator 2, distinguishing
/// number, separator 3, check digit.
struct TaxNumberFormat {
  std::int32_t length1 = 0;  ///< Digits of the district.
  std::int32_t length2 = 0;  ///< Digits taken from the end of the tax office's number.
  std::int32_t length3 = 0;  ///< Not used.
  std::int32_t length4 = 0;  ///< Digits of the distinguishing number.
  std::string prefix;
  std::string separator1;
  std::string separator2;
  std::string separator3;
};

struct CheckDigitMethod {
  /// "11er-Verfahren", "2er-Verfahren", "modifiziertes 11er-Verfahren" or "11er-Verfahren-NRW".
  std::string name;
  /// Exactly twelve.
  std::vector<std::int32_t> factors;
  /// Only for "2er-Verfahren".
  std::vector<std::int32_t> secondList;
};

/// The host's data on states and tax offices. `state` is the number that the first two digits of a 13-digit tax
/// number form, `taxOffice` that of the first four. Borrowed by the call; called on its thread.
class NORV_API ITaxNumberDefinitions {
 public:
  virtual ~ITaxNumberDefinitions() = default;

  virtual bool isTaxOffice(std::int32_t taxOffice) const = 0;
  /// Whether unit-value file numbers may name the tax office.
  virtual bool isUnitValueTaxOffice(std::int32_t taxOffice) const = 0;

  /// "BY" for 91.
  virtual std::string getStateCode(std::int32_t state) const = 0;
  virtual bool isStateCode(std::string_view code) const = 0;

  virtual TaxNumberFormat getFormat(std::int32_t state) const = 0;
  virtual CheckDigitMethod getCheckDigitMethod(std::int32_t state, std::int32_t taxOffice,
                                               std::int32_t district) const = 0;
  /// Pairs of a regular expression that no valid tax number matches and a remark on it.
  virtual std::vector<std::pair<std::string, std::string>> getNegativePatterns(std::int32_t state) const = 0;

  /// Words that a generated "TeleNummer" must not contain.
  virtual const std::set<std::string>& getExcludedWords() const = 0;
};

}  // namespace norv::plugin2::iface
