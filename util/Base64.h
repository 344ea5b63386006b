#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Base64 decoding (RFC 4648). CR and LF are skipped wherever they stand. Every function throws std::runtime_error when
/// the number of the other characters is no multiple of four.
namespace norv::util {

/// Appends the bytes. A character outside the alphabet does not stop it, but spoils its group and makes the result
/// false. Null is the empty text.
bool base64DecodeInto(const char* text, std::size_t length, std::string& out);
/// Does not tell of characters outside the alphabet.
std::string base64Decode(std::string_view text);
/// Writes at most length / 4 * 3 bytes and returns their number. Throws std::runtime_error for a null pointer too.
std::size_t base64DecodeBuffer(void* out, const void* text, std::size_t length);
/// Room enough for a text of that length; here line breaks count.
std::size_t base64DecodedSize(std::size_t length);

}  // namespace norv::util
