#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "comp/norvtav2/steps/Applikationsbedingungen.h"
#include "comp/norvtav2/steps/ProcessingSteps.h"
#include "rules/IERValidator.h"

namespace norv::tav2 {

/// Has the rule set check a block, and reports containers that were left empty. The findings go to the result list;
/// the code tells whether there were errors, only hints, or none.
class TavValidator final : public INutzdatenProcessingStep {
 public:
  /// The validator must outlive the step. For `exemptManufacturers` see CheckFreigabedatumPruefen.
  explicit TavValidator(const rules::IERValidator& validator, std::vector<std::int32_t> exemptManufacturers = {});

  ResultCode process(const ProcessingOptions& options, TAVDaten& block, const ProcessingContext& context,
                     IResultList& results) override;

 private:
  const rules::IERValidator& validator_;
  bool checksEmptyContexts_;
  std::map<std::string_view, std::unique_ptr<TavApplikationsbedingung>> conditions_;
};

}  // namespace norv::tav2
