#pragma once

#include <string_view>

#include "rules/formats/verifiers/IFeldtypVordefiniert.h"

namespace sivrelrules_54_0 {

/// The VAT identification number of a member state, with its prefix: "DE136695976".
class UStIdNrVerifier final : public IFeldtypVordefiniert {
 public:
  int check(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
};

/// A German VAT identification number without its prefix: "136695976".
class DeutscheUStIdNrVerifier final : public IFeldtypVordefiniert {
 public:
  int check(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace sivrelrules_54_0
