#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/include/HostServices.h"
#include "util/Concat.h"

namespace norv::test {

namespace iface = plugin2::iface;

/// Replaces one of the host's services for as long as it lives; null withdraws the service.
template <class Service>
class ScopedFactory {
 public:
  explicit ScopedFactory(typename Service::Factory factory) { iface::setFactory<Service>(factory); }
  ScopedFactory(const ScopedFactory&) = delete;
  ScopedFactory& operator=(const ScopedFactory&) = delete;
  ~ScopedFactory() { iface::setFactory<Service>(previous_); }

 private:
  typename Service::Factory previous_ = iface::getFactory<Service>();
};

/// The host's logger for as long as it lives. Keeps each line from `lowest` up as "level: text".
class CapturedLog final : public iface::IHostLogger {
 public:
  explicit CapturedLog(iface::LogLevel lowest = iface::LogLevel::trace) : lowest_(lowest) { current_ = this; }

  bool isEnabled(iface::LogLevel level) const override { return level >= lowest_; }
  void write(iface::LogLevel level, std::string_view line) override {
    lines.push_back(util::concat(static_cast<int>(level), ": ", line));
  }

  std::vector<std::string> lines;

 private:
  static inline IHostLogger* current_ = nullptr;
  iface::LogLevel lowest_;
  ScopedFactory<IHostLogger> factory_{[] { return current_; }};
};

}  // namespace norv::test
