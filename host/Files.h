/*
 * Declares whole-file reading that throws on failure, and a file object bound to a path that
 * reports failure as false.
 */
#pragma once

#include <string>
#include <string_view>

#include "host/Namespaces.h"
#include "host/include/HostServices.h"

namespace norv::host {

// Both throw std::system_error.
std::string readFile(const std::string& path);
std::string readStandardInput();

class FileSystemObject final : public iface::IFileSystemObject {
 public:
  // Only stores the path, without touching the file system. Call it first, since the other
  // operations work on path_.
  void setPath(std::string_view path) override { path_ = path; }
  std::string getPath() const override { return path_; }
  bool exists() const override;
  bool isWritable() const override;
  /// Fails for a file that is there already.
  bool create() override;
  bool remove() override;
  bool readAll(std::string& content) const override;

 private:
  std::string path_;
};

}  // namespace norv::host
