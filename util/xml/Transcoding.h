#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <xercesc/util/TransService.hpp>

namespace norv::util::xml {

/// A text as Xerces wants it, in UTF-16.
using XercesString = std::basic_string<XMLCh>;

/// What becomes of a text that is not valid UTF-16.
enum class TranscodingError {
  substitute = 0,  ///< Every unit outside ASCII becomes '?'.
  raise = 1,       ///< std::runtime_error.
  discard = 2,     ///< The empty text.
};

/// Null when Xerces does not know the encoding, or is out of memory.
std::unique_ptr<xercesc::XMLTranscoder> makeTranscoder(std::string_view encoding);

/// `utf8` is a transcoder for UTF-8. A null text gives the empty one.
std::string transcodeToUtf8(const XMLCh* text, xercesc::XMLTranscoder& utf8,
                            TranscodingError onError = TranscodingError::substitute);

/// Throws Xerces' XMLException for a text that is not UTF-8.
XercesString transcodeFromUtf8(std::string_view text, xercesc::XMLTranscoder& utf8);

}  // namespace norv::util::xml
