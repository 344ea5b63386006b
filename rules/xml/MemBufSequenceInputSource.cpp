/*
 * Feeds several memory buffers to Xerces one after the other. Each stream gets its own copy of the
 * views, not of the bytes, and so starts at the first buffer.
 */
#include "rules/xml/MemBufSequenceInputSource.h"

#include <utility>

#include <xercesc/util/BinInputStream.hpp>

namespace sivrelrules_54_0 {
namespace {

class BinMemSequenceInputStream final : public xercesc::BinInputStream {
 public:
  explicit BinMemSequenceInputStream(std::vector<std::string_view> buffers) : unread_(std::move(buffers)) {}

  XMLFilePos curPos() const override { return delivered_; }
  const XMLCh* getContentType() const override { return nullptr; }

  XMLSize_t readBytes(XMLByte* target, XMLSize_t maximum) override {
    XMLSize_t count = 0;
    // Used-up buffers stay in the list as empty views that yield nothing. One call can span
    // several buffers, and 0, the end of input for Xerces, comes once all are empty.
    for (std::string_view& buffer : unread_) {
      const std::size_t copied = buffer.copy(reinterpret_cast<char*>(target) + count, maximum - count);
      buffer.remove_prefix(copied);
      count += copied;
    }
    delivered_ += count;
    return count;
  }

 private:
  std::vector<std::string_view> unread_;
  XMLFilePos delivered_ = 0;
};

}  // namespace

xercesc::BinInputStream* MemBufSequenceInputSource::makeStream() const {
  return new BinMemSequenceInputStream(buffers_);
}

}  // namespace sivrelrules_54_0
