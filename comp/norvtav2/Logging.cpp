/*
 * Writes the trace lines around a scope and hands the rules runtime's lines to the host.
 */
#include "comp/norvtav2/Logging.h"

namespace norv::tav2 {

FunctionTrace::FunctionTrace(LogLevel level, std::string_view name) : logger_(loggerFor(level)), level_(level) {
  if (!logger_) return;
  // Composed now, since the text behind `name` may be gone when the scope ends.
  exitLine_ = util::concat("}} >>", name, "<<");
  logger_->write(level_, util::concat("{{ >>", name, "<<"));
}

FunctionTrace::~FunctionTrace() {
  try {
    if (logger_) logger_->write(level_, exitLine_);
  } catch (const std::exception&) {
    // Losing the line is better than ending the host's process.
  }
}

// False without settings or without a value.
bool TavLoggerAdapter::isDebugEnabled() const {
  return settings_ && settings_->getBool(iface::kSettingDebugLogging).value_or(false);
}

void TavLoggerAdapter::write(LogLevel level, std::string_view text) { logLine(level, "TAV  ", text); }

}  // namespace norv::tav2
