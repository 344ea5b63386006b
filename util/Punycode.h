#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// Punycode (RFC 3492) for characters up to U+FFFF, and the domains of e-mail addresses in their two forms.
namespace norv::util::utf8str {

class PunycodeException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Of one label, without the prefix "xn--". Both throw PunycodeException.
std::string punycodeEncode(std::string_view label);
std::string punycodeDecode(std::string_view encoded);

bool needsPunycode(std::string_view label);
/// Lower-cases, encodes and prefixes a label that is not all ASCII. Throws PunycodeException.
std::string labelToAscii(std::string_view label);
/// Decodes a label that starts with "xn--" in lower case. Throws PunycodeException.
std::string labelToUnicode(std::string_view label);

/// Converts every label behind the last "@"; without one, the whole text is the domain.
std::string convertEmailDomain(std::string_view text, std::string (*convertLabel)(std::string_view));
/// On failure the result is empty.
bool emailToAscii(std::string_view address, std::string& result);
/// On failure the result is the address as it came.
bool emailToUnicode(std::string_view address, std::string& result);

}  // namespace norv::util::utf8str
