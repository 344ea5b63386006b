/*
 * Sets up a Xerces SAX2 parser that refuses costly or risky documents. Attributes are counted on
 * the raw text before parsing, while depth and namespaces are counted as the content handler
 * reports them, and a DTD stops the parse from within a callback. The parser's early allocations
 * come from one block that is released as a whole.
 */
#include "sax/SaxParser.h"

#include <functional>
#include <string>

#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLUni.hpp>

namespace norv::sax {
namespace {

using xercesc::XMLPlatformUtils;
using xercesc::XMLUni;

[[noreturn]] void refuseMoreThan(std::size_t limit, const char* what) {
  throw RefusedDocument("Die XML-Daten enthalten mehr als " + std::to_string(limit) + " " + what);
}

/// Counts the quoted values of the start tag whose name `text` begins with.
std::size_t countAttributes(std::string_view text) {
  // Comments, CDATA sections and processing instructions may hold quotes that are no attributes.
  if (text.starts_with('!') || text.starts_with('?')) return 0;
  std::size_t count = 0;
  // Jumps from an opening quote to its partner, so a '>' inside a value does not end the tag:
  // x="1" y='>' counts 2.
  for (std::size_t at = 0; (at = text.find_first_of("\"'>", at)) != text.npos && text[at] != '>'; ++at) {
    at = text.find(text[at], at + 1);
    if (at == text.npos) break;
    ++count;
  }
  return count;
}

}  // namespace

void DocumentLimits::checkAttributeCounts(std::string_view document) {
  // No tag holds a '<', so only a long stretch without one needs a closer look.
  constexpr std::size_t kStretch = kMaxAttributes * std::string_view(" a=''").size();
  // The shortest attribute has 5 characters, so more than 10000 need over 50000. If another '<'
  // lies within that stretch, the tags before the last such one are too short and are skipped
  // together.
  for (std::size_t at = document.find('<'); at != document.npos && document.size() - at > kStretch;) {
    std::size_t next = document.rfind('<', at + kStretch);
    if (next == at) {
      // May find nothing; substr then takes the rest of the document, and the loop ends.
      next = document.find('<', at + kStretch);
      if (countAttributes(document.substr(at + 1, next - at - 1)) > kMaxAttributes) {
        refuseMoreThan(kMaxAttributes, "Attribute an einem Element");
      }
    }
    at = next;
  }
}

void DocumentLimits::enterElement() {
  // Counts first, so level 1000 is still allowed and level 1001 throws.
  if (++depth_ > kMaxDepth) refuseMoreThan(kMaxDepth, "Ebenen");
}

void DocumentLimits::enterNamespace() {
  if (++namespaces_ > kMaxNamespacesInScope) refuseMoreThan(kMaxNamespacesInScope, "zugleich gueltige Namensraeume");
}

SaxParser::SaxParser() : reader_(xercesc::XMLReaderFactory::createXMLReader(&memory_)) {
  reader_->setFeature(XMLUni::fgSAX2CoreValidation, false);
  reader_->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
  reader_->setFeature(XMLUni::fgXercesSchema, false);
  reader_->setFeature(XMLUni::fgXercesLoadSchema, false);
  reader_->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
  // Otherwise Xerces would itself open the files or addresses that external entities name.
  reader_->setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
  reader_->setLexicalHandler(&dtdRefuser_);
}

void* SaxParser::StartupMemory::allocate(XMLSize_t size) {
  constexpr std::size_t kAlignment = alignof(std::max_align_t);
  // used_ stays a multiple of the alignment, so rounding up cannot pass the block's end. With
  // equality excluded, even a request for 0 bytes gets an address inside the block, which
  // deallocate relies on.
  if (size >= kBlockSize - used_) return XMLPlatformUtils::fgMemoryManager->allocate(size);
  void* memory = &block_[used_];
  used_ += (size + kAlignment - 1) / kAlignment * kAlignment;
  return memory;
}

void SaxParser::StartupMemory::deallocate(void* memory) {
  // std::less orders pointers into unrelated memory, for which a plain < gives no guaranteed
  // result. Pieces of the block are not reused.
  const std::less<const void*> before;
  const bool inBlock = !before(memory, block_.get()) && before(memory, block_.get() + kBlockSize);
  if (!inBlock) XMLPlatformUtils::fgMemoryManager->deallocate(memory);
}

xercesc::MemoryManager* SaxParser::StartupMemory::getExceptionMemoryManager() {
  return XMLPlatformUtils::fgMemoryManager->getExceptionMemoryManager();
}

void SaxParser::DtdRefuser::startDTD(const XMLCh*, const XMLCh*, const XMLCh*) {
  throw RefusedDocument("Die XML-Daten duerfen keine DTD enthalten");
}

}  // namespace norv::sax
