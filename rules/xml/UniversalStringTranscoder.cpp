/*
 * Converts text through one Xerces UTF-8 transcoder, which the constructor creates and both
 * directions share. Xerces must be initialised before, because that sets fgTransService. Each
 * conversion sizes its buffer for the worst case and then cuts it to the length reported.
 */
#include "rules/xml/UniversalStringTranscoder.h"

#include <stdexcept>
#include <vector>

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>

namespace sivrelrules_54_0 {

UniversalStringTranscoder::UniversalStringTranscoder() {
  constexpr XMLSize_t kBlockSize = 4096;
  auto code = xercesc::XMLTransService::Ok;
  // OutOfMemoryException does not derive from XMLException, so it needs a handler of its own.
  try {
    transcoder_.reset(xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(xercesc::XMLRecognizer::UTF_8,
                                                                                      code, kBlockSize));
  } catch (const xercesc::OutOfMemoryException&) {
    throw std::runtime_error("Could not create transcoder: Out of memory");
  }
  if (!transcoder_ || code != xercesc::XMLTransService::Ok) {
    throw std::runtime_error("Could not create UTF-8-std::string transcoder.");
  }
}

std::string UniversalStringTranscoder::transcodeToUtf8(std::u16string_view text) {
  // Nearly all text is ASCII, so narrow it first and ask afterwards.
  std::string bytes(text.size(), '\0');
  char16_t allBits = 0;
  char* byte = bytes.data();
  for (const char16_t unit : text) {
    allBits |= unit;
    *byte++ = static_cast<char>(unit);
  }
  // A bit above the lowest seven is set here if any unit had it, so one comparison covers the
  // whole text, and an empty text returns here too.
  if (allBits < 0x80) return bytes;

  // A unit up to U+FFFF takes at most three bytes, and a surrogate pair takes four for two units.
  constexpr std::size_t kMaxBytesPerUnit = 3;
  bytes.resize(kMaxBytesPerUnit * text.size());
  XMLSize_t unitsRead = 0;
  bytes.resize(transcoder_->transcodeTo(text.data(), text.size(), reinterpret_cast<XMLByte*>(bytes.data()),
                                        bytes.size(), unitsRead, xercesc::XMLTranscoder::UnRep_Throw));
  return bytes;
}

std::u16string UniversalStringTranscoder::transcodeFromUtf8(std::string_view text) {
  // UTF-8 never has fewer bytes than UTF-16 has units: one to three bytes give one unit, four give
  // two.
  std::u16string units(text.size(), u'\0');
  std::vector<unsigned char> sizes(text.size());
  XMLSize_t bytesRead = 0;
  units.resize(transcoder_->transcodeFrom(reinterpret_cast<const XMLByte*>(text.data()), text.size(), units.data(),
                                          units.size(), bytesRead, sizes.data()));
  return units;
}

}  // namespace sivrelrules_54_0
