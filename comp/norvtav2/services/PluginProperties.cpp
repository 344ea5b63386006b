#include "comp/norvtav2/services/PluginProperties.h"

#include "rules/metadata/MetaKeys.h"
#include "util/Concat.h"

namespace norv::tav2 {

iface::PluginProperties buildPluginProperties(const rules::IERValidator& validator) {
  namespace keys = rules::keys;
  iface::PluginProperties properties;
  addPluginProperty(validator.getWert(keys::kVersion), "Label-Information", properties);
  addPluginProperty(validator.getWert(keys::kBranchUrsprung), "Branch-Information", properties);
  addPluginProperty(validator.getWert(keys::kDatenart), "Datenart", properties);

  const boost::any vzBasiert = validator.getWert(keys::kVZbasiert);
  if (const bool* byYear = boost::any_cast<bool>(&vzBasiert)) {
    if (*byYear) {
      addPluginProperty(validator.getWert(keys::kVZ), "Veranlagungszeitraum", properties);
    } else {
      addPluginProperty(validator.getWert(keys::kAppVersion), "Version", properties);
    }
  }
  properties.emplace("TAV Runtime-Version", "54_0");
  return properties;
}

void addPluginProperty(const boost::any& value, std::string_view key, iface::PluginProperties& properties) {
  const auto* text = boost::any_cast<std::string>(&value);
  if (text && !text->empty()) properties.emplace(key, *text);
}

std::string makeDruckvorlageInformation(std::string_view fileName, std::string_view label) {
  return util::concat(fileName, '*', label);
}

}  // namespace norv::tav2
