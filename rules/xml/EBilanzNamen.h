#pragma once

#include <string>
#include <string_view>

#include "rules/values/Strings.h"

// Some declarations have colons and points in the names of their fields and containers. Their rule sets write "__co"
// and "__pt" instead, and the E-Bilanz adapters translate between these internal names and the callers' external ones.

namespace sivrelrules_54_0 {

/// The annotation by which a declaration asks for the adapters.
inline constexpr std::string_view kEBilanzAnnotation = "_Cpp_point_colon_instead_substitute";

inline std::string zuIntern(std::string_view name) { return replaceAll(replaceAll(name, ":", "__co"), ".", "__pt"); }
inline std::string zuExtern(std::string_view name) { return replaceAll(replaceAll(name, "__co", ":"), "__pt", "."); }

}  // namespace sivrelrules_54_0
