#include "comp/norvtav2/print/expressions/Basic_Bedingung.h"

namespace norv::print2 {
namespace {

/// Logs why the answer is what it is.
template <class... Parts>
bool answer(bool result, const Parts&... reason) {
  logLine(LogLevel::progress, reason...);
  return result;
}

bool noField() { return answer(false, "keine Daten vorhanden"); }

}  // namespace

Variables Basic_Bedingung::accessVariables(const FormatState& state, variable_scope_t scope) {
  Variables variables = state.getVariables(scope);
  if (!variables) {
    logLine(LogLevel::error, "Kann auf den Variablenspeciher mit Gueltigkeitsbereich ", static_cast<int>(scope),
            " nicht zugreifen - Bedingung wird ignoriert!");
  }
  return variables;
}

DataSetService Basic_Bedingung::findDataSetService(const FormatState& state) {
  return print2::findDataSetService(state, "Bedingung wird ignoriert");
}

bool Basic_Bedingung::hatKennzahl(const DataField* field) {
  if (!field) return noField();
  return field->hasKennzahl() && answer(true, "eine kennzahl vorhanden ");
}

bool Basic_Bedingung::hatMZI_1(const DataField* field) {
  if (!field) return noField();
  if (!field->getMzi()) return answer(false, "kein Mzi");
  return field->getMzi() == 1 && answer(true, "Mzi ist 1");
}

bool Basic_Bedingung::hatUSB(const DataItemDataField* field, const FormatState& state) {
  if (!field) return noField();
  const Variables globals = findDataSetService(state) ? accessVariables(state) : nullptr;
  if (!globals || isFZDoderKEeU(*globals)) return false;
  return field->getUntersachbereich() ? answer(true, "hat USB") : answer(false, "hat kein USB");
}

bool Basic_Bedingung::istSachbereichswechsel(const FormatState& state) {
  const DataSetService service = findDataSetService(state);
  const Variables globals = service ? accessVariables(state) : nullptr;
  if (!globals) return false;
  const DataField* field = service->getCurrentDataItem().get();
  if (!field) return noField();
  if (!field->hasSachbereich()) return answer(false, "Kein aktueller Sachbereich");

  std::string last;
  if (!globals->getStringVariable(getContext_KEY_LETZTER_SB(), last)) {
    return answer(true, "Kein vorangangener Sachbereich");
  }
  logLine(LogLevel::progress, "Letzter Sachbereich ist=", last);
  return field->getSachbereich() != last && answer(true, "Aktueller Sachbereich ist=", field->getSachbereich());
}

}  // namespace norv::print2
