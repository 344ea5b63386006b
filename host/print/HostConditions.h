#pragma once

#include <string_view>

#include "host/print/Variables.h"

namespace norv::print2::engine {

/// A condition that every template may use, given the attributes of its "bedingung". Throws RenderError.
using HostCondition = bool (*)(const Attributes& bedingung, FormatState& state, FormatContext& context, Budget& budget);

/// Null when the class is not one of the host's.
HostCondition findHostCondition(std::string_view className);

}  // namespace norv::print2::engine
