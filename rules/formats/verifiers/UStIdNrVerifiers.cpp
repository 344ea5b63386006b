#include "rules/formats/verifiers/UStIdNrVerifiers.h"

#include <algorithm>

#include "rules/formats/Ziffern.h"
#include "rules/formats/verifiers/UstIdNrValidators.h"
#include "rules/values/Ascii.h"

namespace sivrelrules_54_0 {
namespace {

constexpr std::size_t kPrefixLength = 2;
constexpr std::size_t kGermanLength = 9;
constexpr std::size_t kMinLength = 5;
constexpr std::size_t kMaxLength = 12;

// Only Dutch numbers may hold these.
bool isDutchSymbol(char c) { return c == '+' || c == '*'; }

bool isValidIn(std::string_view prefix, std::string_view id) {
  const IUstIdNrValidator* validator = UstIdNrValidatorRegistry::getInstance().getValidator(prefix);
  return validator && validator->check(id);
}

}  // namespace

int UStIdNrVerifier::check(std::string_view value, const IDefdatenSteuernummer*) const {
  if (value.size() < kPrefixLength || !isAsciiUpper(value[0]) || !isAsciiUpper(value[1]) ||
      !std::all_of(value.begin(), value.end(), [](char c) { return isAsciiAlphanumeric(c) || isDutchSymbol(c); })) {
    return FehlerIds::kUStIdNrPattern;
  }
  const std::string_view prefix = value.substr(0, kPrefixLength);
  const std::string_view id = value.substr(kPrefixLength);
  if (prefix == "DE" && id.size() != kGermanLength) return FehlerIds::kUStIdNrGermanLength;
  if (id.size() < kMinLength) return FehlerIds::kUStIdNrTooShort;
  if (id.size() > kMaxLength) return FehlerIds::kUStIdNrTooLong;
  if (prefix != "NL" && std::any_of(id.begin(), id.end(), isDutchSymbol)) return FehlerIds::kUStIdNrCountryCheck;
  return isValidIn(prefix, id) ? FehlerIds::kValid : FehlerIds::kUStIdNrCountryCheck;
}

int DeutscheUStIdNrVerifier::check(std::string_view value, const IDefdatenSteuernummer*) const {
  if (value.size() != kGermanLength) return FehlerIds::kDeutscheUStIdNrLength;
  if (!isDigits(value, kGermanLength) || value[0] == '0') return FehlerIds::kDeutscheUStIdNrPattern;
  return isValidIn("DE", value) ? FehlerIds::kValid : FehlerIds::kDeutscheUStIdNrCheckDigit;
}

}  // namespace sivrelrules_54_0
