#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/include/Api.h"
#include "host/include/HostServices.h"

// How the host finds its way into a plug-in: it calls the initialisation, which names the getter of each service.
namespace norv::plugin2::iface {

enum class ServiceKind { selectList = 1, dataProcessing = 2, processingInfo = 4, schemaResolver = 7 };

/// What a plug-in says about itself: "Datenart" is "K71".
using PluginProperties = std::map<std::string, std::string>;

/// The arguments live only as long as each call.
class NORV_API IPluginRegistration {
 public:
  virtual ~IPluginRegistration() = default;
  virtual void setVersions(std::string_view product, std::string_view file, std::string_view library) = 0;
  /// `getterName` is the name under which the plug-in exports a ServiceGetter for that kind of service.
  virtual void registerService(ServiceKind kind, std::string_view getterName, std::string_view typeName,
                               const PluginProperties& properties) = 0;
};

inline constexpr const char* kInitializeFunctionName = "norv_plugin2_initialize";
using InitializeFunction = bool (*)(IPluginRegistration*);

/// Appends the numbers of the declaration types that the plug-in serves.
inline constexpr const char* kGetTypesFunctionName = "norv_plugin_get_types";
using GetTypesFunction = void (*)(std::vector<int>*);

/// Makes a new service, which the caller owns and which takes over the host object.
template <class Service>
using ServiceGetter = Service* (*)(IHostObject*);

}  // namespace norv::plugin2::iface
