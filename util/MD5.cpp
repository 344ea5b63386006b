#include "util/MD5.h"

#include <bit>

namespace norv::digest {
namespace {

/// The whole part of 2^32 * |sin(step + 1)|.
constexpr std::uint32_t kSines[] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};
constexpr int kRotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

}  // namespace

const std::uint8_t* MD5::digest(const void* data, std::size_t offset, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) message_.add(static_cast<const std::uint8_t*>(data)[offset + i]);
  digest_ = message_.digest();
  return getDigest();
}

void MD5::Message::add(std::uint8_t byte) {
  // Four bytes shifted in from the top make a little-endian word.
  std::uint32_t& word = block_[size_ % kBlockSize / 4];
  word = word >> 8 | std::uint32_t{byte} << 24;
  if (++size_ % kBlockSize == 0) transformBlock();
}

MD5::Digest MD5::Message::digest() const {
  const std::uint64_t bits = size_ * 8;
  Message padded = *this;
  padded.add(0x80);
  while (padded.size_ % kBlockSize != kBlockSize - sizeof bits) padded.add(0);
  for (std::size_t i = 0; i < sizeof bits; ++i) padded.add(static_cast<std::uint8_t>(bits >> 8 * i));

  Digest bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bytes[i] = static_cast<std::uint8_t>(padded.state_[i / 4] >> i % 4 * 8);
  }
  return bytes;
}

void MD5::Message::transformBlock() {
  auto [a, b, c, d] = state_;
  for (std::size_t step = 0; step < std::size(kSines); ++step) {
    const std::size_t round = step / 16;
    switch (round) {
      case 0: a += ((b & c) | (~b & d)) + block_[step]; break;
      case 1: a += ((b & d) | (c & ~d)) + block_[(5 * step + 1) % 16]; break;
      case 2: a += (b ^ c ^ d) + block_[(3 * step + 5) % 16]; break;
      default: a += (c ^ (b | ~d)) + block_[7 * step % 16]; break;
    }
    const std::uint32_t mixed = b + std::rotl(a + kSines[step], kRotations[round][step % 4]);
    a = d;
    d = c;
    c = b;
    b = mixed;
  }
  state_ = {state_[0] + a, state_[1] + b, state_[2] + c, state_[3] + d};
}

}  // namespace norv::digest
