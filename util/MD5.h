#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace norv::digest {

/// The digest of RFC 1321, of a message that may come in pieces. Good for mixing bits, not for security.
class MD5 {
 public:
  static constexpr std::size_t kDigestSize = 16;

  /// Adds `count` bytes from `data + offset` to the message and returns getDigest().
  const std::uint8_t* digest(const void* data, std::size_t offset, std::size_t count);
  /// The 16 bytes for the message so far. They belong to this object and change with the message.
  const std::uint8_t* getDigest() const { return digest_.data(); }
  /// -1, 0 or 1, by the bytes of the digests.
  int compare(const MD5& other) const { return digest_ < other.digest_ ? -1 : digest_ == other.digest_ ? 0 : 1; }

 private:
  using Digest = std::array<std::uint8_t, kDigestSize>;

  class Message {
   public:
    void add(std::uint8_t byte);
    Digest digest() const;

   private:
    static constexpr std::size_t kBlockSize = 64;

    void transformBlock();

    std::uint64_t size_ = 0;
    std::array<std::uint32_t, 4> state_{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    std::array<std::uint32_t, kBlockSize / 4> block_{};
  };

  Message message_;
  Digest digest_ = message_.digest();
};

}  // namespace norv::digest
