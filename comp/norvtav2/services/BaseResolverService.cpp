#include "comp/norvtav2/services/BaseResolverService.h"

namespace norv::tav2 {
namespace {

bool assignIfSet(const char* text, std::string& target) {
  if (text) target = text;
  return text != nullptr;
}

}  // namespace

void BaseResolverService::addEmbeddedSchemas(std::span<const EmbeddedSchema> schemas) {
  for (const EmbeddedSchema& schema : schemas) schemas_.emplace(schema.name, schema.document);
}

bool BaseResolverService::getRootSchema(std::string& name) const { return assignIfSet(rootSchema_, name); }

bool BaseResolverService::getName2(std::string& name) const { return assignIfSet(name2_, name); }

bool BaseResolverService::resolveSchema(std::string_view name, const char*& data, std::uint32_t& uncompressedSize,
                                        std::uint32_t& compressedSize) const {
  const auto handOut = [&](const EmbeddedDocument& document) {
    data = document.zlibStream.data();
    uncompressedSize = document.uncompressedSize;
    compressedSize = static_cast<std::uint32_t>(document.zlibStream.size());
    return true;
  };
  uncompressedSize = 0;
  for (const SchemaProvider& provider : providers_) {
    if (provider.name == name) return handOut(provider.provide());
  }
  const auto found = schemas_.find(name);
  return found != schemas_.end() && handOut(found->second);
}

}  // namespace norv::tav2
