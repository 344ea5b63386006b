/*
 * Carries out the commands once they are parsed: it processes envelopes and shows what a plug-in
 * declares. For each file, processFile reads, applies the arguments, checks, writes, prints and
 * saves, in that order. Trouble with files is thrown as a NorvException with a result code, while
 * codes from the session are passed on. Each file's code becomes an exit status, and the worst of
 * them is the answer.
 */
#include "host/cli/Commands.h"

#include <algorithm>
#include <iostream>
#include <system_error>

#include "host/Files.h"
#include "host/Session.h"
#include "host/cli/Report.h"
#include "host/print/ReplaceFile.h"
#include "util/Concat.h"
#include "util/NorvException.h"

namespace norv::host::cli {
namespace {

using exception::NorvException;

std::string readInput(const std::string& file) {
  try {
    return file == "-" ? readStandardInput() : readFile(file);
  } catch (const std::system_error& error) {
    // A missing file gets a code of its own, so that a mistyped name can be told from a failing
    // read.
    const bool missing = error.code() == std::errc::no_such_file_or_directory;
    throw NorvException(missing ? NORV_GLOBAL_DATEI_NICHT_GEFUNDEN : NORV_IO_FEHLER,
                        util::concat("Cannot read ", file, ": ", error.what()));
  }
}

void saveOutput(const std::string& file, std::string_view content) {
  if (const std::error_code error = replaceFile(file, content)) {
    throw NorvException(NORV_IO_FEHLER, util::concat("Cannot write ", file, ": ", error.message()));
  }
}

void applyArguments(const ProcessArguments& arguments, Filing& filing) {
  iface::ProcessingOptions& options = filing.getOptions();
  // Each choice switches off the opposite side: `errors` clears hints, `hints` clears send, and
  // `all` leaves both on.
  options.hints = arguments.rules != Rules::errors;
  options.send = arguments.rules != Rules::hints;
  options.transferData.herstellerId = arguments.manufacturerId;
  options.transferData.authenticated = !arguments.unauthenticated;
  if (arguments.testCase) filing.markAsTestCase();
  // Preview and footer take effect only together with a PDF name; without one, no print is
  // requested at all.
  if (arguments.pdf) {
    iface::PrintParameter print;
    print.dateiname = *arguments.pdf;
    print.vorschau = arguments.preview;
    print.fusstext = arguments.footer;
    filing.requestPrint(std::move(print));
  }
}

/// The verdict, or the code of what failed after it.
ResultCode processFile(Session& session, const std::string& file, const ProcessArguments& arguments, Results& results) {
  Filing filing(readInput(file));
  applyArguments(arguments, filing);
  const ResultCode verdict = session.check(filing);
  // Taken over right after the check, so that the findings reach the report even if writing or
  // printing fails below.
  results = std::move(filing.getResults());

  const bool writes = arguments.out && isAccepted(verdict);
  // A preview is also printed for a declaration that failed its check, but not after other
  // failures. With both outputs asked for and NORV_GLOBAL_PRUEF_FEHLER as verdict, a preview gives
  // a PDF and no envelope.
  const bool prints =
      arguments.pdf && (isAccepted(verdict) || (arguments.preview && verdict == NORV_GLOBAL_PRUEF_FEHLER));
  ResultCode failure = writes ? session.write(filing) : NORV_OK;
  // Printing is skipped once writing has failed, so the first failure is the one returned.
  if (prints && failure == NORV_OK) failure = session.print(filing);
  if (failure != NORV_OK) return failure;
  // Last, so that a script which finds a new envelope can rely on all the rest.
  if (writes) saveOutput(*arguments.out, filing.getOutputEnvelope());
  return verdict;
}

ExitStatus exitStatusOf(ResultCode code) {
  // Acceptance with hints is a success as well; only a failed check gives errorsFound, and every
  // other code is a failure.
  if (isAccepted(code)) return ExitStatus::accepted;
  return code == NORV_GLOBAL_PRUEF_FEHLER ? ExitStatus::errorsFound : ExitStatus::failed;
}

std::string_view nameOf(iface::ServiceKind kind) {
  // Without a default label, compilers can warn when a new kind is not handled; values outside the
  // list fall through to "unknown".
  switch (kind) {
    case iface::ServiceKind::selectList: return "select list";
    case iface::ServiceKind::dataProcessing: return "data processing";
    case iface::ServiceKind::processingInfo: return "processing information";
    case iface::ServiceKind::schemaResolver: return "schema resolver";
  }
  return "unknown";
}

/// A plug-in answers for its options one by one; these are the ones that this host knows to ask for.
constexpr std::string_view kOptionKeys[] = {
    "isBetaVersion",
    "verfahren",
    "datenArt",
    "allowNonAuthenticatedTransmission",
    "allowAuthenticatedTransmission",
    "allowPrinting",
    "transformNutzdaten",
    "allowTransportSchluessel",
    "validateXmlFull",
    "allowMultipleData",
    "validReceiver",
};

}  // namespace

ExitStatus process(const Plugin& plugin, const ProcessArguments& arguments) {
  // One session serves all files.
  Session session(plugin, arguments.settings);
  ExitStatus worst = ExitStatus::accepted;
  for (const std::string& file : arguments.files) {
    // Fresh for each file, and outside the lambda, so that what processFile stored before failing
    // is still there for the report.
    Results results;
    const ResultCode code = guarded([&] { return processFile(session, file, arguments, results); });
    // Flushed, so that a file's log lines stand right before its report.
    std::cout << (arguments.json ? toJson(file, code, results) : toText(file, code, results)) << std::flush;
    // Works because the enumerators run from best to worst: statuses 0, 2 and 1 give 2.
    worst = std::max(worst, exitStatusOf(code));
  }
  return worst;
}

void showInfo(const Plugin& plugin) {
  const auto show = [](std::string_view key, const auto& value) { std::cout << "  " << key << ": " << value << '\n'; };

  std::cout << "Versions\n";
  show("product", plugin.getVersions().product);
  show("file", plugin.getVersions().file);
  show("library", plugin.getVersions().library);

  std::cout << "Declaration\n";
  for (const int type : plugin.getTypes()) show("type", type);
  const auto resolver = plugin.createSchemaResolver();
  show("label", resolver->getLabel());
  // The root schema is shown only if the resolver names one.
  if (std::string name; resolver->getRootSchema(name)) show("root schema", name);

  for (const Registration& registration : plugin.getRegistrations()) {
    std::cout << "Service " << static_cast<int>(registration.kind) << " (" << nameOf(registration.kind) << ") for "
              << registration.typeName << '\n';
    show("getter", registration.getterName);
    for (const auto& [key, value] : registration.properties) show(key, value);
  }

  std::cout << "Options\n";
  const auto info = plugin.createProcessingInfo();
  for (const std::string_view key : kOptionKeys) {
    // Options that the plug-in does not answer are left out instead of being shown empty.
    if (std::string value; info->getProperty(key, value)) show(key, value);
  }
}

void showSchema(const Plugin& plugin, const std::string& name) {
  const std::optional<std::string> schema = plugin.getSchema(name);
  if (!schema) {
    throw NorvException(NORV_GLOBAL_KEINE_DATEN_VORHANDEN,
                        util::concat("There is no schema ", name, "; `norv info` names the root schema"));
  }
  // Written without an added line break, so redirected output is the schema text itself.
  std::cout << *schema;
}

void showSelectList(const Plugin& plugin, const std::string& field) {
  std::string lists;
  const ResultCode code = plugin.createSelectList()->getSelectList(field, lists);
  if (code != NORV_OK) {
    // An empty field name stands for all lists, hence the two messages.
    throw NorvException(code, field.empty() ? "There are no select lists" : "There is no select list for " + field);
  }
  std::cout << lists;
}

}  // namespace norv::host::cli
