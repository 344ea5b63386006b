#include "host/Plugin.h"

#include <algorithm>

#include <dlfcn.h>
#include <xercesc/util/PlatformUtils.hpp>
#include <zlib.h>

#include "util/Concat.h"
#include "util/NorvException.h"

namespace norv::host {
namespace {

using exception::NorvException;
using iface::ServiceKind;

/// What a plug-in takes for granted in its host's process.
struct Environment {
  Environment() {
    xercesc::XMLPlatformUtils::Initialize();
    installServices();
  }
  ~Environment() { xercesc::XMLPlatformUtils::Terminate(); }
};

template <class... Parts>
NorvException pluginError(const Parts&... parts) {
  return {NORV_GLOBAL_PLUGININITIALISIERUNG, util::concat(parts...)};
}

}  // namespace

std::string Plugin::defaultPath() {
  Dl_info own{};
  const bool found = ::dladdr(reinterpret_cast<void*>(&iface::getFactoryFuncById), &own) != 0;
  const std::string_view ownPath = found ? own.dli_fname : "";
  return util::concat(ownPath.substr(0, ownPath.rfind('/') + 1), NORV_PLUGIN_FILE_NAME);
}

template <class Function>
Function Plugin::find(const char* name) const {
  void* const symbol = ::dlsym(library_.get(), name);
  if (!symbol) throw pluginError("The plug-in does not export ", name);
  return reinterpret_cast<Function>(symbol);
}

template <class Service>
std::unique_ptr<Service> Plugin::create(ServiceKind kind, Host host) const {
  const auto registration = std::ranges::find(registrations_, kind, &Registration::kind);
  if (registration == registrations_.end()) {
    throw pluginError("The plug-in has registered no service of kind ", static_cast<int>(kind));
  }
  const auto getter = find<iface::ServiceGetter<Service>>(registration->getterName.c_str());
  std::unique_ptr<Service> service(getter(host.release()));
  if (!service) throw pluginError(registration->getterName, " gives no service");
  return service;
}

Plugin::Plugin(const std::string& path) {
  static const Environment environment;
  library_.reset(::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL));
  if (!library_) throw pluginError("The plug-in cannot be loaded: ", ::dlerror());
  if (!find<iface::InitializeFunction>(iface::kInitializeFunctionName)(this)) {
    throw pluginError("The plug-in ", path, " refuses to start");
  }
}

void Plugin::Unload::operator()(void* library) const { ::dlclose(library); }

void Plugin::setVersions(std::string_view product, std::string_view file, std::string_view library) {
  versions_ = {std::string(product), std::string(file), std::string(library)};
}

void Plugin::registerService(ServiceKind kind, std::string_view getterName, std::string_view typeName,
                             const iface::PluginProperties& properties) {
  registrations_.push_back({kind, std::string(getterName), std::string(typeName), properties});
}

std::vector<int> Plugin::getTypes() const {
  std::vector<int> types;
  find<iface::GetTypesFunction>(iface::kGetTypesFunctionName)(&types);
  return types;
}

std::unique_ptr<iface::ISivrelDataProcessingService> Plugin::createDataProcessing(Host host) const {
  return create<iface::ISivrelDataProcessingService>(ServiceKind::dataProcessing, std::move(host));
}

std::unique_ptr<iface::IProcessingInfoService> Plugin::createProcessingInfo() const {
  return create<iface::IProcessingInfoService>(ServiceKind::processingInfo);
}

std::unique_ptr<iface::ISchemaResolverService> Plugin::createSchemaResolver() const {
  return create<iface::ISchemaResolverService>(ServiceKind::schemaResolver);
}

std::unique_ptr<iface::ISelectListService> Plugin::createSelectList() const {
  return create<iface::ISelectListService>(ServiceKind::selectList);
}

std::optional<std::string> Plugin::getSchema(std::string_view name) const {
  const char* data = nullptr;
  std::uint32_t size = 0;
  std::uint32_t compressedSize = 0;
  if (!createSchemaResolver()->resolveSchema(name, data, size, compressedSize)) return std::nullopt;

  std::string text(size, '\0');
  uLongf length = size;
  const int status = ::uncompress(reinterpret_cast<Bytef*>(text.data()), &length, reinterpret_cast<const Bytef*>(data),
                                  compressedSize);
  if (status != Z_OK || length != size) {
    throw NorvException(NORV_GLOBAL_INTERNER_FEHLER, util::concat("The schema ", name, " cannot be decompressed"));
  }
  return text;
}

}  // namespace norv::host
