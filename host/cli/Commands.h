#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/Plugin.h"
#include "util/ResultCode.h"

// What the command line does once it is parsed. Results go to standard output, log lines to standard error.
namespace norv::host::cli {

/// From the best to the worst.
enum class ExitStatus { accepted = 0, errorsFound = 1, failed = 2 };

enum class Rules { all, errors, hints };

struct ProcessArguments {
  /// "-" is standard input.
  std::vector<std::string> files;
  Settings settings;
  Rules rules = Rules::all;
  bool testCase = false;
  std::string manufacturerId;
  bool json = false;

  // For a single file.
  std::optional<std::string> out;
  std::optional<std::string> pdf;
  bool preview = false;
  bool unauthenticated = false;
  std::string footer;
};

/// Reports on each file, whatever becomes of the others, and answers the worst status.
ExitStatus process(const Plugin& plugin, const ProcessArguments& arguments);

// These throw NorvException when there is nothing to show.
void showInfo(const Plugin& plugin);
void showSchema(const Plugin& plugin, const std::string& name);
void showSelectList(const Plugin& plugin, const std::string& field);

}  // namespace norv::host::cli
