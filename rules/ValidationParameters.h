#pragma once

#include <cstdint>

#include "rules/metadata/DarstellungsInformation.h"
#include "rules/values/DateTime.h"

namespace sivrelrules_54_0 {

class IDefdatenSteuernummer;

/// When the rules follow the formal check. Any other number counts as regelnImmer.
enum class PruefModus : std::int32_t { nurFormal = 0, regelnWennFormalKorrekt = 1, regelnImmer = 2 };

/// Which rules run. Formal errors are reported only together with the error rules.
enum class Regelart : std::int32_t { fehler = 0, hinweise = 1, keine = 2, alle = 3 };

struct ValidationParameters {
  const IDefdatenSteuernummer* defdatenSteuernummer = nullptr;  ///< Borrowed.
  DarstellungsInformation darstellungsInformation;
  PruefModus pruefModus = PruefModus::regelnImmer;
  Regelart regelart = Regelart::alle;
  DateTime pruefDatum = currentGermanTime();  ///< What the rules take for now.
};

}  // namespace sivrelrules_54_0
