#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <xercesc/framework/XMLPScanToken.hpp>

#include "sax/SaxParser.h"
#include "util/xml/XmlEncodingHandler.h"
#include "util/xml/XmlSelectorMatcher.h"
#include "util/xml/XmlTransformer.h"

namespace norv::util::xml {

/// How far a document has been read; outlives a parse that stops early.
struct XmlReaderContext {
  /// The document, or an open element.
  struct Level {
    std::size_t start = 0;
    std::size_t contentStart = 0;
    std::shared_ptr<const XmlNamespaces> namespaces;
    std::map<std::string, std::int32_t> childCounts;
  };

  explicit XmlReaderContext(std::string_view expectedEncoding);

  std::unique_ptr<xercesc::XMLTranscoder> utf8;
  XmlEncodingHandler encoding;
  sax::SaxParser parser;
  xercesc::XMLPScanToken token;
  bool moreToParse = false;
  std::vector<Level> levels{1};
  XmlPath path;
};

/// Follows the elements during one parse, and offers their places in the document to selectors and transformations.
/// Borrows all its arguments, and is the parser's handler for as long as it lives.
class XmlReaderHandler final : public xercesc::DefaultHandler {
 public:
  XmlReaderHandler(XmlReaderContext& context, std::string_view document, const XmlSelector& selector,
                   std::string_view stopPath, XmlTransformationList* transformations, std::string* output);
  ~XmlReaderHandler() override;

  /// Parses on, up to the end of the document or until nothing more is wanted from it.
  void run();

  /// What the root selector's children have recorded so far.
  XmlResultRow takeEntries();

 private:
  void startElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qualifiedName,
                    const xercesc::Attributes& attributes) override;
  void endElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qualifiedName) override;
  void startPrefixMapping(const XMLCh* prefix, const XMLCh* uri) override;
  void endPrefixMapping(const XMLCh* prefix) override;
  void fatalError(const xercesc::SAXParseException& error) override;

  std::size_t sourceOffset() const;
  void offerAttributes(const xercesc::Attributes& attributes);
  void offer(const XmlMatch& node);

  XmlReaderContext& context_;
  std::string_view document_;
  std::size_t byteOrderMarkSize_;
  XmlSelectorMatcher matcher_;
  XmlResultEntry rootEntry_;
  XmlPath stopPath_;
  std::optional<XmlTransformer> transformer_;
  std::shared_ptr<XmlNamespaces> comingNamespaces_;  ///< Reported ahead of the start tag that declares them.
  std::size_t tagStart_ = 0;
  /// Above 0 from the start tag of an element whose inside nobody wants: 1 plus the elements open inside it.
  std::size_t skipDepth_ = 0;
  bool stop_ = false;
};

}  // namespace norv::util::xml
