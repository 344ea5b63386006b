#include "comp/norvtav2/print/PropertyPublisherAttendant.h"

#include <algorithm>

#include "comp/norvtav2/print/PrintVariables.h"
#include "util/Unicode.h"

namespace norv::print2 {
namespace {

using Properties = DataItemSetNoRVData2;

constexpr std::string_view kNotExported = "wird.nicht.exportiert";

struct Export {
  std::string_view property;
  std::string_view variable;
};

constexpr Export kExportMap[] = {
    {Properties::getPropertyFeldkennung(), var::kFeldKennung},
    {Properties::getPropertyKennzahl(), "feld.kennzahl"},
    {Properties::getPropertyKennzahl_ignoriert(), "feld.kennzahlIgnoriert"},
    {Properties::getPropertyLfdnr_vordruck(), "feld.lfdnrvordruck"},
    {Properties::getPropertyMzi(), "feld.mzi"},
    {Properties::getPropertySachbereich(), "feld.sachbereich"},
    {Properties::getPropertySonderdruck(), "feld.sonderdruck"},
    {Properties::getPropertyUntersachbereich(), "feld.untersachbereich"},
    {Properties::getPropertyWert(), "feld.wert"},
    {Properties::getPropertyWertlaenge(), "feld.wert.laenge"},
    {Properties::getPropertyFormat(), "feld.format"},
    {Properties::getPropertyAnzahlnachkommastellen(), "feld.anzahlNachkommastellen"},
    {Properties::getPropertyFeldformat(), kNotExported},
    {Properties::getPropertyReferenzId(), kNotExported},
};

bool mapProperty(std::string_view property, std::string& variable) {
  if (constexpr std::string_view kIndex = Properties::getPropertyIndex(); property.starts_with(kIndex)) {
    variable = util::concat(var::kFeldIndex, property.substr(kIndex.size()));
    return true;
  }
  const auto found = std::ranges::find(kExportMap, property, &Export::property);
  if (found == std::end(kExportMap)) return false;
  variable = found->variable;
  return true;
}

void setVariable(FormatStateVariables& local, std::string_view name, const DataItemProperty& property) {
  switch (property.type) {
    case entry_type_t::text: return local.setStringVariable(name, property.text);
    case entry_type_t::integer: return local.setIntVariable(name, property.intValue);
    case entry_type_t::unsignedInteger: return local.setUnsignedVariable(name, property.unsignedValue);
    default: logLine(LogLevel::warning, "Unerwartete Typinformation, Property nicht exportiert: ", property.name);
  }
}

}  // namespace

void PropertyPublisherAttendant::beginIteration(FormatState&, const Instance&) {
  const bool mapping = util::toUpperCase(readText(*getParameters(), "exportModus")) == "MAPPING";
  mode_ = mapping ? ExportMode::mapping : ExportMode::passThrough;
}

void PropertyPublisherAttendant::beginFeld(FormatState& state, const Instance&, const DataField& field) {
  const Variables local = state.getVariables(variable_scope_t::local);
  const DataItem* item = local ? accessDataItem(field) : nullptr;
  if (!item) return;

  std::string variable;
  for (const DataItemProperty& property : item->properties) {
    if (!publishProperty(property.name, variable)) {
      logLine(LogLevel::error, "Fehlende Information, worunter die Property [", property.name,
              "] veroeffentlicht werden soll - wird ignoriert");
    } else if (variable != kNotExported) {
      setVariable(*local, variable, property);
    }
  }
}

bool PropertyPublisherAttendant::publishProperty(std::string_view property, std::string& variable) const {
  switch (mode_) {
    case ExportMode::passThrough: variable = property; return true;
    case ExportMode::mapping: return mapProperty(property, variable);
  }
  logLine(LogLevel::error, "Unbekannter Exportmodus: ", static_cast<int>(mode_));
  return false;
}

}  // namespace norv::print2
