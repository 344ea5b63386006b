#pragma once

#include <string>
#include <string_view>

#include <boost/any.hpp>

#include "comp/norvtav2/Namespaces.h"
#include "host/include/PluginRegistration.h"
#include "rules/IERValidator.h"

namespace norv::tav2 {

/// What every registration says about the rule set and its runtime.
iface::PluginProperties buildPluginProperties(const rules::IERValidator& validator);

/// Adds the value if it is a text that is not empty, and the key is new.
void addPluginProperty(const boost::any& value, std::string_view key, iface::PluginProperties& properties);

/// "2024_k71.xml*7.0"
std::string makeDruckvorlageInformation(std::string_view fileName, std::string_view label);

}  // namespace norv::tav2
