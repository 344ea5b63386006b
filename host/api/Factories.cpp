#include <array>
#include <atomic>

#include "host/include/HostServices.h"

namespace norv::plugin2::iface {
namespace {

constexpr auto kHighestId = static_cast<std::size_t>(FactoryId::logger);

constinit std::array<std::atomic<FactoryFunc>, kHighestId + 1> factories{};

}  // namespace

FactoryFunc getFactoryFuncById(FactoryId id) {
  const auto slot = static_cast<std::size_t>(id);
  return slot < factories.size() ? factories[slot].load() : nullptr;
}

void setFactoryFuncById(FactoryId id, FactoryFunc factory) { factories.at(static_cast<std::size_t>(id)) = factory; }

}  // namespace norv::plugin2::iface
