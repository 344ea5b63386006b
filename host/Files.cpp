/*
 * Reads files and standard input completely into strings through one shared loop, and implements
 * the file object on top of it and of POSIX calls, turning system errors into false.
 */
#include "host/Files.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include <unistd.h>

namespace norv::host {
namespace {

// unique_ptr skips its deleter for a null pointer, so fclose never receives the result of a failed
// fopen.
struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

std::string readToEnd(std::FILE* file) {
  // Must come first, while errno still holds the error from fopen.
  if (!file) throw std::system_error(errno, std::generic_category());
  std::string content;
  char buffer[BUFSIZ];
  while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, file)) content.append(buffer, count);
  // fread returns zero both at the end and on an error; only ferror tells them apart.
  if (std::ferror(file)) throw std::system_error(errno, std::generic_category());
  return content;
}

}  // namespace

// The temporary File lives until the full expression ends, so the file stays open while it is read
// and is closed even if reading throws.
std::string readFile(const std::string& path) { return readToEnd(File(std::fopen(path.c_str(), "rbe")).get()); }

std::string readStandardInput() { return readToEnd(stdin); }

bool FileSystemObject::exists() const { return ::access(path_.c_str(), F_OK) == 0; }

bool FileSystemObject::isWritable() const { return ::access(path_.c_str(), W_OK) == 0; }

bool FileSystemObject::create() { return File(std::fopen(path_.c_str(), "wxe")) != nullptr; }

bool FileSystemObject::remove() { return ::unlink(path_.c_str()) == 0; }

// On a system error the old content is kept, because the assignment happens only after a complete
// read.
bool FileSystemObject::readAll(std::string& content) const {
  try {
    content = readFile(path_);
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

}  // namespace norv::host
