#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "comp/norvtav2/EmbeddedDocument.h"
#include "comp/norvtav2/services/BasePluginService.h"

namespace norv::tav2 {

struct EmbeddedSchema {
  std::string_view name;
  EmbeddedDocument document;
};

/// A schema whose bytes are only looked for when it is asked for.
struct SchemaProvider {
  std::string_view name;
  EmbeddedDocument (*provide)();
};

/// Hands out schemas as they are embedded, compressed. Copies nothing: all names, texts and tables that it is given
/// must outlive it. Once filled, it may be used on several threads at once.
class BaseResolverService final : public BasePluginService<iface::ISchemaResolverService> {
 public:
  /// Each of the three texts may be null. The providers come before the embedded schemas.
  BaseResolverService(std::unique_ptr<iface::IHostObject> host, const char* rootSchema, const char* name2,
                      const char* label, std::span<const SchemaProvider> providers = {})
      : BasePluginService(std::move(host)),
        providers_(providers),
        rootSchema_(rootSchema),
        name2_(name2),
        label_(label) {}

  /// A name that is there already keeps its schema.
  void addEmbeddedSchemas(std::span<const EmbeddedSchema> schemas);

  bool getRootSchema(std::string& name) const override;
  bool getName2(std::string& name) const override;
  bool resolveSchema(std::string_view name, const char*& data, std::uint32_t& uncompressedSize,
                     std::uint32_t& compressedSize) const override;
  std::string getLabel() const override { return label_ ? label_ : "NN"; }
  std::string getEmptyText() const override { return {}; }

 private:
  std::span<const SchemaProvider> providers_;
  std::map<std::string_view, EmbeddedDocument> schemas_;
  const char* rootSchema_;
  const char* name2_;
  const char* label_;
};

inline std::unique_ptr<BaseResolverService> createResolverService(std::unique_ptr<iface::IHostObject> host,
                                                                  const char* rootSchema, const char* name2,
                                                                  const char* label) {
  return std::make_unique<BaseResolverService>(std::move(host), rootSchema, name2, label);
}

}  // namespace norv::tav2
