/*
 * Checks file numbers of the Länder in their internal form and converts them to and from the
 * screen form. The tables drive all three operations: a Land is found by the number that begins
 * the internal form or by the abbreviation after the @, and its Form gives the length, type digit,
 * check-digit method and mask. check goes through form, tax office, type digit and check digit, in
 * that order. convertToIntern does not verify the check digit, so its result may still fail check,
 * while convertToOberflaeche converts only what check accepts.
 */
#include "rules/formats/verifiers/EWAzVerifier.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

#include "rules/formats/FormalErrorCatalogue.h"
#include "rules/formats/Ziffern.h"
#include "rules/formats/verifiers/IDefdatenSteuernummer.h"
#include "rules/formats/verifiers/SteuernummerVerifiers.h"
#include "rules/values/Ascii.h"
#include "rules/values/Pattern.h"
#include "rules/values/Strings.h"

namespace sivrelrules_54_0 {
namespace {

// The internal form: the tax office, the type digit, further digits and the check digit.
constexpr std::size_t kOfficeLength = 4;
constexpr std::size_t kTypeDigitPosition = 4;

enum class Method { weights2To7 = 0, luhn = 1, weights137 = 2, taxNumber = 3, nordrheinWestfalen = 4 };

/// How the file numbers of a Land are built.
struct Form {
  // Counts the digits of the internal form, type digit and check digit included.
  std::size_t length;
  std::size_t screenOfficeLength;  ///< how many of the tax office's last digits the screen form shows
  char typeDigit;
  Method method;
  std::string_view mask;  ///< Z a digit, B a capital letter, - an optional separator, | between alternatives
};

// The alternatives of a mask differ in their grouping and fixed digits, not in the number of
// digits: here 17, to which convertToIntern adds one digit of the tax office and the type digit to
// reach 19.
constexpr Form kCommon{19, 3, '4', Method::weights2To7, "ZZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZZ-ZZZ-9ZZ-ZZZZ-ZZZ-Z@BB"};
constexpr Form kBadenWuerttemberg{19, 2, '4', Method::luhn,
                                  "ZZ-ZZZ-9-ZZZZZZ-ZZZ-Z@BB|ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-7-ZZZZZ-ZZZZ-Z@BB"};
constexpr Form kHessen{19, 2, '4', Method::luhn, "ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-7-ZZZZZ-ZZZZ-Z@BB"};
constexpr Form kNiedersachsen{19, 2, '4', Method::weights137, "ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-9ZZ-ZZZZ-ZZZ-Z@BB"};
constexpr Form kTaxNumber{13, 2, '0', Method::taxNumber, "ZZ-ZZZ-ZZZZZ@BB"};
constexpr Form kNordrheinWestfalen{15, 3, '5', Method::nordrheinWestfalen, "ZZZ-ZZZ-Z-ZZZZZ-Z@BB"};

struct EWAzLand {
  std::string_view kuerzel;
  // The first digits of the four-digit tax office: one digit for BY and NW, two for the others.
  int nummer;
  const Form& form;
};

constexpr EWAzLand landkuerzelZuNummer[] = {
    {"BW", 28, kBadenWuerttemberg},
    {"BY", 9, kCommon},
    {"BE", 11, kTaxNumber},
    {"BB", 30, kCommon},
    {"HB", 24, kTaxNumber},
    {"HH", 22, kTaxNumber},
    {"HE", 26, kHessen},
    {"MV", 40, kCommon},
    {"NI", 23, kNiedersachsen},
    {"NW", 5, kNordrheinWestfalen},
    {"RP", 27, kCommon},
    {"SL", 10, kCommon},
    {"SN", 32, kCommon},
    {"ST", 31, kCommon},
    {"SH", 21, kTaxNumber},
    {"TH", 41, kCommon},
};

struct OfficeRange {
  int first;
  int last = first;
};

// For any other tax office the definitions are asked.
constexpr OfficeRange kKnownOffices[] = {
    {1010},       {1055},       {1060},       {1100, 1114}, {1116, 1127}, {1129, 1137}, {1139, 1190}, {1192, 1199},
    {2171, 2192}, {2216},       {2313, 2323}, {2326, 2331}, {2333, 2336}, {2338},       {2340, 2341}, {2343, 2361},
    {2363, 2370}, {2375, 2376}, {2378, 2379}, {2388},       {2457},       {2477},       {2601, 2647}, {2701, 2702},
    {2706},       {2708, 2710}, {2719},       {2722, 2724}, {2726, 2727}, {2729, 2732}, {2735},       {2740, 2744},
    {2801},       {2804, 2812}, {2814, 2816}, {2818, 2823}, {2830, 2859}, {2861, 2865}, {2869, 2871}, {2874},
    {2876, 2891}, {2899},       {3046},       {3048, 3053}, {3056, 3057}, {3061, 3062}, {3064, 3065}, {3102, 3103},
    {3105, 3108}, {3110},       {3112},       {3114, 3119}, {3202},       {3204},       {3207, 3210}, {3213, 3214},
    {3217, 3218}, {3220},       {3222, 3224}, {3227, 3228}, {3232},       {3236, 3239}, {4072},       {4075},
    {4079, 4082}, {4084},       {4086, 4087}, {4090},       {4151},       {4154, 4157}, {4159},       {4161, 4162},
    {4165, 4166}, {4171},       {5101, 5183}, {5201, 5283}, {5301, 5384}, {9102, 9115}, {9117},       {9119},
    {9121},       {9123, 9127}, {9131, 9132}, {9134},       {9138, 9142}, {9151, 9154}, {9156, 9157}, {9159},
    {9161, 9163}, {9168, 9171}, {9201, 9208}, {9211, 9212}, {9216, 9218}, {9220, 9223}, {9227, 9231}, {9235},
    {9241},       {9244},       {9247, 9249}, {9252},       {9254, 9255}, {9257, 9259},
};
static_assert(std::ranges::is_sorted(kKnownOffices, {}, &OfficeRange::last));

bool isKnownOffice(int office) {
  // The first range that ends at or after the office is the only one that can hold it, as long as
  // the ranges are sorted by their end and do not overlap. For 1115 that is 1116 to 1127, which
  // begins too late.
  const auto* range = std::ranges::lower_bound(kKnownOffices, office, {}, &OfficeRange::last);
  return range != std::end(kKnownOffices) && range->first <= office;
}

template <typename Key>
const EWAzLand* findLand(Key EWAzLand::*member, Key key) {
  const auto* land = std::ranges::find(landkuerzelZuNummer, key, member);
  return land == std::end(landkuerzelZuNummer) ? nullptr : land;
}

// 0, which is no Land, for a value that does not begin with digits.
int leseLandnummer(std::string_view value) {
  // The one-digit Land numbers are 5 and 9, and no two-digit one begins with either, so the first
  // character settles the length: "9102" gives 9, "2801" gives 28.
  const std::size_t length = value.starts_with('5') || value.starts_with('9') ? 1 : 2;
  return static_cast<int>(ziffernListe(value.substr(0, length)).number());
}

const EWAzLand* landOf(std::string_view value) { return findLand(&EWAzLand::nummer, leseLandnummer(value)); }

// The type digit takes no part: its factor, the fifth, is 0.
std::int64_t pruefziffer(Ziffern d, Method method) {
  // Each list has one factor fewer than the form has digits, 18 for 19 and 14 for 15, so the check
  // digit has none. taxNumber does not get here from pruefeAktenzeichen, which hands those numbers
  // to pruefeSteuernummer.
  switch (method) {
    case Method::weights2To7: return d.weightedSum({0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2}) % 10;
    case Method::luhn: return complement(d.luhnSum({0, 0, 2, 1, 0, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2}), 10);
    case Method::weights137: return d.weightedSum({0, 0, 1, 3, 0, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7}) % 10;
    case Method::nordrheinWestfalen: return d.weightedSum({0, 1, 2, 3, 0, 4, 7, 8, 9, 2, 3, 4, 7, 8}) % 10;
    case Method::taxNumber: break;
  }
  throw std::runtime_error(
      concat("Es wird kein Prüfziffernverfahren mit der Bezeichnung \"", static_cast<int>(method), "\" unterstützt."));
}

bool hasFormOf(const EWAzLand& land, Ziffern d) {
  // This comes first because it covers every position read below.
  if (d.size() != land.form.length) return false;
  const int typeDigit = d[kTypeDigitPosition];
  // The type digit of any Form passes here, so a 5 in a BY number is reported later as
  // kEWAzTypeDigit if its tax office is accepted, while a 7 is kEWAzPattern at once.
  if (typeDigit != 0 && typeDigit != 4 && typeDigit != 5) return false;
  if (land.kuerzel == "SH") return isBetween(d.number(5, 3), 1, 898);
  // This ninth digit is the single Z that stands between two separators in the mask.
  if (land.kuerzel == "NW") return d[8] == 1 || d[8] == 3;
  return true;
}

int pruefeAktenzeichen(std::string_view value, const EWAzLand& land, const IDefdatenSteuernummer& defdaten) {
  const Ziffern d = ziffernListe(value);
  if (!hasFormOf(land, d)) return FehlerIds::kEWAzPattern;
  const int office = static_cast<int>(d.number(0, kOfficeLength));
  if (!isKnownOffice(office) && !defdaten.isGueltigesEwAzFinanzamt(office)) return FehlerIds::kEWAzTaxOffice;
  if (value[kTypeDigitPosition] != land.form.typeDigit) return FehlerIds::kEWAzTypeDigit;
  // The 13 digits are checked as a tax number, and whatever error pruefeSteuernummer finds is
  // reported as kEWAzCheckDigit.
  const bool valid = land.form.method == Method::taxNumber
                         ? pruefeSteuernummer(value, &defdaten, SteuernummerMuster::land, true) == FehlerIds::kValid
                         : d.back() == pruefziffer(d, land.form.method);
  return valid ? FehlerIds::kValid : FehlerIds::kEWAzCheckDigit;
}

std::string maskToRegex(std::string_view mask) {
  std::string regex;
  for (const char c : mask) {
    if (c == 'Z') {
      regex += R"(\d)";
    } else if (c == 'B') {
      regex += "[A-Z]";
    } else if (c == '-') {
      // Each dash admits at most one space, slash, dot or hyphen, so separators may also be left
      // out.
      regex += R"([ \/\.-]{0,1})";
    } else if (isAsciiDigit(c) || c == '@' || c == '|') {
      regex += c;
    } else {
      throw std::domain_error(concat("Unhandled character in pseudo-regex encountered: '", c, "'"));
    }
  }
  return regex;
}

const IDefdatenSteuernummer& requiredDefinitions(const IDefdatenSteuernummer* defdaten) {
  if (!defdaten) throw std::invalid_argument("Der Parameter IDefdatenSteuernummer ist nullptr.");
  return *defdaten;
}

}  // namespace

int EWAzVerifier::check(std::string_view value, const IDefdatenSteuernummer* defdaten) const {
  const IDefdatenSteuernummer& definitions = requiredDefinitions(defdaten);
  const EWAzLand* land = landOf(value);
  return land ? pruefeAktenzeichen(value, *land, definitions) : FehlerIds::kEWAzPattern;
}

KonvertierungsErgebnis EWAzVerifier::convertToIntern(std::string_view value,
                                                     const IDefdatenSteuernummer* defdaten) const {
  const IDefdatenSteuernummer& definitions = requiredDefinitions(defdaten);
  // A refusal hands back the input unchanged with a message; success leaves the message empty.
  const auto refusal = [&] {
    return KonvertierungsErgebnis{std::string(value), "Sie haben ein ungültiges Aktenzeichen angegeben."};
  };

  const std::size_t at = value.find('@');
  if (at == std::string_view::npos) return refusal();
  const EWAzLand* land = findLand(&EWAzLand::kuerzel, value.substr(at + 1));
  if (!land || !definitions.isGueltigesLaenderkuerzel(land->kuerzel)) return refusal();
  if (!getCachedPattern(maskToRegex(land->form.mask)).matches(value)) return refusal();

  const std::string landNumber = std::to_string(land->nummer);
  // The screen form hides the front of the tax office, which is taken from the Land number: "16"
  // for NI becomes "2316", "046" for BB becomes "3046".
  std::string intern = concat(landNumber.substr(0, kOfficeLength - land->form.screenOfficeLength),
                              replaceChars(value.substr(0, at), " /.-", ""));
  // Where three digits are shown, the filer enters the second digit of a two-digit Land number:
  // "146" for BB gives "3146", which does not begin with 30.
  if (!intern.starts_with(landNumber)) return refusal();
  intern.insert(kTypeDigitPosition, 1, land->form.typeDigit);
  return {std::move(intern), {}};
}

KonvertierungsErgebnis EWAzVerifier::convertToOberflaeche(std::string_view value,
                                                          const IDefdatenSteuernummer* defdaten) const {
  // Besides validity this ensures that landOf finds a Land below and that the positions cut there
  // exist.
  if (const int fehlerId = check(value, defdaten); fehlerId != FehlerIds::kValid) {
    return {std::string(value),
            concat("Konvertiere nur gültige Aktenzeichen. ",
                   UtilFehlerLookup().getFehlertext(errorkey::kUngueltigesEinheitswertAktenzeichen, fehlerId))};
  }
  const EWAzLand& land = *landOf(value);
  const std::size_t shown = land.form.screenOfficeLength;
  // The type digit is dropped and no separators are put in: a BY number beginning "91024" is shown
  // beginning "102".
  return {concat(value.substr(kOfficeLength - shown, shown), value.substr(kTypeDigitPosition + 1), "@", land.kuerzel),
          {}};
}

}  // namespace sivrelrules_54_0
