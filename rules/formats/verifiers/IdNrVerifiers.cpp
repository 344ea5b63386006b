#include "rules/formats/verifiers/IdNrVerifiers.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "rules/formats/Ziffern.h"
#include "rules/formats/verifiers/IDefdatenSteuernummer.h"
#include "rules/formats/verifiers/UstIdNrValidators.h"

namespace sivrelrules_54_0 {
namespace {

constexpr std::size_t kIdNrLength = 11;
constexpr std::size_t kWIdNrLength = 11;
constexpr std::size_t kDistinguishingNumberLength = 5;
constexpr std::size_t kStrafAzLength = 17;

// Of the ten digits before the check digit exactly one is repeated: twice, or three times but not in a row.
bool pruefeIdNrZiffernwiederholung(Ziffern d) {
  std::array<int, 10> counts{};
  for (std::size_t i = 0; i + 1 < kIdNrLength; ++i) {
    if (++counts[d[i]] > 3 || (i >= 2 && d[i] == d[i - 1] && d[i] == d[i - 2])) return false;
  }
  return std::count_if(counts.begin(), counts.end(), [](int count) { return count > 1; }) == 1;
}

bool pruefeIdNrPruefziffer(Ziffern d) { return d.passesMod11_10(); }

bool hasWIdNrForm(std::string_view text) { return text.starts_with("DE") && isDigits(text.substr(2), 9); }

bool hasWIdNrCheckDigit(std::string_view text) {
  return UstIdNrValidatorRegistry::getInstance().getDeutschlandValidatorMitNull().check(text.substr(2));
}

// "-00001" to "-99999"
bool isDistinguishingNumber(std::string_view text) {
  return text.starts_with('-') && isDigits(text.substr(1), kDistinguishingNumberLength) && text != "-00000";
}

// The check digits in use are those of the product wrapped to a signed 64-bit number, not of the exact one.
int strafAzPruefziffer(std::int64_t finanzamt, std::int64_t fileNumber) {
  constexpr std::int64_t kFileNumbersPerOffice = 100'000'000'000;
  constexpr std::uint64_t kFactor = 298'765'432;
  const auto number = static_cast<std::uint64_t>(finanzamt * kFileNumbersPerOffice + fileNumber);
  const auto product = static_cast<std::int64_t>(number * kFactor);
  return static_cast<int>((11 - product % 11) % 10);
}

}  // namespace

int IdNrVerifier::check(std::string_view value, const IDefdatenSteuernummer*) const {
  if (value.size() != kIdNrLength) return FehlerIds::kIdNrLength;
  const Ziffern d = ziffernListe(value);
  if (d.size() != kIdNrLength) return FehlerIds::kIdNrPattern;
  if (!pruefeIdNrZiffernwiederholung(d)) return FehlerIds::kIdNrRepetition;
  if (!pruefeIdNrPruefziffer(d)) return FehlerIds::kIdNrCheckDigit;
  return d[0] == 0 ? FehlerIds::kIdNrTestNumber : FehlerIds::kValid;
}

int WIdNrVerifier::check(std::string_view value, const IDefdatenSteuernummer*) const {
  if (!hasWIdNrForm(value)) return FehlerIds::kWIdNrPattern;
  return hasWIdNrCheckDigit(value) ? FehlerIds::kValid : FehlerIds::kWIdNrCheckDigit;
}

int WIdNrUVerifier::check(std::string_view value, const IDefdatenSteuernummer*) const {
  const std::string_view id = value.substr(0, kWIdNrLength);
  if (!hasWIdNrForm(id) || !isDistinguishingNumber(value.substr(kWIdNrLength))) return FehlerIds::kWIdNrUPattern;
  return hasWIdNrCheckDigit(id) ? FehlerIds::kValid : FehlerIds::kWIdNrUCheckDigit;
}

int StrafAzVerifier::check(std::string_view value, const IDefdatenSteuernummer* defdaten) const {
  if (value.size() != kStrafAzLength || value[4] != 'D') return FehlerIds::kStrafAzPattern;
  const Ziffern office = ziffernListe(value.substr(0, 4));
  const Ziffern file = ziffernListe(value.substr(5));
  if (office.size() != 4 || file.size() != 12) return FehlerIds::kStrafAzPattern;
  if (defdaten && !defdaten->isGueltigeBufaNr(static_cast<int>(office.number()))) return FehlerIds::kStrafAzTaxOffice;
  const bool valid = file.back() == strafAzPruefziffer(office.number(), file.number(0, 11));
  return valid ? FehlerIds::kValid : FehlerIds::kStrafAzCheckDigit;
}

}  // namespace sivrelrules_54_0
