/*
 * Carries out a parse and turns its failures into the status of an XmlResultSet. beginDocument
 * reads the prolog once, then XmlReaderHandler::run pulls the remaining tokens one by one. All
 * progress is kept in an XmlReaderContext, which lives for one call or, when the caller passes an
 * XmlReader, stays there for the next. readValue and readRawValue build on this and turn a failure
 * without a match back into an exception.
 */
#include "util/xml/XmlReader.h"

#include <cstdint>
#include <limits>
#include <new>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>

#include "util/Concat.h"
#include "util/xml/Transcoding.h"
#include "util/xml/XmlReaderHandler.h"

namespace norv::util::xml {
namespace {

using Status = XmlResultSet::Status;

/// Reads the prolog.
void beginDocument(XmlReaderContext& context, std::string_view document, std::string_view expectedEncoding) {
  if (document.size() > std::numeric_limits<std::uint32_t>::max()) {
    throw XmlReaderHandlerException("Die XML-Daten sind groesser als 4 GiB");
  }
  sax::DocumentLimits::checkAttributeCounts(document);

  xercesc::MemBufInputSource input(reinterpret_cast<const XMLByte*>(document.data()), document.size(), u"XML Document");
  // The parser reads the caller's bytes in place. Its stream refers to them and not to input, so
  // input may go at the end of this method while the bytes must stay.
  input.setCopyBufToStream(false);
  if (!expectedEncoding.empty()) input.setEncoding(transcodeFromUtf8(expectedEncoding, *context.utf8).c_str());
  // The XML declaration belongs to the prolog, which parseFirst reads, so the handler is needed
  // for this call alone.
  context.parser->installAdvDocHandler(&context.encoding);
  context.moreToParse = context.parser->parseFirst(input, context.token);
  context.parser->removeAdvDocHandler(&context.encoding);
}

XmlResultSet readDocument(XmlReaderContext& context, XmlReaderHandler& handler, bool continued,
                          std::string_view document, std::string_view expectedEncoding) {
  // Asks for isEncodingDeclared only when a result is made, by which time the prolog has been
  // read.
  const auto result = [&](Status status, std::string message, XmlResultRow entries = {}) {
    return XmlResultSet(std::move(entries), status, std::move(message), context.encoding.isEncodingDeclared());
  };
  try {
    // A continued parse has its prolog behind it and goes on at the next token.
    if (!continued) beginDocument(context, document, expectedEncoding);
    handler.run();
    const std::string& encoding = context.encoding.getDeclaredEncoding();
    // The transcoder is made only to see whether Xerces knows the declared encoding, and is
    // dropped at once. If it does not, the entries are withheld although the parse went through.
    if (encoding != "UTF-8" && !makeTranscoder(encoding)) {
      return result(Status::wrongEncoding, concat("Konnte Transcoder fuer \"", encoding, "\" nicht initialisieren"));
    }
    return result(Status::ok, {}, handler.takeEntries());
  } catch (const xercesc::XMLException& e) {
    return result(Status::xmlError, concat("Fehler beim Einlesen der XML-Daten. Code: ", static_cast<int>(e.getCode()),
                                           " Nachricht: \"", transcodeToUtf8(e.getMessage(), *context.utf8), "\""));
  } catch (const xercesc::SAXParseException& e) {
    // Entries recorded ahead of the fault are handed out with the error, and readFirstMatch
    // accepts a value from them.
    return result(Status::notWellFormed,
                  concat("Fehler beim Einlesen der XML-Daten in Zeile ", e.getLineNumber(), " Spalte ",
                         e.getColumnNumber(), ". Nachricht: \"", transcodeToUtf8(e.getMessage(), *context.utf8), "\""),
                  handler.takeEntries());
  } catch (const WrongEncodingException& e) {
    return result(Status::wrongEncoding, e.what());
  } catch (const XmlReaderHandlerException& e) {
    return result(Status::handlerError, e.what());
  } catch (const sax::RefusedDocument& e) {
    return result(Status::handlerError, e.what());
  }
}

[[noreturn]] void failToRead(std::string_view path, std::string_view reason) {
  throw std::runtime_error(concat("Fehler beim Lesen der XML-Daten (XPath: ", path, "): ", reason));
}

XmlResultSet readFirstMatch(std::string_view document, std::string_view path) {
  XmlResultSet result = readXml(document, XmlSelector::wrap({path, 1}));
  if (result.hasError() && !result.hasValue(0)) failToRead(path, result.getErrorMessage());
  return result;
}

}  // namespace

// Defined here because destroying the unique_ptr needs the complete XmlReaderContext, which the
// header only declares.
XmlReader::XmlReader() = default;
XmlReader::~XmlReader() = default;

XmlResultSet XmlReader::parse(std::string_view document, const XmlSelector& selector,
                              XmlTransformationList* transformations, std::string* output, std::string_view stopPath,
                              XmlReader* reader, std::string_view expectedEncoding) {
  try {
    // A context left by an earlier parse is what marks this one as a continuation.
    const bool continued = reader && reader->context_;
    std::unique_ptr<XmlReaderContext> fresh =
        continued ? nullptr : std::make_unique<XmlReaderContext>(expectedEncoding);
    XmlReaderContext& context = continued ? *reader->context_ : *fresh;
    XmlReaderHandler handler(context, document, selector, stopPath, transformations, output);
    // Only after the handler exists, since its constructor throws for a bad index in stopPath. A
    // context stored before that would make the next parse skip beginDocument. The move leaves the
    // object where it is, so the reference context stays valid.
    if (reader && !continued) reader->context_ = std::move(fresh);
    return readDocument(context, handler, continued, document, expectedEncoding);
  } catch (const xercesc::OutOfMemoryException&) {
    // Xerces' exception is not derived from std::exception, so callers get the standard one
    // instead.
    throw std::bad_alloc();
  }
}

XmlResultSet readXml(std::string_view document, const XmlSelector& selector, std::string_view stopPath,
                     XmlReader* reader, std::string_view expectedEncoding) {
  return XmlReader::parse(document, selector, nullptr, nullptr, stopPath, reader, expectedEncoding);
}

std::string readValue(std::string_view document, std::string_view path) {
  try {
    return readFirstMatch(document, path).getValue(0);
  } catch (const XmlResultSet::ParseException& e) {
    // Adds the path to a decoding error. The std::runtime_error from readFirstMatch already names
    // it and is not caught here.
    failToRead(path, e.what());
  }
}

std::string readRawValue(std::string_view document, std::string_view path) {
  // The copy makes the value independent of the document's bytes. No match and an empty value look
  // the same to the caller.
  return std::string(readFirstMatch(document, path).getRawValue(0).value_or(""));
}

}  // namespace norv::util::xml
