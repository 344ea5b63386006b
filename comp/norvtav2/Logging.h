#pragma once

#include <string>
#include <string_view>

#include "comp/norvtav2/Namespaces.h"
#include "host/include/HostServices.h"
#include "rules/ILogger.h"
#include "util/Concat.h"
#include "util/ResultCode.h"

namespace norv::tav2 {

using iface::LogLevel;

/// Null when the host offers none; every line is then dropped.
inline iface::IHostLogger* getLogger() { return iface::requestService<iface::IHostLogger>(); }

/// The host's logger if it wants lines of this level, else null.
inline iface::IHostLogger* loggerFor(LogLevel level) {
  iface::IHostLogger* logger = getLogger();
  return logger && logger->isEnabled(level) ? logger : nullptr;
}

/// Writes the parts (see util::concat) as one line, which is composed only if the host wants it.
template <class... Parts>
void logLine(LogLevel level, const Parts&... parts) {
  if (iface::IHostLogger* logger = loggerFor(level)) logger->write(level, util::concat(parts...));
}

/// Ends an operation with an error line: `return fail(NORV_IO_FEHLER, "Kein ", what);`
template <class... Parts>
[[nodiscard]] ResultCode fail(ResultCode code, const Parts&... parts) {
  logLine(LogLevel::error, parts...);
  return code;
}

/// Brackets a scope with an entry and an exit line, however the scope is left.
class FunctionTrace {
 public:
  FunctionTrace(LogLevel level, std::string_view name);
  ~FunctionTrace();
  FunctionTrace(const FunctionTrace&) = delete;
  FunctionTrace& operator=(const FunctionTrace&) = delete;

 private:
  iface::IHostLogger* logger_;
  LogLevel level_;
  std::string exitLine_;
};

/// Carries the lines of the rules runtime to the host. Lives no longer than the host object.
class TavLoggerAdapter final : public rules::ILogger {
 public:
  explicit TavLoggerAdapter(iface::IHostObject* host) : settings_(iface::requestService<iface::ISettings>(host)) {}

  void debug(std::string_view text) override { write(LogLevel::progress, text); }
  void info(std::string_view text) override { write(LogLevel::progress, text); }
  void trace(std::string_view text) override { write(LogLevel::trace, text); }
  void warn(std::string_view text) override { write(LogLevel::warning, text); }
  void error(std::string_view text) override { write(LogLevel::error, text); }
  void fatal(std::string_view text) override { write(LogLevel::error, text); }

  bool isDebugEnabled() const override;
  bool isInfoEnabled() const override { return true; }
  bool isTraceEnabled() const override { return isDebugEnabled(); }
  bool isWarnEnabled() const override { return true; }
  bool isErrorEnabled() const override { return true; }
  bool isFatalEnabled() const override { return true; }

 private:
  static void write(LogLevel level, std::string_view text);

  const iface::ISettings* settings_;
};

}  // namespace norv::tav2
