/*
 * Starts a program with posix_spawn and follows it by its process id. A caller can hold it at a
 * named pipe, read its memory from /proc meanwhile, and at last collect its exit status. A nonzero
 * id_ stands for a process not yet reaped, so the operations that reap it set id_ to 0, and the
 * destructor then leaves it alone.
 */
#include "bench/ChildProcess.h"

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/Files.h"
#include "util/Concat.h"

namespace norv::bench {

ChildProcess::ChildProcess(std::vector<std::string> commandLine) {
  std::vector<char*> arguments;
  arguments.reserve(commandLine.size() + 1);
  for (std::string& argument : commandLine) arguments.push_back(argument.data());
  // posix_spawn needs a null at the end of the argument array.
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const int error = ::posix_spawn(&id_, arguments[0], &actions, nullptr, arguments.data(), environ);
  ::posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("cannot start " + commandLine[0]);
}

ChildProcess::~ChildProcess() {
  if (id_ == 0) return;
  ::kill(id_, SIGKILL);
  ::waitpid(id_, nullptr, 0);
}

void ChildProcess::holdAt(const std::string& pipe, std::string_view content, const std::function<void()>& meanwhile) {
  int descriptor = -1;
  // Without a reader this open fails at once, so success means that the program has the pipe open.
  while ((descriptor = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0) {
    if (::waitpid(id_, nullptr, WNOHANG) != 0) {
      id_ = 0;
      throw std::runtime_error("the program ended before it read " + pipe);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  meanwhile();
  // The descriptor still does not block, so content beyond the pipe's free space is written only
  // in part and counts as a failure.
  const bool written = ::write(descriptor, content.data(), content.size()) == std::ssize(content);
  ::close(descriptor);
  if (!written) throw std::runtime_error("cannot write to " + pipe);
}

double ChildProcess::megabytes(std::string_view key) const {
  const std::string status = host::readFile(util::concat("/proc/", id_, "/status"));
  const std::size_t line = status.find(key);
  if (line == status.npos) throw std::runtime_error(util::concat("the system reports no ", key));
  // The system counts in units of 1024 bytes: 40000 become 40.96.
  constexpr double kMegabytesPerUnit = 1024 / 1e6;
  return std::stod(status.substr(status.find(':', line) + 1)) * kMegabytesPerUnit;
}

void ChildProcess::finish() {
  int status = 0;
  // Clearing id_ first keeps the destructor off the reaped process even when this throws.
  if (::waitpid(std::exchange(id_, 0), &status, 0) < 0 || status != 0) throw std::runtime_error("the program failed");
}

}  // namespace norv::bench
