#pragma once

#include <string_view>

#include "comp/norvtav2/steps/ProcessingSteps.h"
#include "rules/metadata/IMetaEntity.h"

// Checks that a block holds nothing which a sender must not supply. They report through the log and their code.
namespace norv::tav2 {

/// Begins the additional information that AnreichernMappingInfos adds to a block header.
inline constexpr std::string_view kMappingInfoMark = "#!";

/// Refuses additional information that begins with kMappingInfoMark.
class CheckNdhZusatzInfo final : public INutzdatenProcessingStep {
 public:
  ResultCode process(const ProcessingOptions&, TAVDaten& block, const ProcessingContext&, IResultList&) override;
};

/// Refuses any data-return id or value.
class CheckKivoDaten final : public INutzdatenProcessingStep {
 public:
  ResultCode process(const ProcessingOptions&, TAVDaten& block, const ProcessingContext&, IResultList&) override;
};

/// Refuses the fields that only processing may insert, and logs every one of them.
class CheckEingefuegtKennzeichen final : public INutzdatenProcessingStep {
 public:
  explicit CheckEingefuegtKennzeichen(const rules::IMetaDatenartVZApp& meta) : meta_(meta) {}
  ResultCode process(const ProcessingOptions&, TAVDaten& block, const ProcessingContext&, IResultList&) override;

 private:
  const rules::IMetaDatenartVZApp& meta_;
};

}  // namespace norv::tav2
