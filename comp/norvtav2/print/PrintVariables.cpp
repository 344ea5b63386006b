#include "comp/norvtav2/print/PrintVariables.h"

namespace norv::print2 {

std::string readText(const SimplyTypedMap& variables, std::string_view name) {
  std::string text;
  variables.getStringVariable(name, text);
  return text;
}

std::string readText(const FormatState& state, variable_scope_t scope, std::string_view name) {
  const Variables variables = state.getVariables(scope);
  return variables ? readText(*variables, name) : std::string();
}

std::int32_t readInt(const SimplyTypedMap& variables, std::string_view name, std::int32_t fallback) {
  variables.getIntVariable(name, fallback);
  return fallback;
}

PrintMode readPrintMode(const SimplyTypedMap& globals) {
  return static_cast<PrintMode>(readInt(globals, getNORVPRINT2_CONTEXT_PRINT_MODE(), 0));
}

bool isFZDoderKEeU(const SimplyTypedMap& variables) {
  const std::string typ = readText(variables, var::kDokumentTyp);
  return typ == dokumenttyp::kFZD || typ == dokumenttyp::kFZDoMStB || typ == dokumenttyp::kKEeU;
}

Variables accessLocalVariables(const FormatState& state) {
  Variables local = state.getVariables(variable_scope_t::local);
  if (!local) logLine(LogLevel::error, "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch");
  return local;
}

DataSetService findDataSetService(const FormatState& state, std::string_view consequence) {
  DataSetService service = DataSetServiceNoRVDataImpl::of(state);
  if (!service) {
    logLine(LogLevel::error, "Kann Service ", DataSetServiceNoRVDataImpl::getDataSetServiceName(),
            " zum Zugriff auf NoRVData nicht auffinden - ", consequence);
  }
  return service;
}

iface::IPrintDaten* accessPrintDaten(const DataSetServiceNoRVDataImpl& service) {
  if (!service.getPrintDaten()) {
    logLine(LogLevel::error,
            "Keine Steuerfalldaten vorhanden. Besteht eine NoRVData Anbindung? Klasse nicht funktionsfaehig!");
  }
  return service.getPrintDaten();
}

const DataItem* accessDataItem(const DataField& field) {
  if (const auto* itemField = dynamic_cast<const DataItemDataField*>(&field)) return &itemField->getEigenschaften();
  logLine(LogLevel::error,
          "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit dem neuen Data API "
          "benutzt werden!");
  return nullptr;
}

}  // namespace norv::print2
