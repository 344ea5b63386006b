#pragma once

#include <string_view>

#include "rules/formats/verifiers/IFeldtypVordefiniert.h"

namespace sivrelrules_54_0 {

/// Month and year as "MM.JJ".
class DatumMMJJVerifier final : public IFeldtypVordefiniert {
 public:
  int check(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
};

/// A date as "TT.MM.JJ". For want of a century, every year divisible by four is a leap year.
class DatumTTMMJJVerifier final : public IFeldtypVordefiniert {
 public:
  int check(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace sivrelrules_54_0
