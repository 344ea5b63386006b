/*
 * Replaces a file in one step: the content goes into a temporary file beside the target, which is
 * then renamed over it. A reader therefore sees either the old file or the complete new one. On
 * failure the old file stays and the temporary one is removed.
 */
#include "host/print/ReplaceFile.h"

#include <atomic>
#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "util/Concat.h"

namespace norv::host {
namespace {

std::error_code lastError() { return {errno, std::generic_category()}; }

// Beside the target, because a rename does not cross file systems.
int createTemporary(const std::filesystem::path& target, std::string& name) {
  // Process id and counter keep processes and threads apart; a leftover file of the same name just
  // leads to the next number.
  static std::atomic<unsigned> counter;
  for (;;) {
    name = target.parent_path() / util::concat(".norv-", ::getpid(), '-', counter++, ".tmp");
    const int file = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, DEFFILEMODE);
    if (file >= 0 || errno != EEXIST) return file;
  }
}

// write may take only part of the content or be interrupted by a signal; the loop goes on with the
// rest.
std::error_code writeAll(int file, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(file, content.data(), content.size());
    if (written < 0 && errno != EINTR) return lastError();
    if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

}  // namespace

std::error_code replaceFile(const std::string& path, std::string_view content) {
  std::error_code error;
  std::filesystem::path target = path;
  struct stat older {};
  const bool exists = ::stat(path.c_str(), &older) == 0;
  if (exists) {
    if (S_ISDIR(older.st_mode)) return std::make_error_code(std::errc::is_a_directory);
    if (!S_ISREG(older.st_mode)) return std::make_error_code(std::errc::not_supported);
    // A rename needs rights to the directory only, so without this check a read-only file would be
    // replaced.
    if (::access(path.c_str(), W_OK) != 0) return lastError();
    // Follows symbolic links, so that the rename replaces the file behind a link and not the link.
    target = std::filesystem::canonical(target, error);
    if (error) return error;
  }

  std::string temporary;
  const int file = createTemporary(target, temporary);
  if (file < 0) return lastError();
  if (exists) ::fchmod(file, older.st_mode & ACCESSPERMS);
  error = writeAll(file, content);
  // close can still report a failed write, so it counts, but an earlier error takes precedence.
  if (::close(file) != 0 && !error) error = lastError();
  if (!error && ::rename(temporary.c_str(), target.c_str()) != 0) error = lastError();
  if (error) ::unlink(temporary.c_str());
  return error;
}

}  // namespace norv::host
