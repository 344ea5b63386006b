/*
 * Runs one Xerces SAX2 pass over a buffer in memory and drops all content.
 */
#include "bench/BareParse.h"

#include <memory>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>

namespace norv::bench {

void bareParse(std::string_view xml) {
  xercesc::DefaultHandler handler;
  const std::unique_ptr<xercesc::SAX2XMLReader> parser(xercesc::XMLReaderFactory::createXMLReader());
  parser->setContentHandler(&handler);
  parser->setErrorHandler(&handler);
  xercesc::MemBufInputSource input(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), u"");
  // The stream then reads straight from `xml`, which outlives the parse, so no copy adds to the
  // time.
  input.setCopyBufToStream(false);
  parser->parse(input);
}

}  // namespace norv::bench
