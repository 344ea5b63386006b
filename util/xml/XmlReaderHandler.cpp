/*
 * Turns the parser's callbacks into byte ranges of the source document. run notes the offset ahead
 * of each token, and the callbacks combine it with the offset behind the tag. Open elements are
 * kept in the context as levels and a path, which grow and shrink together. Attributes are offered
 * to the matcher at the start tag and elements at the end tag, while a transformer, if there is
 * one, follows both tags. Elements whose inside nobody wants are merely counted until they close.
 */
#include "util/xml/XmlReaderHandler.h"

#include <algorithm>
#include <new>

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>

#include "util/xml/Transcoding.h"

namespace norv::util::xml {
namespace {

using namespace std::string_view_literals;

std::unique_ptr<xercesc::XMLTranscoder> makeUtf8Transcoder() {
  std::unique_ptr<xercesc::XMLTranscoder> transcoder = makeTranscoder("UTF-8");
  if (!transcoder) throw std::bad_alloc();  // It is built into Xerces, so nothing else can be lacking.
  return transcoder;
}

/// Xerces leaves the mark out of its offsets.
std::size_t byteOrderMarkSize(std::string_view document) {
  // The longer marks come first, since FF FE 00 00 also starts with FF FE. The sv suffix keeps the
  // zero bytes, at which a plain literal would end.
  for (const std::string_view mark :
       {"\xEF\xBB\xBF"sv, "\xFF\xFE\0\0"sv, "\0\0\xFE\xFF"sv, "\xFF\xFE"sv, "\xFE\xFF"sv}) {
    if (document.starts_with(mark)) return mark.size();
  }
  return 0;
}

/// Takes the next attribute value off the rest of a well-formed start tag, where quotes occur nowhere else.
XmlSpan takeAttributeValue(std::string_view& tag) {
  const std::size_t open = tag.find_first_of("\"'");
  if (open == tag.npos) return {};
  // Ends at the same kind of quote, so "it's" stays whole. In <a x="1" y="2"> the first quote is
  // at 5, the value is 1, and 8 bytes are dropped, which leaves the tag from the blank before y.
  const XmlSpan value = tag.substr(open + 1, tag.find(tag[open], open + 1) - open - 1);
  tag.remove_prefix(std::min(open + value.size() + 2, tag.size()));
  return value;
}

bool declaresPrefix(std::basic_string_view<XMLCh> qualifiedName) { return qualifiedName.starts_with(u"xmlns:"); }

}  // namespace

// The encoding handler keeps a reference to the transcoder, so utf8 must be declared ahead of it
// and not be replaced later.
XmlReaderContext::XmlReaderContext(std::string_view expectedEncoding)
    : utf8(makeUtf8Transcoder()), encoding(*utf8, expectedEncoding) {
  // sourceOffset, and with it every range, depends on this.
  parser->setFeature(xercesc::XMLUni::fgXercesCalculateSrcOfs, true);
  // Declarations count as attributes, so that the n-th attribute has the n-th value of the raw tag.
  parser->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpacePrefixes, true);
}

XmlReaderHandler::XmlReaderHandler(XmlReaderContext& context, std::string_view document, const XmlSelector& selector,
                                   std::string_view stopPath, XmlTransformationList* transformations,
                                   std::string* output)
    : context_(context),
      document_(document),
      byteOrderMarkSize_(byteOrderMarkSize(document)),
      matcher_(selector),
      stopPath_(stopPath) {
  if (output) transformer_.emplace(document, transformations, *output);
  context_.parser->setContentHandler(this);
  context_.parser->setErrorHandler(this);
}

// The context may outlive this handler, and its parser must not keep a pointer to it.
XmlReaderHandler::~XmlReaderHandler() {
  context_.parser->setContentHandler(nullptr);
  context_.parser->setErrorHandler(nullptr);
}

void XmlReaderHandler::run() {
  while (context_.moreToParse && !stop_) {
    // Where the coming token starts. In <a>hi</a> it is 0 for the start tag and 5 for the end tag,
    // while sourceOffset gives 3 and 9 inside the callbacks. The content is thus 3 to 5.
    tagStart_ = sourceOffset();
    context_.moreToParse = false;  // Stays so when the step throws.
    context_.moreToParse = context_.parser->parseNext(context_.token);
  }
  if (transformer_) transformer_->finish();
}

XmlResultRow XmlReaderHandler::takeEntries() {
  // Moves the entries out, so it is meant for one call at the end.
  return rootEntry_.rows.empty() ? XmlResultRow() : std::move(rootEntry_.rows.front());
}

void XmlReaderHandler::startElement(const XMLCh*, const XMLCh* localName, const XMLCh*,
                                    const xercesc::Attributes& attributes) {
  // Ahead of the test for skipping, because endElement counts down for skipped elements too.
  context_.parser.limits().enterElement();
  if (skipDepth_ > 0) {
    ++skipDepth_;
    return;
  }

  XmlPath& path = context_.path;
  std::string name = transcodeToUtf8(localName, *context_.utf8);
  // levels.back() is still the parent here. In <r><a/><b/><a/></r> the positions are 1, 1 and 2.
  const std::int32_t position = ++context_.levels.back().childCounts[name];
  path.push(std::move(name), position, XmlPathElement::Kind::element);
  const std::size_t contentStart = sourceOffset();
  // levels holds one entry more than the path has steps, for the document itself. Moving the
  // namespaces out leaves none behind for the next element.
  context_.levels.push_back(
      {.start = tagStart_, .contentStart = contentStart, .namespaces = std::move(comingNamespaces_)});

  // The element stays open in the context, so a continued parse goes on inside it. An empty stop
  // path matches no element, as path has at least one step here.
  if (XmlPath::matchesExactly(stopPath_, path)) {
    stop_ = true;
    return;
  }
  if (transformer_) transformer_->startElement(path, contentStart);
  if (matcher_.reachesInto(path)) {
    offerAttributes(attributes);
  } else if (!XmlPath::reachesInto(stopPath_, path) && !(transformer_ && transformer_->reachesInto(path))) {
    // The 1 stands for this element, which keeps its level and path step, unlike those inside it.
    skipDepth_ = 1;
  }
}

void XmlReaderHandler::endElement(const XMLCh*, const XMLCh*, const XMLCh*) {
  context_.parser.limits().leaveElement();
  // With one child the count goes 1, 2, 1, 0. At 0 the skipped element itself ends, and it is
  // offered like others.
  if (skipDepth_ > 0 && --skipDepth_ > 0) return;

  XmlReaderContext::Level& level = context_.levels.back();
  // For <a/> both callbacks come in one step, so tagStart_ is still the start of the tag. The
  // maximum then makes the content empty instead of negative in length.
  const XmlElementOffsets element{.start = level.start,
                                  .contentStart = level.contentStart,
                                  .contentEnd = std::max(tagStart_, level.contentStart),
                                  .end = sourceOffset()};
  // The path must still name the element here and for the transformer, so it is popped last.
  offer({.value = document_.substr(element.contentStart, element.contentEnd - element.contentStart),
         .outer = document_.substr(element.start, element.end - element.start),
         .namespaces = std::move(level.namespaces)});
  if (transformer_) transformer_->endElement(context_.path, element);
  context_.levels.pop_back();
  context_.path.pop();
}

void XmlReaderHandler::startPrefixMapping(const XMLCh* prefix, const XMLCh* uri) {
  // Counted even while skipping, to balance endPrefixMapping.
  context_.parser.limits().enterNamespace();
  if (skipDepth_ > 0) return;
  if (!comingNamespaces_) comingNamespaces_ = std::make_shared<XmlNamespaces>();
  (*comingNamespaces_)[transcodeToUtf8(prefix, *context_.utf8)] = transcodeToUtf8(uri, *context_.utf8);
}

void XmlReaderHandler::endPrefixMapping(const XMLCh*) { context_.parser.limits().leaveNamespace(); }

// Leaves parseNext, and readDocument turns the exception into the status notWellFormed.
void XmlReaderHandler::fatalError(const xercesc::SAXParseException& error) { throw xercesc::SAXParseException(error); }

std::size_t XmlReaderHandler::sourceOffset() const { return byteOrderMarkSize_ + context_.parser->getSrcOffset(); }

void XmlReaderHandler::offerAttributes(const xercesc::Attributes& attributes) {
  const XmlReaderContext::Level& level = context_.levels.back();
  std::string_view tag = document_.substr(level.start, level.contentStart - level.start);
  for (XMLSize_t i = 0; i < attributes.getLength() && !stop_; ++i) {
    // Taken before declarations are passed over, or later values would shift: in <a xmlns:p="u"
    // id="7"> the u must go first for id to get 7.
    const XmlSpan value = takeAttributeValue(tag);
    if (declaresPrefix(attributes.getQName(i))) continue;
    context_.path.push(transcodeToUtf8(attributes.getLocalName(i), *context_.utf8), XmlPathElement::kAnyIndex,
                       XmlPathElement::Kind::attribute);
    offer({.value = value, .namespaces = level.namespaces});
    context_.path.pop();
  }
}

void XmlReaderHandler::offer(const XmlMatch& node) {
  // run looks at stop_ only between tokens, so the current callback still finishes and leaves
  // levels and path fit for a continued parse.
  if (matcher_.offer(rootEntry_, context_.path, node) && matcher_.isSatisfied(rootEntry_)) stop_ = true;
}

}  // namespace norv::util::xml
