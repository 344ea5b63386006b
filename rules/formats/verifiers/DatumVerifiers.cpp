/*
 * Checks short dates with two-digit years by turning them into calendar types of std::chrono and
 * asking ok(). Both verifiers share readMonthAndYear, which tests only the form; whether the month
 * or the day exists is left to its callers.
 */
#include "rules/formats/verifiers/DatumVerifiers.h"

#include <chrono>
#include <optional>

#include "rules/formats/Ziffern.h"

namespace sivrelrules_54_0 {
namespace {

// "MM.JJ". In this century every year divisible by four is a leap year.
std::optional<std::chrono::year_month> readMonthAndYear(std::string_view text) {
  constexpr int kCentury = 2000;
  if (text.size() != 5 || text[2] != '.') return std::nullopt;
  const Ziffern month = ziffernListe(text.substr(0, 2));
  const Ziffern year = ziffernListe(text.substr(3));
  if (month.size() != 2 || year.size() != 2) return std::nullopt;
  // "13.24" gives month 13 of 2024, a value that can be held but is not ok().
  return std::chrono::year(kCentury + static_cast<int>(year.number())) / static_cast<int>(month.number());
}

}  // namespace

int DatumMMJJVerifier::check(std::string_view value, const IDefdatenSteuernummer*) const {
  const auto month = readMonthAndYear(value);
  return month && month->ok() ? FehlerIds::kValid : FehlerIds::kDatumInvalid;
}

int DatumTTMMJJVerifier::check(std::string_view value, const IDefdatenSteuernummer*) const {
  if (value.size() != 8 || value[2] != '.') return FehlerIds::kDatumInvalid;
  const Ziffern day = ziffernListe(value.substr(0, 2));
  const auto month = readMonthAndYear(value.substr(3));
  // `month` is tested before it is dereferenced; 29.02.24 passes and 29.02.23 does not.
  const bool valid = day.size() == 2 && month && (*month / static_cast<int>(day.number())).ok();
  return valid ? FehlerIds::kValid : FehlerIds::kDatumInvalid;
}

}  // namespace sivrelrules_54_0
