#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace norv::host {

/// Gives the file that content, in full or not at all: after a failure an older file is intact and nothing new is left
/// behind. An older file keeps its permissions, a symbolic link its target; what is no regular file is refused.
std::error_code replaceFile(const std::string& path, std::string_view content);

}  // namespace norv::host
