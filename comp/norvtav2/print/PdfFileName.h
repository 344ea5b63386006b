#pragma once

#include <string>
#include <string_view>

namespace norv::tav2 {

inline constexpr std::string_view kForbiddenInFileNames = R"(<>?":|\/*)";

/// Makes a text of the payload safe to put into a file name: each of kForbiddenInFileNames, each control character,
/// and "." or ".." as a whole become "_".
std::string toFileNamePart(std::string_view text);

/// File names are UTF-8 here, so the text stays as it is. One that is no UTF-8 gets a warning in the log.
std::string convertToFileApiCodepage(std::string_view text);

namespace PrintUtils {

/// The file that a block is printed to, with "/" between folders.
///
/// A transfer protocol is named after the ticket. Otherwise one block gets `fileName` as it is; of several, each gets
/// its ticket in place of every "%t", or else before the extension: "out/usta_T1.pdf".
std::string getPdfFileName(std::string_view fileName, std::string_view ticket, bool transferProtocol,
                           bool severalBlocks);

}  // namespace PrintUtils
}  // namespace norv::tav2
