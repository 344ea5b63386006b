#include "util/ResultCode.h"

#include <ostream>

namespace norv::util {

const char* resultCodeName(ResultCode code) {
  switch (code) {
#define NORV_RESULT_CODE(name, value) \
  case name:                          \
    return #name;
#include "util/ResultCodes.inc"
#undef NORV_RESULT_CODE
    default: return "UNKNOWN_ERROR_CODE";
  }
}

std::ostream& writeResultCodeName(std::ostream& out, ResultCode code) { return out << resultCodeName(code); }

}  // namespace norv::util
