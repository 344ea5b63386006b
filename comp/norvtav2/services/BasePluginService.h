#pragma once

#include <memory>
#include <utility>

#include "comp/norvtav2/Namespaces.h"
#include "host/include/PluginServices.h"

namespace norv::tav2 {

/// The base of every service: it owns the host object that the service's getter received.
template <class Interface>
class BasePluginService : public Interface {
 public:
  explicit BasePluginService(std::unique_ptr<iface::IHostObject> host) : host_(std::move(host)) {}

  iface::IHostObject* getHost() const final { return host_.get(); }

 private:
  std::unique_ptr<iface::IHostObject> host_;
};

}  // namespace norv::tav2
