#pragma once

#include <string_view>

#include "rules/formats/verifiers/IFeldtypVordefiniert.h"

namespace sivrelrules_54_0 {

/// An ASCII e-mail address under one of the domains of top-level-domains.txt.
class EMailVerifier final : public IFeldtypVordefiniert {
 public:
  int check(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace sivrelrules_54_0
