#pragma once

#include "host/Namespaces.h"
#include "host/include/TaxNumberDefinitions.h"
#include "host/include/print/PrintRequest.h"

namespace norv::host {

/// One table of the states, in which every tax office under a known key exists. Not authoritative: some districts of
/// Berlin, for one, use other factors. An unknown state gets empty answers. Serves any number of threads.
class TaxNumbers final : public iface::ITaxNumberDefinitions, public iface::ITaxFunctions {
 public:
  bool isTaxOffice(std::int32_t taxOffice) const override;
  bool isUnitValueTaxOffice(std::int32_t taxOffice) const override { return isTaxOffice(taxOffice); }
  std::string getStateCode(std::int32_t state) const override;
  bool isStateCode(std::string_view code) const override;
  iface::TaxNumberFormat getFormat(std::int32_t state) const override;
  iface::CheckDigitMethod getCheckDigitMethod(std::int32_t state, std::int32_t taxOffice,
                                              std::int32_t district) const override;
  std::vector<std::pair<std::string, std::string>> getNegativePatterns(std::int32_t) const override { return {}; }
  const std::set<std::string>& getExcludedWords() const override { return excludedWords_; }

  /// Does not look at the check digit.
  iface::ResultCode formatSteuernummer(std::string_view steuernummer, std::string& display) const override;
  /// Always fails: the table holds no forms of unit-value file numbers.
  iface::ResultCode convertToBescheidEWAz(std::string_view aktenzeichen, std::string& display) const override;
  /// The table holds no names or addresses, so an office goes by its number and its state: "9181", "(Bayern)".
  iface::ResultCode getFinanzamtsdaten(std::string_view bundesfinanzamtsnummer,
                                       iface::Finanzamtsdaten& daten) const override;

 private:
  std::set<std::string> excludedWords_;
};

}  // namespace norv::host
