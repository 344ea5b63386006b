#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "comp/norvtav2/services/BasePluginService.h"

namespace norv::tav2 {

class ProcessingInfoService final : public BasePluginService<iface::IProcessingInfoService> {
 public:
  using BasePluginService::BasePluginService;

  bool getProperty(std::string_view key, std::string& value) const override;
  void setProperty(std::string_view key, std::string_view value) override { properties_.emplace(key, value); }

 private:
  std::map<std::string, std::string, std::less<>> properties_;
};

/// Sets every option as a property, in order, and returns the service, which may be null.
iface::IProcessingInfoService* applyPluginOptions(iface::IProcessingInfoService* service,
                                                  const iface::OptionList& options);

}  // namespace norv::tav2
