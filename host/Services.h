#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/Namespaces.h"
#include "host/include/HostServices.h"

namespace norv::host {

/// What the host's services tell one service of the plug-in.
struct Settings {
  /// YYYYMMDD or YYYYMMDDhhmmss; empty for today. Only a test case may have one.
  std::string testDate;
  /// A print template or the path of one; empty for the plug-in's own.
  std::string printTemplate;
  bool debugLogging = false;
  /// May be empty. Called on the thread that works.
  std::function<void(iface::ProgressPhase phase, std::size_t done, std::size_t total)> onProgress;
};

/// Carries the settings to a service of the plug-in, and from there back to the host's factories.
class HostObject : public iface::IHostObject, public iface::ISettings {
 public:
  explicit HostObject(Settings settings = {}) : settings_(std::move(settings)) {}

  const Settings& getSettings() const { return settings_; }
  std::optional<std::string> getText(std::string_view key) const override;
  std::optional<bool> getBool(std::string_view key) const override;

 private:
  Settings settings_;
};

/// Offers settings, file system, progress, key check, manufacturer table and a log of errors on standard error, to the
/// whole process. The first Plugin calls it; after that, iface::setFactory replaces or withdraws any of them.
void installServices();

/// The lowest level that reaches standard error.
void setLogLevel(iface::LogLevel level);

/// The text with a blank for every control character, so that it stays one line and cannot steer a terminal.
std::string toOneLine(std::string text);

}  // namespace norv::host
