#pragma once

#include <cstdint>
#include <iosfwd>

namespace norv {

/// An outcome in the host's code table. The host may hand back numbers that have no name here.
using ResultCode = std::int32_t;

#define NORV_RESULT_CODE(name, value) inline constexpr ResultCode name = value;
#include "util/ResultCodes.inc"
#undef NORV_RESULT_CODE

namespace util {

/// The constant's name ("NORV_OK"), or "UNKNOWN_ERROR_CODE". Valid as long as the library is loaded.
const char* resultCodeName(ResultCode code);
std::ostream& writeResultCodeName(std::ostream& out, ResultCode code);

}  // namespace util
}  // namespace norv
