#pragma once

#include <string>
#include <string_view>

#include "util/Path.h"

namespace norv::util {

/// What the operating system knows about files; implemented in OperatingSystem.cpp. Its file names are UTF-8.
namespace FileSystem {

enum class FileType { notExisting = 0, file = 2, directory = 3 };

/// A name that no file can have does not exist. Throws NorvException when the system does not tell, as without access.
FileType getFileType(const Path& path);
inline bool exists(const Path& path) { return getFileType(path) != FileType::notExisting; }
/// Whether the existing file can be opened for reading and writing while nobody holds a lock on it. Leaves it as it is.
bool canOpenExclusively(const Path& path);

// These two throw NorvException.
Path getCurrentDirectory();
/// Ends with a separator.
Path getTempDirectory();

// These three give the empty path when the system does not tell.
Path getProcessFileName();
/// The program or shared library that holds the address; for null, the one that holds this code.
Path getModuleFileName(const void* address = nullptr);
inline Path getModuleDirectory(const void* address = nullptr) { return getModuleFileName(address).getParent(); }

/// Null gives the empty text. Throws NorvException for half a surrogate pair.
std::string toFileApiString(const char16_t* text);

}  // namespace FileSystem

inline std::string toLibraryFileName(std::string_view name) { return std::string(name) + ".dll"; }

}  // namespace norv::util
