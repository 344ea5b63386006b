#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace norv::bench {

/// A running program whose standard output is thrown away. All operations throw std::runtime_error.
class ChildProcess {
 public:
  explicit ChildProcess(std::vector<std::string> commandLine);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  /// Kills a program that is still running.
  ~ChildProcess();

  /// Waits until the program opens the named pipe, calls `meanwhile`, and then lets it read `content`.
  void holdAt(const std::string& pipe, std::string_view content, const std::function<void()>& meanwhile);

  /// "VmRSS" is what is resident now, "VmHWM" the most that ever was. (The peak that wait4 reports is no use: it
  /// starts from the parent's.)
  double megabytes(std::string_view key) const;

  /// Waits for the end, which must come with status 0.
  void finish();

 private:
  pid_t id_ = 0;
};

}  // namespace norv::bench
