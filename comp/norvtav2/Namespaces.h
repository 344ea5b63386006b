#pragma once

namespace sivrelrules_54_0 {}
namespace norv::plugin2::iface {}

// Short names for the two sides that the plug-in stands between.
namespace norv {
namespace iface = plugin2::iface;
namespace rules = sivrelrules_54_0;
}  // namespace norv
