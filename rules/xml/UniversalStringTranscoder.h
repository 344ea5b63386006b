#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <xercesc/util/TransService.hpp>

namespace sivrelrules_54_0 {

/// Converts between Xerces' UTF-16 and UTF-8, on one thread at a time. Malformed text throws Xerces' XMLException.
class UniversalStringTranscoder {
 public:
  /// Throws std::runtime_error when Xerces cannot supply a transcoder.
  UniversalStringTranscoder();

  /// A null text gives the empty one.
  std::string transcodeToUtf8(const XMLCh* text) { return text ? transcodeToUtf8(std::u16string_view(text)) : ""; }
  std::string transcodeToUtf8(std::u16string_view text);
  std::u16string transcodeFromUtf8(std::string_view text);

 private:
  std::unique_ptr<xercesc::XMLTranscoder> transcoder_;
};

}  // namespace sivrelrules_54_0
