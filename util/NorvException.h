#pragma once

#include <exception>
#include <string>
#include <utility>

#include "util/ResultCode.h"

namespace norv::exception {

/// A failure and the result code to report it with. A null message counts as empty.
class NorvException : public std::exception {
 public:
  explicit NorvException(std::string message) : NorvException(NORV_GLOBAL_UNKNOWN, std::move(message)) {}
  explicit NorvException(const char* message) : NorvException(NORV_GLOBAL_UNKNOWN, message) {}
  NorvException(ResultCode errorCode, std::string message) : errorCode_(errorCode), message_(std::move(message)) {}
  NorvException(ResultCode errorCode, const char* message) : errorCode_(errorCode), message_(message ? message : "") {}

  ResultCode getErrorCode() const { return errorCode_; }
  const std::string& getMessage() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  ResultCode errorCode_;
  std::string message_;
};

}  // namespace norv::exception
