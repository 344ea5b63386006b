#pragma once

#include <cstddef>

#include "host/print/RenderError.h"

namespace norv::print2::engine {

/// Bounds the time and memory of one print: a few lines of a template can ask for any amount of both. It is enough for
/// some hundred full pages.
class Budget {
 public:
  /// An element visited, a line set.
  void spendSteps(std::size_t steps = 1) { spendBytes(steps * kBytesPerStep); }
  /// A variable read or defined, an identifier compared, a hook called.
  void spendSmallSteps(std::size_t steps = 1) { spendBytes(steps * kBytesPerSmallStep); }

  void spendBytes(std::size_t bytes) {
    if (bytes > left_) throw RenderError(NORV_PRINT_ABBRUCH_GENERIERUNG, "Das Dokument wird zu umfangreich");
    left_ -= bytes;
  }

 private:
  static constexpr std::size_t kBytesPerStep = 64;
  static constexpr std::size_t kBytesPerSmallStep = 16;

  std::size_t left_ = 32 << 20;
};

}  // namespace norv::print2::engine
