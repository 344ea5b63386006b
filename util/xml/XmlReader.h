#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "util/xml/XmlResultSet.h"
#include "util/xml/XmlSelector.h"

namespace norv::util::xml {

class XmlTransformationList;
struct XmlReaderContext;

/// The document declares another encoding than the expected one. Reaches callers as the status wrongEncoding.
class WrongEncodingException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The reader refuses the document. Reaches callers as the status handlerError.
class XmlReaderHandlerException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reads a document in one pass, without building a tree or copying values. Xerces must have been initialised.
///
/// An XmlReader object is only needed to go on where an earlier parse of the same bytes stopped; those bytes must
/// stay where they are in between. It serves one parse at a time.
class XmlReader {
 public:
  XmlReader();
  ~XmlReader();
  XmlReader(const XmlReader&) = delete;
  XmlReader& operator=(const XmlReader&) = delete;

  /// As readXml. With `output`, the document is also appended to it, changed by `transformations` (may be null).
  static XmlResultSet parse(std::string_view document, const XmlSelector& selector,
                            XmlTransformationList* transformations, std::string* output, std::string_view stopPath,
                            XmlReader* reader, std::string_view expectedEncoding);

 private:
  std::unique_ptr<XmlReaderContext> context_;
};

/// Collects what the children of the root `selector` ask for; the result refers to the bytes of `document`.
///
/// Stops at the start tag that `stopPath` names, or as soon as a flat list of limited selectors has its matches.
/// With `expectedEncoding` the bytes are read in that encoding, and a declaration must agree with it. Faults of the
/// document (among them a DTD, and more than 1,000 levels) become the result's status; a path whose index is no
/// number throws std::bad_cast.
XmlResultSet readXml(std::string_view document, const XmlSelector& selector, std::string_view stopPath = {},
                     XmlReader* reader = nullptr, std::string_view expectedEncoding = {});

/// The first match of the path, decoded; empty when there is none. Throws std::runtime_error when the document
/// fails before the match, or the value cannot be decoded.
std::string readValue(std::string_view document, std::string_view path);

/// As readValue, but undecoded.
std::string readRawValue(std::string_view document, std::string_view path);

}  // namespace norv::util::xml
