#pragma once

#include <string_view>
#include <utility>

#include "comp/norvtav2/DataProcessingInfo.h"
#include "comp/norvtav2/steps/ProcessingSteps.h"

// Checks of a block's recipient and of the declaration's header data. What the taxpayer can mend becomes an error
// number on the result list and lets processing go on; the rest is a hard error.
namespace norv::tav2 {

/// Checks that the block header names a recipient of the kind that the option "validReceiver" asks for.
class CheckEmpfaenger final : public INutzdatenProcessingStep {
 public:
  explicit CheckEmpfaenger(const DataProcessingInfo& info) : expectedKind_(info.getValidReceiver()) {}
  ResultCode process(const ProcessingOptions&, TAVDaten& block, const ProcessingContext& context,
                     IResultList&) override;
  ResultCode check(std::string_view recipient, std::string_view kind,
                   const iface::ITaxNumberDefinitions& definitions) const;

 private:
  char expectedKind_;
};

/// A declaration goes to a tax office, and to the one that its tax number begins with. Then as CheckEmpfaenger.
class CheckErklEmpfaenger final : public IErklProcessingStep {
 public:
  explicit CheckErklEmpfaenger(const DataProcessingInfo& info) : checkEmpfaenger_(info) {}
  ResultCode process(const ProcessingOptions&, TAVErklDaten& block, const ProcessingContext& context,
                     IResultList& results) override;

 private:
  CheckEmpfaenger checkEmpfaenger_;
};

/// The return channel is "INTERNET" if the tax notice is to be fetched, and not given otherwise.
class CheckRueckuebermittlungE final : public IErklProcessingStep {
 public:
  ResultCode process(const ProcessingOptions& options, TAVErklDaten& block, const ProcessingContext&,
                     IResultList& results) override;
};

/// The return channel's key is a public key in Base64, or the id of a manufacturer who has deposited one.
class CheckSchluesselRueckuebermittlungE final : public IErklProcessingStep {
 public:
  ResultCode process(const ProcessingOptions& options, TAVErklDaten& block, const ProcessingContext& context,
                     IResultList&) override;
};

/// The field is filled if, and only if, the transmission is authenticated.
class CheckAuthentification final : public INutzdatenProcessingStep {
 public:
  explicit CheckAuthentification(TAVIdentifier field) : field_(std::move(field)) {}
  ResultCode process(const ProcessingOptions& options, TAVDaten& block, const ProcessingContext&,
                     IResultList& results) override;

 private:
  TAVIdentifier field_;
};

}  // namespace norv::tav2
