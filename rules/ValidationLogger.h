#pragma once

#include <chrono>
#include <string_view>

#include "rules/IDaten.h"
#include "rules/ILogger.h"

namespace sivrelrules_54_0 {

/// The caller's log as a run uses it. Asks for the chatty levels once, when it is made. A copy writes to the same log.
class ValidationLogger {
 public:
  /// Zero when no time was taken.
  using Timestamp = std::chrono::steady_clock::time_point;

  /// Borrows the log. Without one nothing is written.
  explicit ValidationLogger(ILogger* logger);

  ILogger* getLogger() const { return logger_; }

  void info(std::string_view text) const { logger_->info(text); }
  void trace(std::string_view text) const { logger_->trace(text); }
  void debug(std::string_view text) const { logger_->debug(text); }
  void error(std::string_view text) const { logger_->error(text); }
  void fatal(std::string_view text) const { logger_->fatal(text); }
  void warn(std::string_view text) const { logger_->warn(text); }

  bool isDebugEnabled() const { return debug_; }
  bool isTraceEnabled() const { return trace_; }
  bool isInfoEnabled() const { return info_; }
  bool isWarnEnabled() const { return logger_->isWarnEnabled(); }
  bool isErrorEnabled() const { return logger_->isErrorEnabled(); }
  bool isFatalEnabled() const { return logger_->isFatalEnabled(); }

  // These do nothing unless trace is enabled.
  void logRegelNichtAusgewertet(std::string_view regelId, std::string_view reason) const;
  void logRegelFeuert(std::string_view regelId, const IIdentifier* identifier, const IDaten* daten) const;
  void logRegelWirdGeprueft(std::string_view regelId) const;
  Timestamp startZeitmessung() const { return trace_ ? std::chrono::steady_clock::now() : Timestamp{}; }
  void logZeitmessung(std::string_view text, Timestamp start) const;
  void logRegelZeit(std::string_view regelName, Index index, Timestamp start) const;

 private:
  ILogger* logger_;
  bool debug_;
  bool trace_;
  bool info_;
};

}  // namespace sivrelrules_54_0
