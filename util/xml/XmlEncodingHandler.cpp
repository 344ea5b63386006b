/*
 * Checks the encoding named in an XML declaration against the expected one, and throws on a
 * mismatch.
 */
#include "util/xml/XmlEncodingHandler.h"

#include "util/Concat.h"
#include "util/Strings.h"
#include "util/Unicode.h"
#include "util/xml/Transcoding.h"
#include "util/xml/XmlReader.h"

namespace norv::util::xml {
namespace {

std::string normalized(std::string_view encoding) { return toLowerCase(trim(encoding)); }

}  // namespace

void XmlEncodingHandler::XMLDecl(const XMLCh*, const XMLCh* encoding, const XMLCh*, const XMLCh*) {
  if (!encoding || !*encoding) return;
  isDeclared_ = true;
  // isDeclared_ is already set, so the declaration is noted even without an expectation.
  if (expected_.empty()) return;
  declared_ = transcodeToUtf8(encoding, utf8_);
  // Case and outer blanks do not matter, but aliases are not resolved: "latin1" differs from
  // "ISO-8859-1".
  if (declared_ != expected_ && normalized(declared_) != normalized(expected_)) {
    throw WrongEncodingException(
        concat("Falsches Encoding der XML-Daten: \"", declared_, "\". Erwartetes Encoding ist \"", expected_, "\""));
  }
}

}  // namespace norv::util::xml
