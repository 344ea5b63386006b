/*
 * Moves text between UTF-8 and the UTF-16 of Xerces, with a transcoder that the caller supplies.
 * On the way to UTF-8, pure ASCII bypasses the transcoder, and onError decides what becomes of
 * text that Xerces rejects. On the way back, Xerces' exceptions pass through to the caller.
 */
#include "util/xml/Transcoding.h"

#include <algorithm>
#include <stdexcept>

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include "util/Concat.h"
#include "util/Utf8.h"

namespace norv::util::xml {
namespace {

using Units = std::basic_string_view<XMLCh>;

std::string toAscii(Units units) {
  std::string text(units.size(), '?');
  std::ranges::transform(units, text.begin(), [](XMLCh unit) { return isAscii(unit) ? static_cast<char>(unit) : '?'; });
  return text;
}

}  // namespace

std::unique_ptr<xercesc::XMLTranscoder> makeTranscoder(std::string_view encoding) {
  constexpr XMLSize_t kBlockSize = 4096;
  // Encoding names are ASCII. Given as bytes, Xerces would convert them under a process-wide lock.
  const XercesString name(encoding.begin(), encoding.end());
  try {
    auto code = xercesc::XMLTransService::Ok;
    std::unique_ptr<xercesc::XMLTranscoder> transcoder(
        xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(name.c_str(), code, kBlockSize));
    // Callers need to test only for null, not for a code as well.
    if (code != xercesc::XMLTransService::Ok) transcoder.reset();
    return transcoder;
  } catch (const xercesc::OutOfMemoryException&) {
    return nullptr;
  }
}

std::string transcodeToUtf8(const XMLCh* text, xercesc::XMLTranscoder& utf8, TranscodingError onError) {
  if (!text) return {};
  const Units units(text);
  // ASCII has the same values in both encodings, so no '?' can arise here.
  if (std::ranges::all_of(units, isAscii)) return toAscii(units);
  try {
    const xercesc::TranscodeToStr bytes(units.data(), units.size(), &utf8);
    return {reinterpret_cast<const char*>(bytes.str()), bytes.length()};
  } catch (const xercesc::OutOfMemoryException&) {
    return {};
  } catch (const xercesc::XMLException& e) {
    if (onError == TranscodingError::substitute) return toAscii(units);
    if (onError == TranscodingError::discard) return {};
    // Xerces' message is transcoded with discard, so a failure there gives an empty text instead
    // of coming back to this line.
    throw std::runtime_error(concat("Fehler beim Transkodieren von Unicode: \"",
                                    transcodeToUtf8(e.getMessage(), utf8, TranscodingError::discard),
                                    "\" Fehlercode: ", static_cast<int>(e.getCode())));
  }
}

XercesString transcodeFromUtf8(std::string_view text, xercesc::XMLTranscoder& utf8) {
  // An empty view may hold a null pointer, which thus never gets to Xerces.
  if (text.empty()) return {};
  const xercesc::TranscodeFromStr units(reinterpret_cast<const XMLByte*>(text.data()), text.size(), &utf8);
  return {units.str(), units.length()};
}

}  // namespace norv::util::xml
