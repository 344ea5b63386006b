#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "host/include/Api.h"

namespace norv::print2 {

/// Ends the print of a block. `what` is the message.
class NORV_API PrintException : public std::runtime_error {
 public:
  PrintException(std::string_view message, std::string_view source, int line);
  ~PrintException() override;

  std::string getMessage() const { return what(); }
  const std::string& getSource() const { return source_; }
  int getLine() const { return line_; }
  /// "message (source:line)"
  std::string getExceptionStack() const;

 private:
  std::string source_;
  int line_;
};

}  // namespace norv::print2
