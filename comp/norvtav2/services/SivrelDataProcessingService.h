#pragma once

#include <memory>
#include <utility>

#include "comp/norvtav2/DataProcessingInfo.h"
#include "comp/norvtav2/Logging.h"
#include "comp/norvtav2/services/BasePluginService.h"

namespace norv::tav2 {

/// The base of a declaration's data-processing service.
class SivrelDataProcessingService : public BasePluginService<iface::ISivrelDataProcessingService> {
 public:
  SivrelDataProcessingService(iface::OptionList options, std::unique_ptr<iface::IHostObject> host)
      : BasePluginService(std::move(host)), info_(std::move(options)) {
    logLine(LogLevel::progress, "SivrelDataProcessingService instanziiert");
  }

  const DataProcessingInfo& getProcessingInfo() const { return info_; }

 private:
  DataProcessingInfo info_;
};

}  // namespace norv::tav2
