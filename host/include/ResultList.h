#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/include/Api.h"

namespace norv::plugin2::iface {

/// One finding. What does not apply to it is empty.
struct ResultEntry {
  std::string ticket;
  /// "/USt2A[1]/Allg[1]/E3002203[1]"
  std::string field;
  std::string lastIndex;
  std::string firstIndex;
  /// The field's line on the paper form.
  std::string formLine;
  /// Name and value of the index fields of the groups around the field, outermost first.
  std::vector<std::pair<std::string, std::string>> context;
  std::string rootIndex;
  std::string privateKennnummer;
  /// The rule's id, or "formalePruefung".
  std::string origin;
  /// A rule's error number, or a formal error's key.
  std::string key;
  std::string message;
};

/// What the checks of a declaration's header data report in place of a finding.
enum class ErrorNumber : std::int32_t {
  taxNumberOfOtherOffice = 10010,     ///< The tax number does not begin with the recipient's number.
  returnChannelInconsistent = 10150,  ///< "Bescheid" and "ArtRueckuebermittlung" contradict each other.
  noTaxOfficeAsRecipient = 10422,     ///< The block header names no recipient, or a state.
  authenticationFieldGiven = 10441,   ///< A field that only an authenticated transmission may fill is filled.
  authenticationFieldMissing = 10442  ///< That field is empty in an authenticated transmission.
};

/// Receives what processing finds and generates. Borrowed by the call; called on its thread.
class NORV_API IResultList {
 public:
  virtual ~IResultList() = default;

  virtual void addError(ResultEntry entry) = 0;
  virtual void addHint(ResultEntry entry) = 0;
  virtual void addErrorNumber(std::string_view ticket, ErrorNumber number) = 0;
  /// Whether an error or an error number has been added.
  virtual bool hasErrors() const = 0;

  virtual void setTeleNummer(std::string_view ticket, std::string_view teleNummer) = 0;
  /// The order key; empty when none was made.
  virtual void setOrdnungsbegriff(std::string_view ticket, std::string_view ordnungsbegriff) = 0;
};

}  // namespace norv::plugin2::iface
