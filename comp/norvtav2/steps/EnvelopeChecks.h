#pragma once

#include <cstdint>

#include "comp/norvtav2/DataProcessingInfo.h"
#include "comp/norvtav2/steps/ProcessingSteps.h"

// Checks of the whole request. They report through the log and their code, and add no findings.
namespace norv::tav2 {

/// Refuses more blocks than the option "allowMultipleData" allows.
class CheckMaxNumSammeldaten final : public IProcessingStep {
 public:
  explicit CheckMaxNumSammeldaten(const DataProcessingInfo& info) : maximum_(info.getAllowMultipleData()) {}
  ResultCode process(IRequest& request, const ProcessingContext&, IResultList&) override;

 private:
  std::uint32_t maximum_;
};

/// Refuses a ticket that occurs twice and, with several blocks, one that cannot be part of a file name.
class CheckNutzdatenTickets final : public IProcessingStep {
 public:
  ResultCode process(IRequest& request, const ProcessingContext&, IResultList&) override;
};

/// Makes sure that the print which is to follow can write its files. Leaves the file system as it found it.
class CheckPrintWriteAccess final : public IProcessingStep {
 public:
  ResultCode process(IRequest& request, const ProcessingContext& context, IResultList&) override;
};

}  // namespace norv::tav2
