#pragma once

#include <string>
#include <string_view>

#include "rules/formats/PruefKontext.h"

namespace sivrelrules_54_0 {

/// Enters a formal error, unless it is suppressed, and tells what kind of error its key stands for.
PruefErgebnis reportFormalError(IErgebnis* ergebnis, std::string_view errorKey, const IIdentifier* identifier,
                                std::string_view text, bool suppressed);

/// The same for the context's value, with "<fieldName>" filled in.
PruefErgebnis reportFormalErrorWithText(std::string_view errorKey, std::string_view text, const PruefKontext& kontext);

/// Replaces "<fieldName>" by what the data call the occurrence.
std::string fillFieldName(std::string_view text, const IDaten* daten, const IIdentifier* identifier);

/// Replaces "$Feld.Wert$" by the value, then "$Feld$" by what the data call the occurrence, between two "$".
std::string fillFeldWert(std::string_view text, const IDaten* daten, const IIdentifier* identifier,
                         std::string_view wert);
std::string fillFeldWert(std::string_view text, const PruefKontext& kontext);

}  // namespace sivrelrules_54_0
