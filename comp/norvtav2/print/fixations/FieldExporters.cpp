// The exporters of BaseFixation2 that copy the values of fields: lists of them, the taxpayers' names, the senders.

#include <algorithm>

#include "comp/norvtav2/print/fixations/BaseFixation2.h"
#include "util/Strings.h"

namespace norv::print2::businesslogic {
namespace {

using util::concat;
using Absender = BaseFixation2::Absender;

/// Empty when the field is not named or has no value.
std::string valueOf(const DataSetServiceNoRVDataImpl& service, std::string_view field) {
  // An unnamed field is not looked up at all, so the members of Absender that a form does not use
  // can stay empty.
  const auto found = field.empty() ? nullptr : service.findDataField(field);
  return found ? found->getWertText() : std::string();
}

/// The values that exist, with a blank before each.
std::string spacedValues(const DataSetServiceNoRVDataImpl& service, const std::vector<std::string_view>& fields) {
  // The values "A", "" and "B" give " A B". The leading blank lets exportSteuernamen put a word
  // directly before the result.
  std::string text;
  for (const std::string_view field : fields) {
    if (const std::string value = valueOf(service, field); !value.empty()) text += concat(' ', value);
  }
  return text;
}

// Trimming removes the leading blank, so " A B" becomes "A B"; without any values the result is
// empty.
std::string joinedValues(const DataSetServiceNoRVDataImpl& service, const std::vector<std::string_view>& fields) {
  return util::trim(spacedValues(service, fields));
}

// Number 2 and the part "name" give "export.absender.2.name", which keeps several senders apart in
// the same map.
std::string variableOf(const Absender& absender, std::string_view part) {
  return concat("export.absender.", absender.nummer, '.', part);
}

// Logs a missing service for both sender exporters, which then just return false.
DataSetService serviceForAbsender(const FormatState& state) {
  DataSetService service = DataSetServiceNoRVDataImpl::of(state);
  if (!service)
    logLine(LogLevel::error, "Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!");
  return service;
}

// Heading, name and town line are set even when their fields have no values; the street line is
// left out when it would be empty.
void exportAddress(const DataSetServiceNoRVDataImpl& service, const Absender& absender, SimplyTypedMap& exports) {
  exports.setStringVariable(variableOf(absender, "ueberschrift"), absender.ueberschrift);
  exports.setStringVariable(variableOf(absender, "name"), joinedValues(service, absender.namen));

  const std::string postfach = valueOf(service, absender.postfach);
  // The post-office box counts only when the street is empty, and the house number is then not
  // shown: box "1234" without a street gives "Postfach 1234". Otherwise street and number are
  // joined by a blank, and either may be missing.
  const std::string line = !postfach.empty() && valueOf(service, absender.strasse).empty()
                               ? concat("Postfach ", postfach)
                               : joinedValues(service, {absender.strasse, absender.hausnummer});
  if (!line.empty()) exports.setStringVariable(variableOf(absender, "strasseMitHausNr"), line);
  exports.setStringVariable(variableOf(absender, "plzort"),
                            concat(valueOf(service, absender.plz), ' ', valueOf(service, absender.ort)));
}

/// Calls `exportField(field, variable, prefix)` for the telephone number and the e-mail address, where one is named.
template <class ExportField>
void forEachContact(const Absender& absender, const SimplyTypedMap& klassenVariablen, ExportField exportField) {
  // A contact without a field is skipped before its name and prefix are put together. `part`
  // serves twice: as the end of the variable's name and as the end of the class variable that
  // holds the prefix, such as "absender.prefix.email".
  const auto contact = [&](std::string_view field, std::string_view part) {
    if (field.empty()) return;
    exportField(field, variableOf(absender, part), readText(klassenVariablen, concat("absender.prefix.", part)));
  };
  contact(absender.telefon, "telefonnr");
  contact(absender.email, "email");
}

}  // namespace

void BaseFixation2::exportFeldvariablen(FormatState& state, const SimplyTypedMap& klassenVariablen,
                                        SimplyTypedMap& exports, std::string_view list, bool optional) const {
  // The prefix goes before the path in the variable's name only, while the lookup uses the bare
  // path. With the prefix "feld." and the list "a,b", field "a" goes to "feld.a" and "b" to
  // "feld.b".
  const std::string prefix = readText(klassenVariablen, "prefix.feldvariablen");
  std::vector<std::string> paths;
  PrintUtil_splitStringX(readText(klassenVariablen, list), ',', paths);
  for (const std::string& path : paths) exportDataField(state, path, exports, prefix + path, optional, "");
}

void BaseFixation2::exportFeldwerte(const FormatState& state, SimplyTypedMap& exports, std::string_view prefix) const {
  const DataSetService service = getDataSetService(state);
  const Variables globals = getVariables(state, variable_scope_t::global);
  // Service, print data and global variables must all exist; the print mode read next comes from
  // the globals.
  if (!service || !accessPrintDaten(*service) || !globals) return;
  if (readPrintMode(*globals) != PrintMode::debug) {
    logLine(LogLevel::progress,
            "Debug-Variablen wurden nicht gesetzt, da diese Funktionalitaet nur im Druckmodus >DEBUG< moeglich ist!");
    return;
  }

  // The numbers must run from 1 without a gap, since the first one not found ends the loop: with
  // 1, 2 and 4, the fourth is not reached. A field that is found but lacks a data item or the
  // property is passed over, and counting goes on.
  for (int number = 1; const auto field = service->findDataField(concat(prefix, '.', number)); ++number) {
    const DataItem* item = accessDataItem(*field);
    if (!item) continue;
    // `prefix` does double duty: it starts the field's name and is also the key of the property
    // whose text names the target variable.
    if (const DataItemProperty* variable = item->find(prefix)) {
      exports.setStringVariable(variable->text, field->getWertText());
    } else {
      logLine(LogLevel::error, "Bei Feld mit ID >", prefix, "< ist die Eigenschaft >", item->kennung,
              "< nicht gesetzt.Konnte Wert nicht laden - Feld wird ignoriert");
    }
  }
}

void BaseFixation2::exportSteuernamen(const DataSetServiceNoRVDataImpl& service, const SimplyTypedMap& klassenVariablen,
                                      SimplyTypedMap& exports) const {
  // These class variables hold the ids of the fields, not the names themselves.
  const std::string nachname = readText(klassenVariablen, "feldid.stpfl1.nachname");
  const std::string vorname = readText(klassenVariablen, "feldid.stpfl1.vorname");
  // A template that names neither field asks for no names, so this is no error and nothing is
  // logged.
  if (nachname.empty() && vorname.empty()) return;

  // The surname comes first, and one of the two values is enough.
  std::string namen = joinedValues(service, {nachname, vorname});
  if (!namen.empty()) {
    // The partner's values keep their leading blank, so " und" needs none after it: "B A" and " D
    // C" give "B A und D C". Without partner values the first name stands alone.
    const std::string partner = spacedValues(service, {readText(klassenVariablen, "feldid.stpfl2.nachname"),
                                                       readText(klassenVariablen, "feldid.stpfl2.vorname")});
    if (!partner.empty()) namen = util::trim(concat(namen, " und", partner));
  } else if (readText(klassenVariablen, "stpfl.name.optional") != kJa) {
    logLine(LogLevel::error, "Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder >", nachname, "< oder >",
            vorname, "< muss im Nutzdatensatz vorhanden sein.");
    return;
  }
  // Also reached with an empty text when the template marks the name as optional; the variable is
  // then set, but empty.
  exports.setStringVariable("export.steuernamen", namen);
}

// Takes the sender by value, because reordering its names must not change the caller's copy.
bool BaseFixation2::exportAbsender(FormatState& state, const SimplyTypedMap& klassenVariablen, SimplyTypedMap& exports,
                                   Absender absender, NameOrder order) const {
  // The list has the surname last, and the rotation brings it to the front while the others keep
  // their order: "A", "B", "C" becomes "C", "A", "B". The test for an empty list is needed because
  // end() - 1 would be invalid there.
  if (order == NameOrder::surnameFirst && !absender.namen.empty()) {
    std::rotate(absender.namen.begin(), absender.namen.end() - 1, absender.namen.end());
  }
  return exportAbsenderKurz(state, klassenVariablen, exports, absender);
}

// Address parts are read straight from the service, whereas telephone and e-mail go through
// exportDataField, which is given the render state, the prefix and the mark that the field is
// optional.
bool BaseFixation2::exportAbsenderKurz(FormatState& state, const SimplyTypedMap& klassenVariablen,
                                       SimplyTypedMap& exports, const Absender& absender) const {
  const DataSetService service = serviceForAbsender(state);
  if (!service) return false;
  exportAddress(*service, absender, exports);
  forEachContact(absender, klassenVariablen, [&](auto field, const auto& variable, const auto& prefix) {
    exportDataField(state, field, exports, variable, /*optional=*/true, prefix);
  });
  return true;
}

// Differs from exportAbsenderKurz in the contacts: their values are read directly from the
// service, so a constant state is enough, and the prefix is added here.
bool BaseFixation2::exportAbsenderAusDaten(const FormatState& state, const SimplyTypedMap& klassenVariablen,
                                           SimplyTypedMap& exports, const Absender& absender) const {
  const DataSetService service = serviceForAbsender(state);
  // The service is tested first because accessPrintDaten needs it dereferenced. Nothing has been
  // exported when this returns false.
  if (!service || !accessPrintDaten(*service)) return false;
  exportAddress(*service, absender, exports);
  forEachContact(absender, klassenVariablen, [&](auto field, const auto& variable, const auto& prefix) {
    const std::string value = valueOf(*service, field);
    // Without this test a missing value would still print its bare prefix.
    if (!value.empty()) exports.setStringVariable(variable, prefix + value);
  });
  return true;
}

}  // namespace norv::print2::businesslogic
