#pragma once

#include <string_view>
#include <vector>

#include <xercesc/sax/InputSource.hpp>

namespace sivrelrules_54_0 {

/// Presents several buffers to Xerces as one document, without copying them.
class MemBufSequenceInputSource final : public xercesc::InputSource {
 public:
  explicit MemBufSequenceInputSource(const XMLCh* systemId) : InputSource(systemId) {}

  /// The bytes must stay unchanged until the parse has ended.
  void addBuffer(std::string_view bytes) { buffers_.push_back(bytes); }

  /// The caller owns the stream.
  xercesc::BinInputStream* makeStream() const override;

 private:
  std::vector<std::string_view> buffers_;
};

}  // namespace sivrelrules_54_0
