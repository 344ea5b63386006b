#pragma once

#include <string_view>

#include "comp/norvtav2/DataProcessingInfo.h"
#include "comp/norvtav2/steps/ProcessingSteps.h"
#include "rules/IERValidator.h"

namespace norv::ustk71 {

/// All that processing does to an envelope of this declaration, in order. The validator must outlive it.
class UStK71ProcessingSteps final : public tav2::IProcessingStep {
 public:
  /// Throws when the validator's metadata lack the year, or a field that a step needs.
  UStK71ProcessingSteps(const rules::IERValidator& validator, const tav2::DataProcessingInfo& info);

  ResultCode process(iface::IRequest& request, const tav2::ProcessingContext& context,
                     iface::IResultList& results) override {
    return steps_.process(request, context, results);
  }
  int countSteps(std::string_view typeName) const override { return steps_.countSteps(typeName); }

 private:
  tav2::ProcessingSteps steps_{"USt-K71-Verarbeitung"};
};

}  // namespace norv::ustk71
