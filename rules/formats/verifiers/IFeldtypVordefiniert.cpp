#include "rules/formats/verifiers/IFeldtypVordefiniert.h"

#include <stdexcept>

#include "rules/formats/verifiers/BankVerifiers.h"
#include "rules/formats/verifiers/DatumVerifiers.h"
#include "rules/formats/verifiers/EMailVerifier.h"
#include "rules/formats/verifiers/EWAzVerifier.h"
#include "rules/formats/verifiers/IdNrVerifiers.h"
#include "rules/formats/verifiers/SteuernummerVerifiers.h"
#include "rules/formats/verifiers/UStIdNrVerifiers.h"

namespace sivrelrules_54_0 {
namespace {

template <typename Verifier>
const IFeldtypVordefiniert& instance() {
  static const Verifier verifier;
  return verifier;
}

struct Registration {
  std::string_view typName;
  const IFeldtypVordefiniert& (*verifier)();
};

constexpr Registration kVerifiers[] = {
    {feldtyp::kIdNr, instance<IdNrVerifier>},
    {feldtyp::kSteuernummer, instance<SteuernummerVerifier>},
    {feldtyp::kBundesfinanzamtsnummer, instance<BundesfinanzamtsnummerVerifier>},
    {feldtyp::kLaenderkuerzel, instance<LaenderkuerzelVerifier>},
    {feldtyp::kUStIdNr, instance<UStIdNrVerifier>},
    {feldtyp::kBundessteuernummer, instance<BundessteuernummerVerifier>},
    {feldtyp::kEMail, instance<EMailVerifier>},
    {feldtyp::kIban, instance<IBANVerifier>},
    {feldtyp::kBic, instance<BICVerifier>},
    {feldtyp::kDatumMMJJ, instance<DatumMMJJVerifier>},
    {feldtyp::kDatumTTMMJJ, instance<DatumTTMMJJVerifier>},
    {feldtyp::kDeutscheUStIdNr, instance<DeutscheUStIdNrVerifier>},
    {feldtyp::kEinheitswertAktenzeichen, instance<EWAzVerifier>},
    {feldtyp::kWIdNr, instance<WIdNrVerifier>},
    {feldtyp::kStrafAktenzeichen, instance<StrafAzVerifier>},
    {feldtyp::kWIdNrU, instance<WIdNrUVerifier>},
    {feldtyp::kIbanInternational, instance<IBANinternationalVerifier>},
};

}  // namespace

const IFeldtypVordefiniert& getFeldtypVerifier(std::string_view typName) {
  for (const Registration& entry : kVerifiers) {
    if (entry.typName == typName) return entry.verifier();
  }
  throw std::runtime_error("Ungueltiger Vordefinierter Typ");
}

}  // namespace sivrelrules_54_0
