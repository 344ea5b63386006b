/*
 * Wraps the caller's log so that a run can write without null checks, and words the messages about
 * rules and timings. The level flags are read once in the constructor; the trace flag then decides
 * whether such a message is put together at all.
 */
#include "rules/ValidationLogger.h"

#include "rules/Exceptions.h"
#include "rules/LoggerImpl.h"
#include "rules/values/Strings.h"

namespace sivrelrules_54_0 {

namespace {

ILogger* orSilent(ILogger* logger) {
  // Shared by all loggers made without a log; as a static it outlives the calls that hand out its
  // address.
  static LoggerImpl silent;
  return logger ? logger : &silent;
}

}  // namespace

// logger_ is declared before the flags and therefore set first, as their initialisers already call
// it.
ValidationLogger::ValidationLogger(ILogger* logger)
    : logger_(orSilent(logger)),
      debug_(logger_->isDebugEnabled()),
      trace_(logger_->isTraceEnabled()),
      info_(logger_->isInfoEnabled()) {}

void ValidationLogger::logRegelNichtAusgewertet(std::string_view regelId, std::string_view reason) const {
  // Depends on the trace flag, yet writes at info level.
  if (trace_) info(concat("Regel <", regelId, "> wird nicht ausgewertet. ", reason));
}

void ValidationLogger::logRegelFeuert(std::string_view regelId, const IIdentifier* identifier,
                                      const IDaten* daten) const {
  if (trace_) info(concat("Regel '", regelId, "' feuert fuer '", required(daten, "data").getFeldname(identifier), "'"));
}

void ValidationLogger::logRegelWirdGeprueft(std::string_view regelId) const {
  if (trace_) trace(concat("Regel '", regelId, "' wird geprueft."));
}

void ValidationLogger::logZeitmessung(std::string_view text, Timestamp start) const {
  if (!trace_) return;
  const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  trace(concat(text, ": ", static_cast<std::int32_t>(elapsed.count()), " microsec"));
}

void ValidationLogger::logRegelZeit(std::string_view regelName, Index index, Timestamp start) const {
  // Index 1 is left out of the text: a rule "R" is logged as "R" for index 1 and as "R(3)" for
  // index 3.
  if (trace_) logZeitmessung(index == 1 ? std::string(regelName) : concat(regelName, '(', index, ')'), start);
}

}  // namespace sivrelrules_54_0
