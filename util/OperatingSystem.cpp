// Every call of the library to the operating system: the one file to port.

#include "util/OperatingSystem.h"

#include <cerrno>
#include <chrono>
#include <filesystem>

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "util/Concat.h"
#include "util/FileSystem.h"
#include "util/NorvException.h"
#include "util/Utf8.h"

namespace norv::util {
namespace {

using exception::NorvException;

constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;

TimeValue now() {
  const std::int64_t microseconds = std::chrono::system_clock::now().time_since_epoch() / std::chrono::microseconds(1);
  return {microseconds / kMicrosecondsPerSecond, static_cast<std::int32_t>(microseconds % kMicrosecondsPerSecond)};
}

/// The system would take the text before a zero byte for the name.
bool isPossibleName(const Path& path) { return path.getString().find('\0') == std::string::npos; }

bool meansAbsence(int error) {
  return error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG || error == EINVAL || error == ENODEV ||
         error == ENXIO || error == ENOMEDIUM;
}

Path directoryOrThrow(const std::filesystem::path& directory, const std::error_code& error, std::string_view what) {
  if (!error) return directory.native();
  throw NorvException(NORV_GLOBAL_DATEI_NICHT_GEFUNDEN,
                      concat("Konnte das ", what, " nicht ermitteln, Systemfehlercode ", error.value()));
}

}  // namespace

LocalTime currentLocalTime() {
  const TimeValue time = now();
  const std::time_t seconds = time.seconds;
  LocalTime local{.millisecond = time.microseconds / 1000};
  localtime_r(&seconds, &local.calendar);
  return local;
}

int getTimeOfDay(TimeValue* time, TimeZone* zone) {
  if (time) *time = now();
  if (zone) {
    tzset();
    *zone = {static_cast<int>(timezone / 60), daylight != 0};
  }
  return 0;
}

TimeValue fileTimeToTimeval(std::uint64_t fileTime) {
  constexpr std::int64_t kSecondsFrom1601To1970 = 11'644'473'600;
  const auto microseconds = static_cast<std::int64_t>(fileTime / 10);
  return {microseconds / kMicrosecondsPerSecond - kSecondsFrom1601To1970,
          static_cast<std::int32_t>(microseconds % kMicrosecondsPerSecond)};
}

std::uint32_t processId() { return static_cast<std::uint32_t>(getpid()); }

std::uint32_t processorTime() { return static_cast<std::uint32_t>(std::clock()); }

FileSystem::FileType FileSystem::getFileType(const Path& path) {
  if (!isPossibleName(path)) return FileType::notExisting;
  const std::string name = path.getPosixString();
  struct stat status {};
  if (stat(name.c_str(), &status) == 0) return S_ISDIR(status.st_mode) ? FileType::directory : FileType::file;
  const int error = errno;
  if (meansAbsence(error)) return FileType::notExisting;
  throw NorvException(
      NORV_GLOBAL_DATEIZUGRIFF_VERWEIGERT,
      concat("Die Dateiattribute von ", path.getString(), " konnten nicht gelesen werden, Systemfehlercode ", error));
}

bool FileSystem::canOpenExclusively(const Path& path) {
  if (!isPossibleName(path)) return false;
  const int file = open(path.getPosixString().c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (file < 0) return false;
  // On a file system without locks nobody holds one.
  const bool held = flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  close(file);
  return !held;
}

Path FileSystem::getCurrentDirectory() {
  std::error_code error;
  const auto directory = std::filesystem::current_path(error);
  return directoryOrThrow(directory, error, "aktuelle Arbeitsverzeichnis");
}

Path FileSystem::getTempDirectory() {
  std::error_code error;
  const auto directory = std::filesystem::temp_directory_path(error);
  return directoryOrThrow(directory / "", error, "Anwenderverzeichnis fuer temporaere Dateien");
}

Path FileSystem::getProcessFileName() {
  std::error_code ignored;
  return std::filesystem::read_symlink("/proc/self/exe", ignored).native();
}

Path FileSystem::getModuleFileName(const void* address) {
  static constexpr char kInThisModule = 0;
  Dl_info info{};
  link_map* module = nullptr;
  if (!dladdr1(address ? address : &kInThisModule, &info, reinterpret_cast<void**>(&module), RTLD_DL_LINKMAP))
    return {};
  // The loader has no name for the program itself.
  if (*module->l_name == '\0') return getProcessFileName();
  std::error_code ignored;
  return std::filesystem::absolute(module->l_name, ignored).lexically_normal().native();
}

std::string FileSystem::toFileApiString(const char16_t* text) {
  if (auto converted = utf16ToUtf8(text ? text : u"")) return *std::move(converted);
  throw NorvException(NORV_GLOBAL_DATEI_NICHT_GEFUNDEN,
                      "Unicode-Pfad enthaelt Zeichen, die in der FileAPI-Codepage nicht vorhanden sind");
}

}  // namespace norv::util
