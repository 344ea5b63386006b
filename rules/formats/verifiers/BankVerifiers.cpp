/*
 * Checks IBANs and BICs by form, by country and, for IBANs, by check digits. Both IBAN checks take
 * the same steps over one table of country formats and differ in the case they allow for the
 * country letters, in the scope they exclude and in what an unlisted country means. hasIbanForm
 * has to come first, because the later steps cut the text at fixed positions and rely on it
 * holding only letters and digits. The first step that fails decides the error id.
 */
#include "rules/formats/verifiers/BankVerifiers.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "rules/formats/Ziffern.h"
#include "rules/values/Ascii.h"

namespace sivrelrules_54_0 {
namespace {

constexpr std::size_t kIbanHeadLength = 4;  // country and check digits
constexpr std::size_t kMaxIbanLength = 34;

/// Which of the two IBAN types knows a country.
enum class Scope { internationalOnly, sepaOnly, both };

struct IbanFormat {
  std::string_view country;
  /// What follows the check digits: runs of digits (n), capital letters (a), or digits and letters of any case (c).
  std::string_view runs;
  // An entry without a scope serves the international check only, so a country that IBANVerifier
  // is to accept must say so.
  Scope scope = Scope::internationalOnly;
};

constexpr IbanFormat ibanLaenderformate[] = {
    {"AD", "8n 12c", Scope::both},
    {"AE", "19n"},
    {"AL", "8n 16c", Scope::both},
    {"AT", "16n", Scope::both},
    {"AZ", "4a 20c"},
    {"BA", "16n"},
    {"BE", "12n", Scope::both},
    {"BG", "4a 6n 8c", Scope::both},
    {"BH", "4a 14c"},
    {"BR", "23n 1a 1c"},
    {"BY", "4c 4n 16c"},
    {"CH", "5n 12c", Scope::both},
    {"CR", "18n"},
    {"CY", "8n 16c", Scope::both},
    {"CZ", "20n", Scope::both},
    {"DE", "18n", Scope::both},
    {"DK", "14n", Scope::both},
    {"DO", "4c 20n"},
    {"EE", "16n", Scope::both},
    {"ES", "20n", Scope::both},
    {"FI", "14n", Scope::both},
    {"FO", "14n"},
    {"FR", "10n 11c 2n", Scope::both},
    {"GB", "4a 14n", Scope::both},
    {"GE", "2a 16n"},
    {"GI", "4a 15c", Scope::both},
    {"GL", "14n"},
    {"GR", "7n 16c", Scope::both},
    {"GT", "24c"},
    {"HR", "17n", Scope::both},
    {"HU", "24n", Scope::both},
    {"IE", "4a 14n", Scope::both},
    {"IL", "19n"},
    {"IQ", "4a 15n"},
    {"IS", "22n", Scope::both},
    {"IT", "1a 10n 12c", Scope::both},
    {"JO", "4a 4n 18c"},
    {"KW", "4a 22c"},
    {"KZ", "3n 13c"},
    {"LB", "4n 20c"},
    {"LC", "4a 24c"},
    {"LI", "5n 12c", Scope::both},
    {"LT", "16n", Scope::both},
    {"LU", "3n 13c", Scope::both},
    {"LV", "4a 13c", Scope::both},
    {"MC", "10n 11c 2n", Scope::both},
    {"MD", "20c", Scope::both},
    {"ME", "18n", Scope::both},
    {"MK", "3n 10c 2n", Scope::both},
    {"MR", "23n"},
    {"MT", "4a 5n 18c", Scope::both},
    {"MU", "4a 19n 3a"},
    {"NL", "4a 10n", Scope::both},
    {"NO", "11n", Scope::both},
    {"PK", "4a 16c"},
    {"PL", "24n", Scope::both},
    {"PS", "4a 21c"},
    {"PT", "21n", Scope::both},
    {"QA", "4a 21c"},
    {"RO", "4a 16c", Scope::both},
    {"RS", "18n"},
    {"SA", "2n 18c"},
    {"SC", "4a 20n 3a"},
    {"SE", "20n", Scope::both},
    {"SI", "15n", Scope::both},
    {"SK", "20n", Scope::both},
    {"SM", "1a 10n 12c", Scope::both},
    {"ST", "21n"},
    {"SV", "4a 20n"},
    {"TL", "19n"},
    {"TN", "20n"},
    {"TR", "6n 16c"},
    {"UA", "6n 19c"},
    {"VA", "18n", Scope::sepaOnly},
    {"VG", "4a 16n"},
    {"XK", "16n"},
};
// findeIbanFormat searches by halving, so an entry out of order could make countries impossible to
// find.
static_assert(std::ranges::is_sorted(ibanLaenderformate, {}, &IbanFormat::country));

constexpr std::string_view bicLaender[] = {"AD", "AL", "AT", "BE", "BG", "BL", "CH", "CY", "CZ", "DE", "DK", "EE", "ES",
                                           "FI", "FR", "GB", "GF", "GI", "GP", "GR", "HR", "HU", "IE", "IS", "IT", "LI",
                                           "LT", "LU", "LV", "MC", "MD", "ME", "MF", "MK", "MQ", "MT", "NL", "NO", "PL",
                                           "PM", "PT", "RE", "RO", "SE", "SI", "SK", "SM", "VA", "YT"};
static_assert(std::ranges::is_sorted(bicLaender));

// Null for a country that is not listed or whose scope is the excluded one.
const IbanFormat* findeIbanFormat(std::string_view iban, Scope excluded) {
  const std::string_view country = iban.substr(0, 2);
  const auto* format = std::ranges::lower_bound(ibanLaenderformate, country, {}, &IbanFormat::country);
  // For an unlisted country lower_bound stops at the next one or at the end, hence both tests:
  // "AC" would land on "AD".
  const bool found = format != std::end(ibanLaenderformate) && format->country == country;
  return found && format->scope != excluded ? format : nullptr;
}

// The length is tested first so that the positions read here, and the callers' cut after four
// characters, exist. `isCountryLetter` decides whether lower-case country letters pass; later
// letters may have either case here.
bool hasIbanForm(std::string_view value, bool (*isCountryLetter)(char)) {
  return value.size() > kIbanHeadLength && value.size() <= kMaxIbanLength && isCountryLetter(value[0]) &&
         isCountryLetter(value[1]) && isDigits(value.substr(2, 2), 2) &&
         std::ranges::all_of(value, isAsciiAlphanumeric);
}

// `text` consists of letters and digits.
bool consistsOfRuns(std::string_view text, std::string_view runs) {
  // Digits build up the length of a run until its letter arrives. For "8n 12c", n takes eight
  // characters off the front, then 1 and 2 make 12 for c. Too little text fails on the size of the
  // run, and text left over fails at the end.
  std::size_t length = 0;
  for (const char c : runs) {
    if (isAsciiDigit(c)) {
      length = length * 10 + (c - '0');
    } else if (c != ' ') {
      const std::string_view run = text.substr(0, length);
      if (run.size() != length) return false;
      if (c != 'c' && !std::ranges::all_of(run, c == 'n' ? isAsciiDigit : isAsciiUpper)) return false;
      text.remove_prefix(std::exchange(length, 0));
    }
  }
  return text.empty();
}

bool fitsCountry(std::string_view iban, const IbanFormat& format) {
  // The runs for DE ask for 18 digits; ten zeros at their end are refused even where the check
  // digits are right.
  constexpr std::string_view kNoGermanAccount = "0000000000";
  return consistsOfRuns(iban.substr(kIbanHeadLength), format.runs) &&
         !(format.country == "DE" && iban.ends_with(kNoGermanAccount));
}

// `iban` consists of letters and digits; the letters count from 10 to 35.
bool pruefeIbanMod97(std::string_view iban) {
  int rest = 0;
  // The first four characters are taken last, as the IBAN standard prescribes, and `rest` carries
  // the remainder from one piece into the next.
  for (const std::string_view piece : {iban.substr(kIbanHeadLength), iban.substr(0, kIbanHeadLength)}) {
    for (const char c : piece) {
      // Both cases count alike: 'D' and 'd' give 13.
      rest = restMod97(rest, isAsciiDigit(c) ? c - '0' : c - (isAsciiUpper(c) ? 'A' : 'a') + 10);
    }
  }
  return rest == 1;
}

}  // namespace

int IBANVerifier::check(std::string_view value, const IDefdatenSteuernummer*) const {
  // Lower-case country letters pass here but match no entry of the table, so "de" ends as
  // kIbanCountry and not as kIbanPattern.
  if (!hasIbanForm(value, isAsciiLetter)) return FehlerIds::kIbanPattern;
  const IbanFormat* format = findeIbanFormat(value, Scope::internationalOnly);
  if (!format) return FehlerIds::kIbanCountry;
  if (!fitsCountry(value, *format)) return FehlerIds::kIbanCountryFormat;
  return pruefeIbanMod97(value) ? FehlerIds::kValid : FehlerIds::kIbanCheckDigits;
}

int IBANinternationalVerifier::check(std::string_view value, const IDefdatenSteuernummer*) const {
  if (!hasIbanForm(value, isAsciiUpper)) return FehlerIds::kIbanInternationalPattern;
  const IbanFormat* format = findeIbanFormat(value, Scope::sepaOnly);
  // VA is excluded by its scope, so here it counts as a country without a known format and only
  // its check digits are tested.
  if (format && !fitsCountry(value, *format)) return FehlerIds::kIbanInternationalCountryFormat;
  return pruefeIbanMod97(value) ? FehlerIds::kValid : FehlerIds::kIbanInternationalCheckDigits;
}

// Four letters of the bank, two of the country, two characters of the place and perhaps three of the branch.
int BICVerifier::check(std::string_view value, const IDefdatenSteuernummer*) const {
  if ((value.size() != 8 && value.size() != 11) || !std::ranges::all_of(value.substr(0, 6), isAsciiLetter) ||
      !std::ranges::all_of(value, isAsciiAlphanumeric)) {
    return FehlerIds::kBicPattern;
  }
  // The list has capitals only, so lower-case country letters pass the pattern but end as
  // kBicCountry.
  return std::ranges::binary_search(bicLaender, value.substr(4, 2)) ? FehlerIds::kValid : FehlerIds::kBicCountry;
}

}  // namespace sivrelrules_54_0
