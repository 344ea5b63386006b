#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/include/Api.h"
#include "host/include/HostServices.h"
#include "host/include/Request.h"
#include "host/include/ResultList.h"
#include "host/include/TaxNumberDefinitions.h"

// The services that a plug-in offers. The host owns each one that it gets, uses it on one thread at a time, and
// destroys it before it unloads the plug-in. Exceptions may pass through every operation.
namespace norv::plugin2::iface {

class IPdfRenderer;
class ITaxFunctions;

/// A plug-in's options as pairs of key and value.
using OptionList = std::vector<std::pair<std::string, std::string>>;

class NORV_API IPluginService {
 public:
  virtual ~IPluginService() = default;
  /// The object that the service's getter received. The service owns it.
  virtual IHostObject* getHost() const = 0;
};

/// Works on one envelope after another and keeps nothing between calls: first read, then the others in any order.
class NORV_API ISivrelDataProcessingService : public IPluginService {
 public:
  /// Turns the data object's envelope into its INutzdaten.
  virtual ResultCode read(IDataObject& data) = 0;
  virtual ResultCode readVariant(IDataObject& data) = 0;
  /// Checks, validates and enriches the blocks.
  virtual ResultCode process(IRequest& request, const ITaxNumberDefinitions& definitions, IResultList& results) = 0;
  /// Hands the blocks, as they are now, to the data object as XML.
  virtual ResultCode write(IDataObject& data) = 0;
  /// Has the renderer make one PDF of each block.
  virtual ResultCode print(IDataObject& data, const ITaxFunctions* taxFunctions, IPdfRenderer& renderer) = 0;
};

/// Tells what the plug-in allows: "allowPrinting" is "true".
class NORV_API IProcessingInfoService : public IPluginService {
 public:
  /// False, and `value` untouched, for an unknown key.
  virtual bool getProperty(std::string_view key, std::string& value) const = 0;
  /// A key that is there already keeps its value.
  virtual void setProperty(std::string_view key, std::string_view value) = 0;
};

class NORV_API ISelectListService : public IPluginService {
 public:
  /// Appends to `output` an XML document with the values of an open enumeration, or of all of them when `field` is
  /// empty.
  virtual ResultCode getSelectList(std::string_view field, std::string& output) const = 0;
};

class NORV_API ISchemaResolverService : public IPluginService {
 public:
  /// The name of the envelope's schema. False, and `name` untouched, when there is none.
  virtual bool getRootSchema(std::string& name) const = 0;
  virtual bool getName2(std::string& name) const = 0;
  /// Points `data` at the schema's zlib stream, which lives as long as the plug-in is loaded. For an unknown name:
  /// false, `uncompressedSize` is 0 and the other two are untouched.
  virtual bool resolveSchema(std::string_view name, const char*& data, std::uint32_t& uncompressedSize,
                             std::uint32_t& compressedSize) const = 0;
  virtual std::string getLabel() const = 0;
  virtual std::string getEmptyText() const = 0;
};

}  // namespace norv::plugin2::iface
