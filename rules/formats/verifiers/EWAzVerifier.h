#pragma once

#include <string_view>

#include "rules/formats/verifiers/IFeldtypVordefiniert.h"

namespace sivrelrules_54_0 {

/// The file number of a unit-value assessment: digits in internal form, ending in "@" and the abbreviation of the
/// Land on the screen. Every operation throws `std::invalid_argument` without definitions.
class EWAzVerifier final : public IFeldtypVordefiniert {
 public:
  int check(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
  KonvertierungsErgebnis convertToIntern(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
  KonvertierungsErgebnis convertToOberflaeche(std::string_view value,
                                              const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace sivrelrules_54_0
