#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string_view>

#include <xercesc/framework/MemoryManager.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

namespace norv::sax {

/// The document may be well-formed, but reading it would be unsafe or cost more than its size warrants.
class RefusedDocument : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Keeps a document within the bounds in which Xerces needs linear time. The content handler reports to it; every
/// operation throws RefusedDocument at its bound.
class DocumentLimits {
 public:
  static constexpr std::size_t kMaxDepth = 1000;
  static constexpr std::size_t kMaxNamespacesInScope = 1000;
  static constexpr std::size_t kMaxAttributes = 10000;

  /// To be called before parsing: Xerces has resolved a tag's prefixes, in quadratic time, before it reports the tag.
  static void checkAttributeCounts(std::string_view document);

  void enterElement();
  void leaveElement() { --depth_; }
  void enterNamespace();
  void leaveNamespace() { --namespaces_; }

 private:
  std::size_t depth_ = 0;
  std::size_t namespaces_ = 0;
};

/// A SAX2 parser for one document: knows namespaces, validates nothing, opens no file, and throws RefusedDocument at
/// a DTD. Exceptions of Xerces live in the parser's memory, so catch them before it is destroyed.
class SaxParser {
 public:
  SaxParser();

  xercesc::SAX2XMLReader* operator->() const { return reader_.get(); }
  DocumentLimits& limits() { return limits_; }

 private:
  /// Serves the hundreds of small allocations with which a parser starts from one block, and the rest as usual.
  /// That saves a quarter of the time for a document of a few kilobytes. The block also has room for the parser's
  /// 160 KB of input buffers: given two large blocks to free, malloc shrinks and regrows the heap for every document.
  class StartupMemory final : public xercesc::MemoryManager {
   public:
    void* allocate(XMLSize_t size) override;
    void deallocate(void* memory) override;
    xercesc::MemoryManager* getExceptionMemoryManager() override;

   private:
    static constexpr std::size_t kBlockSize = std::size_t{272} * 1024;

    std::unique_ptr<std::byte[]> block_ = std::make_unique_for_overwrite<std::byte[]>(kBlockSize);
    std::size_t used_ = 0;
  };

  class DtdRefuser final : public xercesc::DefaultHandler {
    void startDTD(const XMLCh* name, const XMLCh* publicId, const XMLCh* systemId) override;
  };

  StartupMemory memory_;
  DtdRefuser dtdRefuser_;
  DocumentLimits limits_;
  std::unique_ptr<xercesc::SAX2XMLReader> reader_;
};

}  // namespace norv::sax
