#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "rules/formats/PruefKontext.h"

namespace sivrelrules_54_0 {

/// Enters a formal error, unless it is suppressed, and tells what kind of error its key stands for.
PruefStatus reportFormalError(IErgebnis* ergebnis, std::string_view errorKey, const IIdentifier* identifier,
                              std::string_view text, bool suppressed);

/// The same for the context's value, with "<fieldName>" filled in.
PruefStatus reportFormalErrorWithText(std::string_view errorKey, std::string_view text, const PruefKontext& kontext);

/// Placeholders, such as "<maxLength>", each with the text that is to take its place.
using Placeholders = std::initializer_list<std::pair<std::string_view, std::string_view>>;

/// The same with the catalogue's text for a FormalError.
PruefStatus reportCatalogueError(std::string_view errorKey, std::int32_t id, const PruefKontext& kontext,
                                 Placeholders placeholders = {});

/// Replaces one placeholder after the other.
std::string fillPlaceholders(std::string text, Placeholders placeholders);

/// Replaces "<fieldName>" by what the data call the occurrence.
std::string fillFieldName(std::string_view text, const IDaten* daten, const IIdentifier* identifier);

/// Replaces "$Feld.Wert$" by the value, then "$Feld$" by what the data call the occurrence, between two "$".
std::string fillFeldWert(std::string_view text, const IDaten* daten, const IIdentifier* identifier,
                         std::string_view wert);
std::string fillFeldWert(std::string_view text, const PruefKontext& kontext);

}  // namespace sivrelrules_54_0
