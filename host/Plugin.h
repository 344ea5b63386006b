#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/Services.h"
#include "host/include/PluginRegistration.h"
#include "host/include/PluginServices.h"

namespace norv::host {

struct Versions {
  std::string product;
  std::string file;
  std::string library;
};

struct Registration {
  iface::ServiceKind kind;
  std::string getterName;
  std::string typeName;
  iface::PluginProperties properties;
};

/// A loaded and initialised plug-in. Any number of threads may share one, or each load its own. It must outlive the
/// services, sessions and filings that it worked on.
class Plugin final : private iface::IPluginRegistration {
 public:
  /// The K71 plug-in in the folder of the host's own shared library.
  static std::string defaultPath();

  /// The first plug-in of a process also starts Xerces and installs the host's services. Throws NorvException.
  explicit Plugin(const std::string& path = defaultPath());

  const Versions& getVersions() const { return versions_; }
  /// In the order in which the plug-in made them.
  const std::vector<Registration>& getRegistrations() const { return registrations_; }
  std::vector<int> getTypes() const;

  // A new service each time. They throw NorvException when the plug-in does not offer it.
  using Host = std::unique_ptr<HostObject>;
  std::unique_ptr<iface::ISivrelDataProcessingService> createDataProcessing(Host host) const;
  std::unique_ptr<iface::IProcessingInfoService> createProcessingInfo() const;
  std::unique_ptr<iface::ISchemaResolverService> createSchemaResolver() const;
  std::unique_ptr<iface::ISelectListService> createSelectList() const;

  /// The schema's text, or nothing for an unknown name. Throws NorvException when it cannot be decompressed.
  std::optional<std::string> getSchema(std::string_view name) const;

 private:
  struct Unload {
    void operator()(void* library) const;
  };

  void setVersions(std::string_view product, std::string_view file, std::string_view library) override;
  void registerService(iface::ServiceKind kind, std::string_view getterName, std::string_view typeName,
                       const iface::PluginProperties& properties) override;

  template <class Function>
  Function find(const char* name) const;
  template <class Service>
  std::unique_ptr<Service> create(iface::ServiceKind kind, Host host = std::make_unique<HostObject>()) const;

  std::unique_ptr<void, Unload> library_;
  Versions versions_;
  std::vector<Registration> registrations_;
};

}  // namespace norv::host
