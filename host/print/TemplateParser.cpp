/*
 * Turns the XML text of a template into a tree of XDBase objects, driven by the events of a SAX
 * parser. An element is created at its start tag and hung under the innermost open one; its text
 * is gathered until its end tag and stored only then. The stack of open elements is the path from
 * the root to the current place. Exceeded limits and parser failures alike end in a template
 * error, so the caller gets a whole tree or an exception.
 */
#include "host/print/TemplateParser.h"

#include <vector>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

#include "host/print/RenderError.h"
#include "sax/SaxParser.h"
#include "util/Utf8.h"

namespace norv::print2::engine {
namespace {

// Everything that walks the tree recurses, its destructor included.
constexpr std::size_t kMaxDepth = 64;
constexpr std::size_t kMaxAttributes = 64;
constexpr std::size_t kMaxSize = 4 << 20;

std::string toUtf8(std::u16string_view text) { return util::utf16ToUtf8(text).value_or(""); }

class TreeBuilder final : public xercesc::DefaultHandler {
 public:
  std::shared_ptr<XDBase> takeRoot() { return std::move(root_); }

  void setDocumentLocator(const xercesc::Locator* locator) override { locator_ = locator; }

  void startElement(const XMLCh*, const XMLCh*, const XMLCh* name, const xercesc::Attributes& attributes) override {
    // The stack holds the ancestors, so 64 nested elements pass and the 65th is refused.
    if (open_.size() == kMaxDepth) throw templateError(line(), "Die Elemente sind zu tief geschachtelt");
    if (attributes.getLength() > kMaxAttributes) throw templateError(line(), "Das Element hat zu viele Attribute");
    auto element = std::make_shared<XDBase>(toUtf8(name));
    AttributeMap map;
    for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
      map.emplace(toUtf8(attributes.getQName(i)), toUtf8(attributes.getValue(i)));
    }
    element->setAttributeMap(std::move(map));
    element->setIntWert(line());
    element->setIntWert2(static_cast<std::int32_t>(locator_->getColumnNumber()));
    if (open_.empty()) {
      root_ = element;
    } else {
      open_.back().element->addChild(element);
    }
    // Only a bare pointer goes on the stack: the element must be linked into the tree before this
    // call ends, since the tree is what keeps it alive.
    open_.push_back({element.get(), {}});
  }

  void characters(const XMLCh* text, XMLSize_t length) override {
    if (!open_.empty()) open_.back().text.append(text, length);
  }

  void endElement(const XMLCh*, const XMLCh*, const XMLCh*) override {
    // Text may arrive in pieces, and child elements interrupt it: "<row>x<cell/>y</row>" gives the
    // row "xy". Converting it as a whole also keeps a surrogate pair together that is spread over
    // two pieces.
    open_.back().element->setText(toUtf8(open_.back().text));
    open_.pop_back();
  }

  void fatalError(const xercesc::SAXParseException& error) override {
    throw templateError(static_cast<std::int64_t>(error.getLineNumber()), toUtf8(error.getMessage()));
  }

 private:
  struct OpenElement {
    XDBase* element;
    std::u16string text;
  };

  std::int32_t line() const { return static_cast<std::int32_t>(locator_->getLineNumber()); }

  const xercesc::Locator* locator_ = nullptr;
  std::shared_ptr<XDBase> root_;
  std::vector<OpenElement> open_;
};

}  // namespace

std::shared_ptr<const XDBase> parseTemplate(std::string_view text) {
  if (text.size() > kMaxSize) throw templateError(1, "Die Vorlage ist groesser als ", kMaxSize, " Bytes");
  TreeBuilder builder;
  const sax::SaxParser parser;
  parser->setContentHandler(&builder);
  parser->setErrorHandler(&builder);
  try {
    // Runs ahead of the parser, because startElement sees the attributes of an element only after
    // the parser has collected them all.
    sax::DocumentLimits::checkAttributeCounts(text);
    parser->parse(xercesc::MemBufInputSource(reinterpret_cast<const XMLByte*>(text.data()), text.size(), "Vorlage"));
  } catch (const sax::RefusedDocument& error) {
    throw templateError(1, error.what());
  } catch (const xercesc::XMLException& error) {
    throw templateError(1, toUtf8(error.getMessage()));
  }
  return builder.takeRoot();
}

}  // namespace norv::print2::engine
