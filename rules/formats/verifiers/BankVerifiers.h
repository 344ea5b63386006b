#pragma once

#include <string_view>

#include "rules/formats/verifiers/IFeldtypVordefiniert.h"

namespace sivrelrules_54_0 {

/// An IBAN of a country of the SEPA area.
class IBANVerifier final : public IFeldtypVordefiniert {
 public:
  int check(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
};

/// An IBAN of any country; where the format of the country is not known, the check digits alone decide.
class IBANinternationalVerifier final : public IFeldtypVordefiniert {
 public:
  int check(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
};

/// A BIC of a country of the SEPA area.
class BICVerifier final : public IFeldtypVordefiniert {
 public:
  int check(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace sivrelrules_54_0
