#include "host/include/print/PrintException.h"

namespace norv::print2 {

PrintException::PrintException(std::string_view message, std::string_view source, int line)
    : std::runtime_error(std::string(message)), source_(source), line_(line) {}

PrintException::~PrintException() = default;

std::string PrintException::getExceptionStack() const {
  return getMessage() + " (" + source_ + ":" + std::to_string(line_) + ")";
}

}  // namespace norv::print2
