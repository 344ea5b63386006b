#pragma once

#include <string>
#include <string_view>

#include <xercesc/framework/XMLDocumentHandler.hpp>
#include <xercesc/util/TransService.hpp>

namespace norv::util::xml {

/// Xerces' low-level document handler with every callback empty.
class AbstractXmlDocumentHandler : public xercesc::XMLDocumentHandler {
 public:
  void docCharacters(const XMLCh*, XMLSize_t, bool) override {}
  void docComment(const XMLCh*) override {}
  void docPI(const XMLCh*, const XMLCh*) override {}
  void endDocument() override {}
  void endElement(const xercesc::XMLElementDecl&, unsigned, bool, const XMLCh*) override {}
  void endEntityReference(const xercesc::XMLEntityDecl&) override {}
  void ignorableWhitespace(const XMLCh*, XMLSize_t, bool) override {}
  void resetDocument() override {}
  void startDocument() override {}
  void startElement(const xercesc::XMLElementDecl&, unsigned, const XMLCh*,
                    const xercesc::RefVectorOf<xercesc::XMLAttr>&, XMLSize_t, bool, bool) override {}
  void startEntityReference(const xercesc::XMLEntityDecl&) override {}
  void XMLDecl(const XMLCh*, const XMLCh*, const XMLCh*, const XMLCh*) override {}
};

/// Watches the XML declaration, which SAX2 does not report, and throws WrongEncodingException when it names another
/// encoding than the expected one. An empty expectation allows all.
class XmlEncodingHandler final : public AbstractXmlDocumentHandler {
 public:
  XmlEncodingHandler(xercesc::XMLTranscoder& utf8, std::string_view expected) : utf8_(utf8), expected_(expected) {}

  const std::string& getDeclaredEncoding() const { return declared_; }
  bool isEncodingDeclared() const { return isDeclared_; }

  void XMLDecl(const XMLCh* version, const XMLCh* encoding, const XMLCh* standalone, const XMLCh* actual) override;

 private:
  xercesc::XMLTranscoder& utf8_;
  std::string expected_;
  std::string declared_ = "UTF-8";
  bool isDeclared_ = false;
};

}  // namespace norv::util::xml
