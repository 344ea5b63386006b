/*
 * Parses the command line and runs the chosen command. The options write straight into a
 * ProcessArguments object or a name owned by run, so these must live until parsing is over. Only
 * then is the plug-in created and the command carried out. Failures end up as one line on standard
 * error and the failed status.
 */
#include <csignal>
#include <iostream>
#include <map>

#include <CLI/CLI.hpp>

#include "host/Session.h"
#include "host/cli/Commands.h"
#include "host/cli/Report.h"
#include "util/DecimalText.h"
#include "util/NorvException.h"

namespace norv::host::cli {
namespace {

void setLogLevelOf(ProcessArguments& arguments, iface::LogLevel level) {
  setLogLevel(level);
  // The lowest level also switches on debugLogging in the session's settings; any higher level
  // switches it off again.
  arguments.settings.debugLogging = level == iface::LogLevel::trace;
}

CLI::App* addProcessCommand(CLI::App& app, ProcessArguments& arguments) {
  static const std::map<std::string, Rules> kRules{
      {"all", Rules::all}, {"errors", Rules::errors}, {"hints", Rules::hints}};
  // For a check, an empty string means valid and any other text is the error message. Empty input
  // is refused explicitly.
  const auto isNumber = [](const std::string& text) {
    return !text.empty() && util::allDigits(text) ? "" : "not a number: " + text;
  };

  CLI::App* command = app.add_subcommand("process", "Read and check envelopes");
  command->add_option("FILE", arguments.files, "The envelopes; - is standard input")->required()->type_name("");
  // The check runs before the function and admits only the keys of the map, so at() finds its
  // entry.
  command
      ->add_option_function<std::string>(
          "--rules", [&](const std::string& name) { arguments.rules = kRules.at(name); },
          "The rules to run (default: all)")
      ->check(CLI::IsMember(kRules))
      ->option_text("all|errors|hints");
  command->add_flag("--test-case", arguments.testCase, "Treat the declarations as test cases");
  command->add_option("--test-date", arguments.settings.testDate, "The day on which to check a test case")
      ->option_text("YYYYMMDD");
  command->add_option("--manufacturer-id", arguments.manufacturerId, "The number of the software's manufacturer")
      ->check(isNumber)
      ->option_text("N");
  // The range check comes first, so the cast in the function only sees values from trace to error.
  command
      ->add_option_function<int>(
          "--log-level", [&](int level) { setLogLevelOf(arguments, static_cast<iface::LogLevel>(level)); },
          "The lowest level to log on standard error: 0 debug to 4 errors (default: 4)")
      ->check(CLI::Range(static_cast<int>(iface::LogLevel::trace), static_cast<int>(iface::LogLevel::error)))
      ->option_text("0..4");
  command->add_flag("--json", arguments.json, "Report one JSON object per file, each on one line");

  const auto forOneFile = [](CLI::Option* option) { return option->group("For a single file"); };
  forOneFile(command->add_option("--out", arguments.out, "Write the processed envelope, if it is accepted"))
      ->option_text("FILE");
  // Kept in a variable because the options for printing refer to it.
  CLI::Option* pdf = forOneFile(command->add_option("--pdf", arguments.pdf, "Print the declaration, if it is accepted"))
                         ->option_text("FILE");
  // With needs(), giving one of these options without --pdf is a usage error instead of being
  // silently ignored.
  const auto forPdf = [pdf](CLI::Option* option) { return option->needs(pdf)->group("With --pdf"); };
  forPdf(command->add_flag("--preview", arguments.preview, "Print a preview, even of a declaration with errors"))
      ->option_text(" ");
  forPdf(command->add_flag("--unauthenticated", arguments.unauthenticated, "Print for signing on paper"))
      ->option_text(" ");
  forPdf(command->add_option("--footer", arguments.footer, "A text for the foot of every page"))->option_text("TEXT");
  forPdf(command->add_option("--template", arguments.settings.printTemplate, "A print template of your own"))
      ->check(CLI::ExistingFile)
      ->option_text("FILE");

  command->callback([&] {
    // Several files would overwrite each other's output. The callback runs within parse(), so the
    // exception reaches the handler in run like any other usage error.
    if ((arguments.out || arguments.pdf) && arguments.files.size() > 1) {
      throw CLI::ValidationError("--out and --pdf are for a single file");
    }
  });
  return command;
}

ExitStatus run(int argc, char** argv) {
  CLI::App app("Checks, writes back and prints the German annual VAT declaration (K71, 2024).", "norv");
  app.footer("Exit status: 0 accepted, with or without hints; 1 errors found; 2 anything else.");
  // Exactly one subcommand is required, so just one of the branches below runs.
  app.require_subcommand(1);

  ProcessArguments arguments;
  const CLI::App* processCommand = addProcessCommand(app, arguments);
  const CLI::App* infoCommand = app.add_subcommand("info", "Show the plug-in's versions, registrations and options");
  // Shared by two subcommands, which is possible because only one of them can be given. For
  // select-list it may stay empty, which asks for all lists.
  std::string name;
  CLI::App* schemaCommand = app.add_subcommand("schema", "Print one of the plug-in's schemas");
  schemaCommand->add_option("NAME", name, "Such as K71-2024.xsd")->required();
  CLI::App* listCommand = app.add_subcommand("select-list", "Print the values of open enumerations");
  listCommand->add_option("FIELD", name, "One field instead of all");

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives as an exception, but with exit code 0. The library's other
    // codes are all reduced to `failed`, to keep to the statuses in the footer.
    const bool askedForHelp = app.exit(error) == 0;
    return askedForHelp ? ExitStatus::accepted : ExitStatus::failed;
  }

  ExitStatus status = ExitStatus::accepted;
  const ResultCode code = guarded([&] {
    // Created after parsing, so that help and usage errors do not depend on it, and inside
    // guarded, so that its failures are reported like those of the commands.
    const Plugin plugin;
    // A subcommand converts to true if it was given on the command line.
    if (*processCommand) status = process(plugin, arguments);
    if (*infoCommand) showInfo(plugin);
    if (*schemaCommand) showSchema(plugin, name);
    if (*listCommand) showSelectList(plugin, name);
    // Buffered output may fail only now, for example on a full disk. Without this test the command
    // would report success for output that was lost.
    if (!std::cout.flush()) throw exception::NorvException(NORV_IO_FEHLER, "Cannot write to standard output");
    return NORV_OK;
  });
  // The status of process counts only if nothing failed around it; lost output outranks even an
  // accepted file.
  if (code == NORV_OK) return status;
  std::cerr << "norv: failed: " << describeCode(code) << '\n';
  return ExitStatus::failed;
}

}  // namespace
}  // namespace norv::host::cli

int main(int argc, char** argv) {
  // A limit on the size of files is to fail a write, as a full disk does, and not to end the process in mid-write.
  std::signal(SIGXFSZ, SIG_IGN);
  return static_cast<int>(norv::host::cli::run(argc, argv));
}
