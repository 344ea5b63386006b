#include "comp/norvtav2/print/fixations/BaseFixation2.h"

#include "host/include/print/PrintException.h"
#include "util/Conversions.h"

namespace norv::print2::businesslogic {
namespace {

/// The values of the engine's "norv.betriebsmodus".
enum class HostMode { server = 1, client = 2 };

[[noreturn]] void abortFixation(std::string_view message, int line) {
  throw PrintException(message, R"(comp\norvtav2\print\fixations\BaseFixation2)", line);
}

void logVersandart(const iface::IPrintDaten& daten) {
  logLine(LogLevel::progress, "Steuerfall Versandart: ", steuerfallOf(daten).getVersandart());
}

struct Druckmodus {
  std::string_view name;
  std::string_view hinweis;
  bool isError = false;
};

Druckmodus describe(PrintMode mode) {
  switch (mode) {
    case PrintMode::unknown: return {"UNKNOWN", "Unbekannter Druckmodus", true};
    case PrintMode::preview: return {"PREVIEW", "*** Vorschau ***"};
    case PrintMode::live: return {"LIVE", " "};
    case PrintMode::debug: return {"DEBUG", "*** Debugversion ***"};
  }
  return {"UNGUELTIG", "Ungueltiger Druckmodus", true};
}

}  // namespace

void BaseFixation2::fixate(FormatState& state, const std::vector<std::string>&, const SimplyTypedMap& klassenVariablen,
                           SimplyTypedMap& exports) {
  const DataSetService service = getDataSetService(state);
  if (!service) abortFixation("DataSetService nicht vorhanden - BaseFixation wird abgebrochen", /*line=*/99);
  const iface::IPrintDaten* daten = service->getPrintDaten();
  if (!daten) {
    abortFixation(
        "Keine Steuerfalldaten vorhanden. Besteht eine NoRVData Anbindung? Klasse nicht funktionsfaehig - BaseFixation "
        "wird abgebrochen",
        /*line=*/104);
  }
  const Variables globals = getVariables(state, variable_scope_t::global);
  if (!globals) abortFixation("Keine globalen Variablen gefunden - BaseFixation wird abgebrochen", /*line=*/111);

  exportSigniert(*globals, daten);
  exportTestfall(*service, exports);
  exportOperatingMode(state, *globals);
  exportProgrammversion(*daten, *globals, exports);
  exportHashcode(steuerfallOf(*daten).getHashcode(), exports);
  exportUebermittlungszeitpunkt(daten, exports);
  exportFeldvariablen(state, klassenVariablen, exports, "feldvariablen.feldids", /*optional=*/false);
  exportFeldvariablen(state, klassenVariablen, exports, "feldvariablen.feldids.optional", /*optional=*/true);
  exportFeldwerte(state, exports, "NorvPrintDebugVariable");
  exportDruckmodus(readPrintMode(*globals), exports);
  exports.setStringVariable(var::kCopyright, "");
}

bool BaseFixation2::exportVersandart(const iface::IPrintDaten* daten) const {
  if (!daten) {
    logLine(LogLevel::error, "Kein Steuerfall übergeben!");
    abortFixation("Kein Steuerfall übergeben! - Abbruch.", /*line=*/653);
  }
  logVersandart(*daten);
  return steuerfallOf(*daten).isMitSendAuthVersendet();
}

void BaseFixation2::exportSigniert(FormatStateVariables& globals, const iface::IPrintDaten* daten) const {
  const bool signiert = exportVersandart(daten);
  if (std::string earlier; globals.getStringVariable(var::kIstSigniert, earlier)) {
    logLine(LogLevel::progress, "Ausdruck gilt bereits als signiert: ", earlier);
    return;
  }
  logVersandart(*daten);
  globals.setStringVariable(var::kIstSigniert, signiert ? kJa : kNein);
  logLine(LogLevel::progress, signiert ? "Ausdruck gilt als signiert" : "Ausdruck gilt als nicht signiert");
}

void BaseFixation2::exportTestfall(const DataSetServiceNoRVDataImpl& service, SimplyTypedMap& exports) const {
  const iface::IPrintDaten* daten = accessPrintDaten(service);
  if (!daten) return;
  const std::string& merker = steuerfallOf(*daten).getTestmerker();
  exports.setStringVariable("datensatz.testmerker", merker);
  logLine(LogLevel::progress, "Testmerker: ", merker);
  logLine(LogLevel::progress, "Hersteller: ", steuerfallOf(*daten).getHersteller());

  const bool testfall = !merker.empty() && merker != "0" && merker != "000000000";
  logLine(LogLevel::progress, testfall ? "Steuerfall ist ein Testfall" : "Steuerfall ist kein Testfall");
  exports.setStringVariable("export.steuerfall.istTestfall", testfall ? kJa : kNein);
}

void BaseFixation2::exportOperatingMode(const FormatState& state, FormatStateVariables& globals) const {
  if (!getDataSetService(state)) {
    abortFixation("DataSetService nicht vorhanden - exportOperatingMode wird abgebrochen", /*line=*/157);
  }
  if (globals.hasVariable(var::kBetriebsmodus)) return;

  constexpr std::string_view kHostMode = "norv.betriebsmodus";
  const bool given = globals.hasVariable(kHostMode);
  if (!given) {
    logLine(LogLevel::warning, "Betriebsmodus per Variable ", kHostMode,
            " NICHT angegeben - Annahme: Client - Betrieb");
  }
  const HostMode mode = given ? static_cast<HostMode>(util::toInt(readText(globals, kHostMode), 0)) : HostMode::client;
  const std::string_view name = mode == HostMode::client   ? betriebsmodus::kClient
                                : mode == HostMode::server ? betriebsmodus::kServer
                                                           : betriebsmodus::kUnbekannt;
  globals.setStringVariable(var::kBetriebsmodus, name);
  switch (mode) {
    case HostMode::client: exportZusatzA(globals); break;
    case HostMode::server: exportZusatzB(globals); break;
    default: logLine(LogLevel::error, "Unbekannter Betriebsmodus von norvprint: ", static_cast<int>(mode));
  }
  if (given) logLine(LogLevel::progress, "NoRVPrint Betriebsmodus: ", name);
}

void BaseFixation2::exportDruckmodus(PrintMode mode, SimplyTypedMap& exports) const {
  const Druckmodus modus = describe(mode);
  exports.setStringVariable("export.druckmodus", modus.name);
  exports.setStringVariable("export.druckmodus.hinweis", modus.hinweis);
  if (modus.isError) logLine(LogLevel::error, modus.hinweis);
}

}  // namespace norv::print2::businesslogic
