#pragma once

#include <cstdint>
#include <string_view>

namespace norv::tav2 {

/// A file that the build has compressed into the library.
struct EmbeddedDocument {
  std::string_view zlibStream;
  std::uint32_t uncompressedSize = 0;
};

}  // namespace norv::tav2
