/*
 * Checks the digest against the test suite of RFC 1321, feeding each message once as a whole and
 * once byte by byte through separate objects.
 */
#include <gtest/gtest.h>

#include "util/Conversions.h"
#include "util/MD5.h"

namespace norv::digest {
namespace {

std::string hex(const std::uint8_t* digest) {
  std::string text;
  for (std::size_t i = 0; i < MD5::kDigestSize; ++i) text += util::toHexString(digest[i], false);
  return text;
}

TEST(MD5, AgreesWithRfc1321WholeAndByteByByte) {
  const std::pair<std::string_view, const char*> suite[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& [message, expected] : suite) {
    MD5 whole;
    EXPECT_EQ(hex(whole.digest(message.data(), 0, message.size())), expected);
    MD5 inPieces;
    // The 80-byte message fills one 64-byte block and leaves 16 bytes, so state must survive
    // between calls.
    for (std::size_t at = 0; at < message.size(); ++at) inPieces.digest(message.data(), at, 1);
    EXPECT_EQ(hex(inPieces.getDigest()), expected);
    // suite[0] holds the digest of no input, which a fresh MD5 also has. Lowercase hex texts of
    // equal length sort like their bytes, so comparing them predicts the sign: "0cc1..." gives -1
    // and "f96b..." gives 1.
    EXPECT_EQ(whole.compare(MD5()), message.empty() ? 0 : std::string_view(expected) < suite[0].second ? -1 : 1);
  }
}

}  // namespace
}  // namespace norv::digest
