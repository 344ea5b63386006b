/*
 * Expands Felder.inc into the table of all fields. FieldRow is expanded from the same list, so a
 * row's position equals its enumerator, and Fields.cpp relies on that when it looks up a row.
 */
#pragma once

#include <string_view>

#include "generated/Formate.h"
#include "rules/metadata/Tabellen.h"

namespace norv_k71_2024 {

// Keeps leading zeros: 66 gives '0', '6', '6', so "066". The number must lie between 0 and 999,
// since 1000 would no longer give a digit in the first place.
template <int number>
inline constexpr char kDigits[] = {'0' + number / 100, '0' + number / 10 % 10, '0' + number % 10, '\0'};

/// The three-digit number of a field's box on the form, in sub-area 11.
template <int number>
inline constexpr sivrelrules_54_0::SbKzZeile kKennzahl[1] = {{.sbKz = "11", .zweitwert = kDigits<number>}};

inline constexpr sivrelrules_54_0::Annotation kUnfillable[] = {{.key = "VETRIX_TDG_UNFILLABLE_OK"}};

// The path is joined from adjacent literals, so container has to be a string literal in
// Felder.inc.
inline constexpr sivrelrules_54_0::FeldTabelle kFeldTabelle[] = {
#define FELD(name, line, formatName, container, ...) \
  {.uniqueName = #name,                              \
   .pfad = container "/" #name,                      \
   .format = &formate::formatName,                   \
   .vordruckZeilennummer = line,                     \
   __VA_ARGS__},
#include "generated/Felder.inc"
#undef FELD
};

}  // namespace norv_k71_2024
