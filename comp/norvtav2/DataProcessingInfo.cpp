/*
 * Finds options by a linear search through key and value pairs, and converts them with a default
 * for those that are absent.
 */
#include "comp/norvtav2/DataProcessingInfo.h"

#include <optional>

#include "util/Conversions.h"

namespace norv::tav2 {
namespace {

// The result points into `options` and is good only while that list is unchanged. Null when the
// key is absent.
const std::string* findOption(const iface::OptionList& options, std::string_view wanted) {
  for (const auto& [key, value] : options) {
    if (key == wanted) return &value;
  }
  return nullptr;
}

}  // namespace

iface::OptionList makeOptionTable(iface::OptionList options) {
  constexpr std::string_view kIsBetaVersion = "isBetaVersion";
  // All entries with this key go, so that the forced value is the only one.
  std::erase_if(options, [&](const auto& option) { return option.first == kIsBetaVersion; });
  options.emplace(options.begin(), kIsBetaVersion, util::toString(false));
  return options;
}

std::uint32_t getAllowMultipleData(const iface::OptionList& options) {
  const std::string* value = findOption(options, "allowMultipleData");
  return value ? util::toUnsignedInt(*value) : 1;
}

char DataProcessingInfo::getValidReceiver() const {
  const std::string* value = findOption(options_, "validReceiver");
  // An empty value counts as absent; of a longer one only the first character is used.
  return value && !value->empty() ? value->front() : 'F';
}

std::uint32_t DataProcessingInfo::getIntOption(std::string_view key, bool& found) const {
  const std::string* value = findOption(options_, key);
  const std::optional<std::uint32_t> number = value ? util::tryToUnsignedInt(*value) : std::nullopt;
  found = number.has_value();
  return number.value_or(0);
}

}  // namespace norv::tav2
