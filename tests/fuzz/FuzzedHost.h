/*
 * Wraps the operations of a session so that a fuzzer can call them on arbitrary input and have the
 * common promises checked. Each call through run starts with an empty log, and print builds on
 * run, then examines and removes the files left in a temporary folder. A broken promise ends the
 * process through require.
 */
#pragma once

#include <filesystem>
#include <string>

#include "host/Session.h"
#include "tests/fuzz/Require.h"
#include "tests/support/Examples.h"
#include "tests/support/HostServices.h"
#include "tests/support/TemporaryDirectory.h"

namespace norv::fuzz {

// A rejected input is a verdict too; other codes mean that the operation itself failed.
inline bool isVerdict(ResultCode code) { return host::isAccepted(code) || code == NORV_GLOBAL_PRUEF_FEHLER; }

/// The instrumented plug-in in the stand-in host, with what must hold for any operation on any input.
class FuzzedHost {
 public:
  const host::Plugin& getPlugin() const { return plugin_; }
  std::string getPdfName() const { return folder_ / "a.pdf"; }

  ResultCode run(host::Session& session, ResultCode (host::Session::*operation)(host::Filing&), host::Filing& filing) {
    log_.lines.clear();
    const ResultCode code = (session.*operation)(filing);
    // These codes need no log line: a verdict, and the one for repeated payload elements.
    const bool speaksForItself = isVerdict(code) || code == NORV_IO_READER_MEHRFACHE_NUTZDATENBLOCK_ELEMENTE;
    require(speaksForItself || !log_.lines.empty(), "a failure comes with a line in the log", code);
    return code;
  }

  ResultCode print(host::Session& session, host::Filing& filing) {
    const ResultCode code = run(session, &host::Session::print, filing);
    require(code != NORV_OK || !folder_.list().empty(), "a print that succeeds leaves a file");
    // Runs after a failed print as well, and leaves the folder empty for the next input.
    for (const std::string& name : folder_.list()) {
      const std::string pdf = test::contentOf(folder_ / name);
      require(pdf.starts_with("%PDF-") && pdf.ends_with("%%EOF\n"), "a print leaves only whole PDFs", name);
      std::filesystem::remove(folder_ / name);
    }
    return code;
  }

  /// The errors of the last operation.
  std::string getLog() const {
    std::string text;
    for (const std::string& line : log_.lines) text += line + '\n';
    return text;
  }

 private:
  const host::Plugin plugin_;
  test::CapturedLog log_{test::iface::LogLevel::error};
  const test::TemporaryDirectory folder_;
};

}  // namespace norv::fuzz
