#include "comp/norvtav2/services/ProcessingInfoService.h"

namespace norv::tav2 {

bool ProcessingInfoService::getProperty(std::string_view key, std::string& value) const {
  const auto found = properties_.find(key);
  if (found == properties_.end()) return false;
  value = found->second;
  return true;
}

iface::IProcessingInfoService* applyPluginOptions(iface::IProcessingInfoService* service,
                                                  const iface::OptionList& options) {
  if (service) {
    for (const auto& [key, value] : options) service->setProperty(key, value);
  }
  return service;
}

}  // namespace norv::tav2
