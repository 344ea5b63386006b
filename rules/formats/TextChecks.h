#pragma once

#include <cstdint>
#include <string_view>

#include "rules/formats/PruefKontext.h"

namespace sivrelrules_54_0 {

// What the text format and the predefined types have in common.

/// Reports a text with too few or too many code points, and returns like validate. A limit below 1 is none.
PruefStatus checkLength(std::string_view text, std::int32_t minLaenge, std::int32_t maxLaenge,
                        const PruefKontext& kontext);

/// -1, 0 or 1, byte by byte, with the ASCII letters in upper case.
int compareIgnoringCase(std::string_view a, std::string_view b);

}  // namespace sivrelrules_54_0
