#pragma once

#include <cstdint>

/// Marks what crosses between host and plug-in; everything else is hidden in both.
#define NORV_API __attribute__((visibility("default")))

namespace norv::plugin2::iface {

/// A number from the host's code table; 0 is success.
using ResultCode = std::int32_t;

}  // namespace norv::plugin2::iface
