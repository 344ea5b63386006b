// The build step behind norv_embed(): writes a file's bytes as a C++ header.

#include <fstream>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>

#include <zlib.h>

namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  // This iterator takes every byte, whitespace included.
  return {std::istreambuf_iterator<char>(in), {}};
}

std::string compressed(const std::string& bytes) {
  // The bound covers the worst case; compress2 then sets `size` to the bytes used, and the resize
  // cuts off the rest.
  uLongf size = compressBound(bytes.size());
  std::string packed(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                bytes.size(), Z_BEST_COMPRESSION) != Z_OK) {
    throw std::runtime_error("cannot compress");
  }
  packed.resize(size);
  return packed;
}

// `bytes` may be compressed, while `fileSize` is the length before that, which a reader needs for
// its output buffer.
void writeHeader(const std::string& path, const std::string& name, const std::string& bytes, std::size_t fileSize) {
  constexpr std::size_t kBytesPerLine = 28;
  std::ofstream out(path, std::ios::binary);
  out << "#pragma once\n#include <string_view>\nnamespace norv::embedded {\n"
      << "inline constexpr std::size_t k" << name << "Size = " << fileSize << ";\n"
      << "inline constexpr std::string_view k" << name << "{\"" << std::oct << std::setfill('0');
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Ends one literal and begins the next; the compiler joins them.
    if (i % kBytesPerLine == 0) out << "\"\n\"";
    // Three digits are the most an octal escape takes, so no following digit can be drawn in: byte
    // 10 gives \012.
    out << '\\' << std::setw(3) << unsigned{static_cast<unsigned char>(bytes[i])};
  }
  // The explicit length keeps zero bytes from ending the view early.
  out << "\", " << std::dec << bytes.size() << "};\n}\n";
  // Flushing here brings out write errors that the destructor would swallow.
  if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) try {
  const bool compress = argc == 5 && std::string(argv[4]) == "COMPRESS";
  if (argc != 4 && !compress) throw std::runtime_error("usage: norv_embed_file NAME FILE HEADER [COMPRESS]");
  const std::string bytes = readFile(argv[2]);
  writeHeader(argv[3], argv[1], compress ? compressed(bytes) : bytes, bytes.size());
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
