#include "comp/norvtav2/print/expressions/Bedingungen.h"

#include "comp/norvtav2/print/PrintExceptions.h"
#include "util/Unicode.h"

namespace norv::print2 {
namespace {

std::string sourceOf(std::string_view condition) { return util::concat("comp/norvtav2/print/expressions/", condition); }

/// What the conditions on the kind of print look at.
struct PrintKind {
  std::string betriebsmodus;
  bool istFZD;
  bool istLive;
  bool istSigniert;
};

PrintKind requirePrintKind(const Variables& globals, std::string_view condition) {
  if (!globals) {
    throw PrintException("Keine globalen Variablen gefunden - Bedingung ist Voraschau wird abgebrochen.",
                         sourceOf(condition), /*line=*/33);
  }
  return {.betriebsmodus = readText(*globals, var::kBetriebsmodus),
          .istFZD = readText(*globals, var::kDokumentTyp) == dokumenttyp::kFZD,
          .istLive = readPrintMode(*globals) == PrintMode::live,
          .istSigniert = readText(*globals, var::kIstSigniert) == kJa};
}

const DataField* currentField(const DataSetService& service) { return service->getCurrentDataItem().get(); }

const DataItemDataField* requireItemField(const DataSetService& service, std::string_view condition, int line) {
  if (const auto* field = dynamic_cast<const DataItemDataField*>(currentField(service))) return field;
  throw IllegalStateException("DataField scheint nicht vom Typ DataItemDataField zu sein!", sourceOf(condition), line);
}

}  // namespace

bool Bedingung_nichtFuerFABestimmt::evaluate(FormatState& state, FormatContext&) const {
  const PrintKind print = requirePrintKind(accessVariables(state), "Bedingung_nichtFuerFABestimmt");
  return print.betriebsmodus == betriebsmodus::kClient && !print.istFZD && print.istLive && print.istSigniert;
}

bool Bedingung_istVorschau::evaluate(FormatState& state, FormatContext&) const {
  const PrintKind print = requirePrintKind(accessVariables(state), "Bedingung_istVorschau");
  return (print.betriebsmodus == betriebsmodus::kClient || print.betriebsmodus == betriebsmodus::kUnbekannt) &&
         !print.istFZD && !print.istLive;
}

bool Bedingung_mitSendAuthVersendet::evaluate(FormatState& state, FormatContext&) const {
  const Variables globals = accessVariables(state);
  return globals && findDataSetService(state) && globals->hasVariable(var::kUebermittlungsdatum) &&
         readText(*globals, var::kIstSigniert) == kJa;
}

bool Bedingung_istFZDoderKEeU::evaluate(FormatState& state, FormatContext&) const {
  const Variables globals = accessVariables(state);
  std::string negiert;
  getParameter("negiert", negiert);
  return globals && isFZDoderKEeU(*globals) != (util::toUpperCase(negiert) == "JA");
}

bool Bedingung_hatHilfsspalte::evaluate(FormatState& state, FormatContext&) const {
  const Variables local = accessVariables(state, variable_scope_t::local);
  return local && readText(*local, var::kHatHilfsspalte) == kJa;
}

bool Bedingung_hatKennzahl::evaluate(FormatState& state, FormatContext&) const {
  const DataSetService service = accessVariables(state) ? findDataSetService(state) : nullptr;
  return service && hatKennzahl(currentField(service));
}

bool Bedingung_hatKennzahl_istErstesFeld::evaluate(FormatState& state, FormatContext&) const {
  const Variables globals = accessVariables(state);
  const DataSetService service = globals ? findDataSetService(state) : nullptr;
  return service && readInt(*globals, getContext_KEY_FELDMITKZ_NUMMER(), 0) == 1 && hatKennzahl(currentField(service));
}

bool Bedingung_hatKennzahl_istSachbereichswechsel::evaluate(FormatState& state, FormatContext&) const {
  const DataSetService service = findDataSetService(state);
  return service && hatKennzahl(currentField(service)) && istSachbereichswechsel(state);
}

bool Bedingung_hatKennzahl_keinSachbereichswechsel::evaluate(FormatState& state, FormatContext&) const {
  const DataSetService service = findDataSetService(state);
  return service && hatKennzahl(currentField(service)) && !istSachbereichswechsel(state);
}

bool Bedingung_hatMZI_1::evaluate(FormatState& state, FormatContext&) const {
  const DataSetService service = findDataSetService(state);
  return service && hatMZI_1(currentField(service));
}

bool Bedingung_hatMZI_1_istSachbereichswechsel::evaluate(FormatState& state, FormatContext&) const {
  const DataSetService service = findDataSetService(state);
  return service && hatMZI_1(currentField(service)) && istSachbereichswechsel(state);
}

bool Bedingung_hatUSB::evaluate(FormatState& state, FormatContext&) const {
  const DataSetService service = findDataSetService(state);
  const Variables globals = service ? accessVariables(state) : nullptr;
  if (!globals || isFZDoderKEeU(*globals)) return false;
  return hatUSB(requireItemField(service, "Bedingung_hatUSB", /*line=*/56), state);
}

bool Bedingung_hatUSB_hatKennzahl::evaluate(FormatState& state, FormatContext&) const {
  const DataSetService service = findDataSetService(state);
  if (!service) return false;
  const auto* field = requireItemField(service, "Bedingung_hatUSB_hatKennzahl", /*line=*/52);
  return hatKennzahl(field) && hatUSB(field, state);
}

bool Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel::evaluate(FormatState& state, FormatContext&) const {
  const DataSetService service = findDataSetService(state);
  if (!service) return false;
  const auto* field = requireItemField(service, "Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel", /*line=*/52);
  return hatMZI_1(field) && istSachbereichswechsel(state) && hatUSB(field, state);
}

}  // namespace norv::print2
