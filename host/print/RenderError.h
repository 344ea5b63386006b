#pragma once

#include <stdexcept>
#include <string>

#include "host/include/print/XMLConfigObject.h"
#include "util/Concat.h"
#include "util/ResultCode.h"

namespace norv::print2::engine {

/// A failure of the engine itself. The renderer turns it into a log line and its code.
class RenderError : public std::runtime_error {
 public:
  RenderError(ResultCode code, const std::string& message) : std::runtime_error(message), code_(code) {}
  ResultCode getCode() const { return code_; }

 private:
  ResultCode code_;
};

template <class... Parts>
RenderError templateError(std::int64_t line, const Parts&... parts) {
  return {NORV_PRINT_INITIALISIERUNG_FEHLERHAFT, util::concat("Druckvorlage, Zeile ", line, ": ", parts...)};
}

template <class... Parts>
RenderError templateError(const XMLConfigObject& element, const Parts&... parts) {
  return templateError(element.getIntWert(), '<', element.getName(), ">: ", parts...);
}

}  // namespace norv::print2::engine
