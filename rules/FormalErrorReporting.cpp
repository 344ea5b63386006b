/*
 * Turns an error key and a message text into an entry in the result sink and a PruefStatus for the
 * caller. The catalogue variant fills its own placeholders first, the context variant then fills
 * in the field name, and both end in the plain variant, which makes the entry. The text helpers
 * keep no state.
 */
#include "rules/FormalErrorReporting.h"

#include "rules/Exceptions.h"
#include "rules/formats/FormalErrorCatalogue.h"
#include "rules/values/Strings.h"

namespace sivrelrules_54_0 {

PruefStatus reportFormalError(IErgebnis* ergebnis, std::string_view errorKey, const IIdentifier* identifier,
                              std::string_view text, bool suppressed) {
  // The sink is required only here, so a suppressed error still yields its status without one.
  if (!suppressed) required(ergebnis, "result sink").addFehler(kFormalePruefung, errorKey, identifier, text);
  return errorKey == errorkey::kTestIDNummer ? PruefStatus::testIDNummer : PruefStatus::formalerFehler;
}

PruefStatus reportFormalErrorWithText(std::string_view errorKey, std::string_view text, const PruefKontext& kontext) {
  // The text is completed before the call, so the field name is looked up even when the error is
  // suppressed.
  return reportFormalError(kontext.getErgebnis(), errorKey, kontext.getIdentifier(),
                           fillFieldName(text, kontext.getMetaDaten(), kontext.getIdentifier()),
                           kontext.isFehlerUnterdrueckt());
}

PruefStatus reportCatalogueError(std::string_view errorKey, std::int32_t id, const PruefKontext& kontext,
                                 Placeholders placeholders) {
  return reportFormalErrorWithText(errorKey, fillPlaceholders(formalErrorTextById(id), placeholders), kontext);
}

std::string fillPlaceholders(std::string text, Placeholders placeholders) {
  // Each pass also searches what earlier passes inserted, so the order of the pairs can matter.
  for (const auto& [placeholder, value] : placeholders) text = replaceAll(text, placeholder, value);
  return text;
}

std::string fillFieldName(std::string_view text, const IDaten* daten, const IIdentifier* identifier) {
  return replaceAll(text, "<fieldName>", required(daten, "data").getFeldname(identifier));
}

std::string fillFeldWert(std::string_view text, const IDaten* daten, const IIdentifier* identifier,
                         std::string_view wert) {
  const std::string feldname = required(daten, "data").getFeldname(identifier);
  // With the name Betrag and the value 12, "$Feld$: $Feld.Wert$" becomes "$Betrag$: 12".
  return replaceAll(replaceAll(text, "$Feld.Wert$", wert), "$Feld$", concat('$', feldname, '$'));
}

std::string fillFeldWert(std::string_view text, const PruefKontext& kontext) {
  return fillFeldWert(text, kontext.getMetaDaten(), kontext.getIdentifier(), kontext.getWert());
}

}  // namespace sivrelrules_54_0
