/*
 * Implements ILogger so that messages are dropped and the levels report themselves as off, which
 * spares callers that ask first the building of their text.
 */
#pragma once

#include "rules/ILogger.h"

namespace sivrelrules_54_0 {

/// A log that takes nothing.
class LoggerImpl : public ILogger {
 public:
  void debug(std::string_view) override {}
  void info(std::string_view) override {}
  void trace(std::string_view) override {}
  void warn(std::string_view) override {}
  void error(std::string_view) override {}
  void fatal(std::string_view) override {}

  // Keep these at false as long as the methods above ignore their text; otherwise callers would
  // format messages for nothing.
  bool isDebugEnabled() const override { return false; }
  bool isInfoEnabled() const override { return false; }
  bool isTraceEnabled() const override { return false; }
  bool isWarnEnabled() const override { return false; }
  bool isErrorEnabled() const override { return false; }
  bool isFatalEnabled() const override { return false; }
};

}  // namespace sivrelrules_54_0
