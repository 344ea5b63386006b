/*
 * Declares the service that ties one validator and one print template to the shared service base.
 * The validator is only referenced, the template descriptor is kept by value, and options and host
 * move into the base, which serves them back through getProcessingInfo() and getHost().
 */
#pragma once

#include <memory>
#include <utility>

#include "comp/norvtav2/EmbeddedDocument.h"
#include "comp/norvtav2/services/SivrelDataProcessingService.h"
#include "rules/IERValidator.h"

namespace norv::ustk71 {

/// Reads, processes, writes and prints the declaration. The validator must outlive it.
class UStK71DataProcessingService final : public tav2::SivrelDataProcessingService {
 public:
  UStK71DataProcessingService(const rules::IERValidator& validator, tav2::EmbeddedDocument printTemplate,
                              iface::OptionList options, std::unique_ptr<iface::IHostObject> host)
      : SivrelDataProcessingService(std::move(options), std::move(host)),
        validator_(validator),
        printTemplate_(printTemplate) {}

  ResultCode read(iface::IDataObject& data) override;
  // There is no separate variant format here: the outcome and the failure codes are those of
  // read().
  ResultCode readVariant(iface::IDataObject& data) override { return read(data); }
  ResultCode process(iface::IRequest& request, const iface::ITaxNumberDefinitions& definitions,
                     iface::IResultList& results) override;
  ResultCode write(iface::IDataObject& data) override;
  ResultCode print(iface::IDataObject& data, const iface::ITaxFunctions* taxFunctions,
                   iface::IPdfRenderer& renderer) override;

 private:
  // Not owned; read, process, write and print all use it, so it must stay valid until the last
  // call.
  const rules::IERValidator& validator_;
  tav2::EmbeddedDocument printTemplate_;
};

}  // namespace norv::ustk71
