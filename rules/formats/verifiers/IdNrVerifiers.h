#pragma once

#include <string_view>

#include "rules/formats/verifiers/IFeldtypVordefiniert.h"

namespace sivrelrules_54_0 {

/// The personal tax identification number: "86095742719".
class IdNrVerifier final : public IFeldtypVordefiniert {
 public:
  int check(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
};

/// The business identification number: "DE136695976".
class WIdNrVerifier final : public IFeldtypVordefiniert {
 public:
  int check(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
};

/// The business identification number with its distinguishing number: "DE136695976-00001".
class WIdNrUVerifier final : public IFeldtypVordefiniert {
 public:
  int check(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
};

/// The file number of a tax criminal case: tax office, "D", eleven digits and a check digit.
class StrafAzVerifier final : public IFeldtypVordefiniert {
 public:
  int check(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace sivrelrules_54_0
