#pragma once

#include <string>
#include <string_view>

#include "host/Results.h"
#include "util/ResultCode.h"

namespace norv::host::cli {

/// "NORV_GLOBAL_HINWEISE (610001003)"
std::string describeCode(ResultCode code);

/// For people: a line for each error number and each finding, then the verdict.
std::string toText(std::string_view file, ResultCode code, const Results& results);

/// For scripts: one object on one line. Bytes that are no UTF-8 become U+FFFD.
std::string toJson(std::string_view file, ResultCode code, const Results& results);

}  // namespace norv::host::cli
