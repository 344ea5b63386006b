/*
 * Fills the template's variables while the host walks through the data set. Starting a scope or a
 * repetition sets a mark, and the next field consumes it to get its extra space. Each field then
 * has its value formatted through FormatterRegistry and stored in the local variables with its
 * Sachbereich and Kennzahl. Forms and sub-areas store their numbers in the same place, whereas
 * ErklIteratorAttendant writes to the global variables when a field ends. Where variables are
 * missing, the step is skipped and the walk goes on.
 */
#include "comp/norvtav2/print/IteratorAttendants.h"

#include "comp/norvtav2/print/Formatters.h"
#include "comp/norvtav2/print/KeyTexts.h"
#include "util/Conversions.h"
#include "util/Strings.h"

namespace norv::print2 {
namespace {

using util::concat;

// Holds 1 while the first field of a block is still to come, and 0 once it has received its
// spacing.
constexpr std::string_view kFirstFieldMark = "setzeAbstandVorErstemFeld";

void spaceFirstField(const FormatState& state, FormatStateVariables& local) {
  if (readInt(local, kFirstFieldMark, 0) != 1) return;

  constexpr std::string_view kSpacing = "layout.pdf.zeilenabstand.erstesFeldImBlock";
  // Preset because a failed lookup leaves the string alone; "5" then applies as the default.
  std::string spacing = "5";
  if (!local.getStringVariable(kSpacing, spacing)) {
    logLine(LogLevel::progress, "Abstandswert nicht als Variable '", kSpacing,
            "' in der Seitenbeschreibung definiert - ignoriere und benutze Default: ", spacing);
  }
  local.setStringVariable("haru.platzDavor", spacing);
  // The mark is cleared in the block's variables rather than in `local`. Were it left at 1 there,
  // later fields of the block could be spaced as if they came first.
  if (const Variables block = state.getBlockVariables(variable_scope_t::local)) {
    block->setIntVariable(kFirstFieldMark, 0);
  }
}

void setAndLog(FormatStateVariables& variables, std::string_view name, std::string_view value) {
  variables.setStringVariable(name, value);
  logLine(LogLevel::progress, '\t', name, "\t:\t", value);
}

// Gives an empty marker for a field without Kivo data. The definition is looked up only when it is
// needed, so templates without such fields cause no error in the log.
std::string kivoMarkierung(const FormatStateVariables& local, const DataField& field) {
  std::string marker;
  if (field.hasKivoDaten() && !local.getStringVariable("k_kivo_markierung", marker)) {
    logLine(LogLevel::error, "Keine Definition fuer \"k_kivo_markierung\" gefunden");
  }
  return marker;
}

}  // namespace

// The result may be null, so callers must test it before use. The error is logged here and they
// can simply return.
Variables BasicIteratorAttendant::accessVariables(const FormatState& state, variable_scope_t scope) {
  Variables variables = state.getVariables(scope);
  if (!variables) {
    logLine(LogLevel::error, "Kann auf den Variablenspeicher mit Gueltigkeitsbereich ", static_cast<int>(scope),
            " nicht zugreifen - wird ignoriert!");
  }
  return variables;
}

DataSetService BasicIteratorAttendant::findDataSetService(const FormatState& state) {
  // The qualification is needed: inside the class, the member of the same name hides the
  // namespace's function.
  return print2::findDataSetService(state, "wird ignoriert");
}

void BasicIteratorAttendant::markFirstField(FormatStateVariables& variables) {
  variables.setIntVariable(kFirstFieldMark, 1);
}

std::string BasicIteratorAttendant::getVeranlagungszeitraum(const FormatState& state) {
  return readText(state, variable_scope_t::local, var::kVeranlagungszeitraum);
}

void BasicIteratorAttendant::beginScope(FormatState& state, const Instance&) {
  if (const Variables local = accessLocalVariables(state)) markFirstField(*local);
}

void BasicIteratorAttendant::beginFeld(FormatState& state, const Instance&, const DataField& field) {
  const Variables local = accessLocalVariables(state);
  if (!local) return;
  logLine(LogLevel::progress, "Befuellung des Contexts mit Context-ID=", local->getContextId(),
          "mit Werten aus Feld mit Kennung = ", field.getKennung());
  // Comes before the field's own values are stored, and uses up the mark that beginScope or
  // beginMZIBereich has set.
  spaceFirstField(state, *local);

  local->setStringVariable(getPrintOutput_VAR_FIELD_SBKEY(), "99");
  if (field.hasSachbereich()) {
    setAndLog(*local, getPrintOutput_VAR_FIELD_SB(), field.getSachbereich());
  } else {
    logLine(LogLevel::progress, "Kein Sachbereich fuer Feld mit ID=", field.getKennung(), " gesetzt");
  }
  // Written for every field, even if empty, so that a marker from an earlier field does not remain
  // in these variables.
  local->setStringVariable(getPrintOutput_VAR_FIELD_KIVOMARKIERUNG(), kivoMarkierung(*local, field));

  std::string value;
  std::string kennzahlWert;
  // Formatting is virtual, so a derived attendant can replace it without repeating the storing of
  // variables. The box text starts empty and stays so when the formatter supplies none, as for a
  // year in the format "JJJJ".
  formatFeldwert(state, field, value, kennzahlWert);
  local->setStringVariable(getPrintOutput_VAR_FIELD_VALUE(), value);
  if (field.hasKennzahl()) {
    setAndLog(*local, getPrintOutput_VAR_FIELD_KZ(), field.getKennzahl());
    local->setStringVariable(getPrintOutput_VAR_FIELD_KZVALUE(), kennzahlWert);
  } else {
    logLine(LogLevel::progress, "Keine Kennzahl fuer Feld mit ID=", field.getKennung(), " gesetzt");
  }
}

void BasicIteratorAttendant::beginVordruck(FormatState& state, const Instance& instance, int formNumber) {
  const Variables local = accessVariables(state, variable_scope_t::local);
  if (!local) return;
  local->setStringVariable(var::kVordruckNr, concat(formNumber));
  local->setStringVariable("vordruck.name", instance.getTemplate().getConfigObject().getNameAttribute());
}

void BasicIteratorAttendant::beginUntersachbereich(FormatState& state, const Instance&, int number) {
  const Variables local = accessVariables(state, variable_scope_t::local);
  if (local) local->setStringVariable(var::kAktuellerUsb, concat(number));
}

void BasicIteratorAttendant::beginMZIBereich(FormatState& state, const Instance&, int index) {
  const Variables local = accessVariables(state, variable_scope_t::local);
  if (!local) return;
  local->setStringVariable("mzibereich.aktuellerMZI", concat(index));
  // Every repetition counts as a new block, so its first field is spaced again.
  markFirstField(*local);
}

void BasicIteratorAttendant::formatFeldwert(const FormatState& state, const DataField& field, std::string& value,
                                            std::string& kennzahlWert) const {
  using namespace businesslogic::formatter;
  const Formatter& formatter = FormatterRegistry::getInstance().getFormatter(field.getFeldformat());
  FieldContext context{.field = field, .state = state, .veranlagungszeitraum = getVeranlagungszeitraum(state)};
  if (const DataSetService service = findDataSetService(state)) {
    // Without a service the pointer stays null. Formatting still goes ahead: formatters that need
    // print data test for it and fall back to the plain value.
    context.printDaten = service->getPrintDaten();
  } else {
    logLine(LogLevel::error, "DataSetService nicht gefunden - wird ignoriert");
  }
  formatter.format(value, context, &kennzahlWert);
}

std::string BasicIteratorAttendant::getRechtsformText(const DataField& field) const {
  // Text that is not a number is read as 0, a key the table does not contain, and so gives the
  // text for unknown keys.
  return std::string(rechtsformText(util::toInt(field.getWertText(), 0)));
}

std::string BasicIteratorAttendant::replaceReligionsschluessel(const FormatState& state, const DataField& field,
                                                               int year) const {
  const DataSetService service = findDataSetService(state);
  if (!service) return {};
  logLine(LogLevel::progress, "Veranlagerungszeitraum fuer Religion: ", year);
  logLine(LogLevel::progress, "Religionskey wird ersetzt");

  // For this key the name of the religion was entered as free text in a companion field. A field
  // "…/0100402" leads to "0100422", for example. If the field has no companion, or the data set
  // does not contain it, the table's text for the key is used.
  if (field.getWertText() == kFreieReligion) {
    logLine(LogLevel::progress, "freieReligionField gelesen.");
    const std::string name = freieReligionField(util::substringAfterLast(field.getKennung(), "/"));
    if (const auto companion = name.empty() ? nullptr : service->findDataField(name)) return companion->getWertText();
  }
  return std::string(religionText(field.getWertText(), year));
}

void ErklIteratorAttendant::endFeld(FormatState& state, const Instance&, const DataField& field) {
  // A field without a Sachbereich leaves the stored one alone, so the variable holds the last one
  // that was present. Writing at the end of the field lets conditions evaluated during a field
  // still see its predecessor's. It has to be global to outlast the local variables of a field.
  const Variables globals = field.hasSachbereich() ? accessVariables(state, variable_scope_t::global) : nullptr;
  if (!globals) return;
  globals->setStringVariable(getContext_KEY_LETZTER_SB(), field.getSachbereich());
  logLine(LogLevel::progress, "Setze >", getContext_KEY_LETZTER_SB(), "< auf >", field.getSachbereich(), '<');
}

}  // namespace norv::print2
