#pragma once

#include "host/include/print/PrintException.h"

namespace norv::print2 {

/// The data lack something that the print cannot do without.
class AbortPrintException final : public PrintException {
 public:
  using PrintException::PrintException;
};

/// A print class was called where it cannot work.
class IllegalStateException final : public PrintException {
 public:
  using PrintException::PrintException;
};

}  // namespace norv::print2
