#include "host/Services.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>

#include <openssl/err.h>
#include <openssl/x509.h>

#include "host/Files.h"
#include "util/Concat.h"
#include "util/ResultCode.h"

namespace norv::host {
namespace {

using iface::IHostObject;
using iface::LogLevel;

class ProgressReporter final : public iface::IProgressReporter {
 public:
  explicit ProgressReporter(const Settings& settings) : settings_(settings) {}

  void report(iface::ProgressPhase phase, std::size_t done, std::size_t total) override {
    settings_.onProgress(phase, done, total);
  }

 private:
  const Settings& settings_;
};

/// Accepts one public key in DER (a SubjectPublicKeyInfo) with nothing after it.
class PublicKeyCheck final : public iface::IPublicKeyCheck {
 public:
  ResultCode check(std::string_view keyBytes) override {
    const auto* const begin = reinterpret_cast<const unsigned char*>(keyBytes.data());
    const unsigned char* end = begin;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        d2i_PUBKEY(nullptr, &end, static_cast<long>(keyBytes.size())), &EVP_PKEY_free);
    ERR_clear_error();
    return key && end == begin + keyBytes.size() ? NORV_OK : NORV_GLOBAL_OEFFENTLICHER_SCHLUESSEL_UNGUELTIG;
  }
};

class ManufacturerTable final : public iface::IHersteller {
 public:
  void load(std::string_view herstellerId) override { hasKey_ = std::ranges::count(kWithKey, herstellerId) != 0; }
  bool hasProperty(iface::HerstellerProperty property) const override {
    return property == iface::HerstellerProperty::hasReturnChannelKey && hasKey_;
  }

 private:
  /// The invented manufacturers that have deposited a return-channel key.
  static constexpr std::string_view kWithKey[] = {"10001", "10002"};

  bool hasKey_ = false;
};

constinit std::atomic<LogLevel> lowestLogLevel = LogLevel::error;

class StandardErrorLog final : public iface::IHostLogger {
 public:
  bool isEnabled(LogLevel level) const override { return level >= lowestLogLevel; }

  void write(LogLevel level, std::string_view line) override {
    static constexpr std::string_view kLabels[] = {"trace", "progress", "note", "warning", "error"};
    const auto label = kLabels[static_cast<int>(std::clamp(level, LogLevel::trace, LogLevel::error))];
    // In one call, so that the lines of several threads do not mix.
    std::fputs((toOneLine(util::concat(label, ": ", line)) + '\n').c_str(), stderr);
  }
};

template <class Interface, class Service>
void offer() {
  iface::setFactory<Interface>([](IHostObject*) -> std::unique_ptr<Interface> { return std::make_unique<Service>(); });
}

}  // namespace

std::optional<std::string> HostObject::getText(std::string_view key) const {
  if (key == iface::kSettingTestDate) return settings_.testDate;
  if (key == iface::kSettingPrintTemplate) return settings_.printTemplate;
  return std::nullopt;
}

std::optional<bool> HostObject::getBool(std::string_view key) const {
  if (key == iface::kSettingDebugLogging) return settings_.debugLogging;
  return std::nullopt;
}

void installServices() {
  iface::setFactory<iface::ISettings>(
      [](IHostObject* host) -> const iface::ISettings* { return dynamic_cast<HostObject*>(host); });
  iface::setFactory<iface::IProgressReporter>([](IHostObject* host) -> std::unique_ptr<iface::IProgressReporter> {
    const auto* own = dynamic_cast<HostObject*>(host);
    return own && own->getSettings().onProgress ? std::make_unique<ProgressReporter>(own->getSettings()) : nullptr;
  });
  iface::setFactory<iface::IHostLogger>([]() -> iface::IHostLogger* {
    static StandardErrorLog log;
    return &log;
  });
  offer<iface::IFileSystemObject, FileSystemObject>();
  offer<iface::IPublicKeyCheck, PublicKeyCheck>();
  offer<iface::IHersteller, ManufacturerTable>();
}

void setLogLevel(LogLevel level) { lowestLogLevel = level; }

std::string toOneLine(std::string text) {
  std::ranges::replace_if(
      text, [](unsigned char byte) { return byte < ' ' || byte == '\x7f'; }, ' ');
  return text;
}

}  // namespace norv::host
