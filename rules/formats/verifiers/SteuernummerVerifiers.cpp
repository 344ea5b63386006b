#include "rules/formats/verifiers/SteuernummerVerifiers.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/formats/Ziffern.h"
#include "rules/formats/verifiers/IDefdatenSteuernummer.h"
#include "rules/values/Pattern.h"
#include "rules/values/Strings.h"

namespace sivrelrules_54_0 {
namespace {

// The internal form: the tax office (whose first two digits are the Land), "0", the district, further digits and the
// check digit.
constexpr std::size_t kLength = 13;
constexpr std::size_t kLandLength = 2;
constexpr int kOfficeLength = 4;
constexpr int kDistrictPosition = 5;
constexpr std::size_t kFactorCount = 12;
constexpr int kNoTaxOffice = -1;

bool fits(std::string_view value, SteuernummerMuster muster) {
  if (!isDigits(value, kLength)) return false;
  return muster == SteuernummerMuster::bund ? value.starts_with("91160") : value[kOfficeLength] == '0';
}

int leadingNumber(std::string_view digits, std::size_t count) {
  return static_cast<int>(ziffernListe(digits.substr(0, count)).number());
}

const Pattern& negativePattern(std::string_view text) {
  try {
    return getCachedPattern(text);
  } catch (const std::runtime_error&) {
    throw std::runtime_error(concat("Das Negativmuster \"", text, "\" hat eine ungueltige Syntax."));
  }
}

bool matchesAny(const Negativmuster* patterns, std::string_view value) {
  return patterns && std::any_of(patterns->begin(), patterns->end(),
                                 [&](const auto& entry) { return negativePattern(entry.first).matches(value); });
}

// A summand that has no factor counts for nothing.
int zweierPruefziffer(Ziffern d, const std::vector<int>& factors, const std::vector<int>& summands) {
  int sum = 0;
  for (std::size_t i = 0; i < std::min(summands.size(), factors.size()); ++i) {
    sum += einstelligeQuersumme(std::int64_t{factors[i]} * einerstelle(std::int64_t{summands[i]} + d[i]));
  }
  return complement(sum, 10);
}

int modifizierteElferPruefziffer(Ziffern d, const std::vector<int>& factors) {
  std::int64_t sum = 0;
  for (std::size_t i = 0; i < factors.size(); ++i) {
    const std::int64_t product = std::int64_t{factors[i]} * d[i];
    sum += product < 10 ? product : einerstelle(product) + 1;
  }
  return complement(sum, 10);
}

bool hasCheckDigit(Ziffern d, const IPruefziffernverfahrenDefinition& method) {
  const std::vector<int>& factors = method.getFaktoren();
  if (factors.size() != kFactorCount) {
    throw std::runtime_error(
        "Der Array mit den im Pruefziffernverfahren notwendigen Faktoren hat nicht die erwartete Laenge 12.");
  }
  const std::string_view name = method.getBezeichnung();
  if (name == "11er-Verfahren") return d.back() == complement(d.weightedSum(factors), 11);
  if (name == "2er-Verfahren") return d.back() == zweierPruefziffer(d, factors, method.getZweiteZahlenliste());
  if (name == "modifiziertes 11er-Verfahren") return d.back() == modifizierteElferPruefziffer(d, factors);
  if (name == "11er-Verfahren-NRW") return d.back() == d.weightedSum(factors) % 11;
  return false;
}

const IDefdatenSteuernummer& requiredForConversion(const IDefdatenSteuernummer* defdaten) {
  if (!defdaten) {
    throw std::runtime_error(
        "Die Convert-Methode im SteuernummerVerifier benoetigt eine gueltige defdatenSteuernummer! "
        "(IMetafeld::convert)");
  }
  return *defdaten;
}

// Null also for a layout whose groups do not fit into a tax number.
const IFormatierung* screenLayout(const IDefdatenSteuernummer& defdaten, int land) {
  const IFormatierung* layout = defdaten.getFormatierung(land);
  if (!layout) return nullptr;
  constexpr int kDigitsAfterOffice = kLength - kDistrictPosition;
  const bool usable = layout->getLaenge2() >= 0 && layout->getLaenge2() <= kOfficeLength && layout->getLaenge1() > 0 &&
                      layout->getLaenge4() >= 0 && layout->getLaenge4() <= kDigitsAfterOffice - layout->getLaenge1();
  return usable ? layout : nullptr;
}

const Pattern& getOberflaechenMuster(const IFormatierung& layout) {
  const auto group = [](int length) { return concat("([0-9]{", length, "})"); };
  return getCachedPattern(concat(layout.getPraefix(), group(layout.getLaenge2()), layout.getTrenner1(),
                                 group(layout.getLaenge1()), layout.getTrenner2(), group(layout.getLaenge4()),
                                 layout.getTrenner3(), "([0-9]{1})@([0-9]{2})"));
}

}  // namespace

int pruefeSteuernummer(std::string_view value, const IDefdatenSteuernummer* defdaten, SteuernummerMuster muster,
                       bool finanzamtGueltig) {
  if (!defdaten) return FehlerIds::kValid;
  if (!fits(value, muster)) return FehlerIds::kSteuernummerPattern;
  if (!finanzamtGueltig) return FehlerIds::kSteuernummerTaxOffice;

  const int land = leadingNumber(value, kLandLength);
  const IFormatierung* layout = defdaten->getFormatierung(land);
  if (!layout || layout->getLaenge1() <= 0) return FehlerIds::kSteuernummerTaxOffice;
  const int district = leadingNumber(value.substr(kDistrictPosition), layout->getLaenge1());
  if (district == 0) return FehlerIds::kSteuernummerDistrict;
  if (matchesAny(defdaten->getNegativmuster(land), value)) return FehlerIds::kSteuernummerNegativePattern;

  const int office = muster == SteuernummerMuster::bund ? kNoTaxOffice : leadingNumber(value, kOfficeLength);
  const IPruefziffernverfahrenDefinition* method = defdaten->getPruefziffernverfahren(land, office, district);
  return method && hasCheckDigit(ziffernListe(value), *method) ? FehlerIds::kValid : FehlerIds::kSteuernummerCheckDigit;
}

int SteuernummerVerifier::check(std::string_view value, const IDefdatenSteuernummer* defdaten) const {
  if (!fits(value, SteuernummerMuster::land)) return FehlerIds::kSteuernummerPattern;
  if (!defdaten) return FehlerIds::kValid;
  return pruefeSteuernummer(value, defdaten, SteuernummerMuster::land,
                            defdaten->isGueltigeBufaNr(leadingNumber(value, kOfficeLength)));
}

KonvertierungsErgebnis SteuernummerVerifier::convertToIntern(std::string_view value,
                                                             const IDefdatenSteuernummer* defdaten) const {
  const IDefdatenSteuernummer& definitions = requiredForConversion(defdaten);
  const std::size_t at = value.find('@');
  if (at == std::string_view::npos) {
    throw std::runtime_error(concat("Der uebergebene String \"", value,
                                    "\" muss neben der Steuernummer in Oberflaechendarstellung, "
                                    "getrennt durch das Zeichen '@', auch die Bundeslandnummer enthalten."));
  }
  const auto refusal = [&] {
    return KonvertierungsErgebnis{std::string(value), std::string(kUngueltigeSteuernummerMeldung)};
  };

  const std::string_view landText = value.substr(at + 1);
  if (!isDigits(landText, kLandLength)) return refusal();
  const int land = leadingNumber(landText, kLandLength);
  const IFormatierung* layout = screenLayout(definitions, land);
  if (!layout) return refusal();
  Matcher matcher(getOberflaechenMuster(*layout), value);
  if (!matcher.matches()) return refusal();

  const std::string office =
      concat(std::to_string(land).substr(0, kOfficeLength - layout->getLaenge2()), matcher.group(1));
  if (!office.starts_with(landText)) return refusal();
  return {concat(office, "0", matcher.group(2), matcher.group(3), matcher.group(4)), {}};
}

KonvertierungsErgebnis SteuernummerVerifier::convertToOberflaeche(std::string_view value,
                                                                  const IDefdatenSteuernummer* defdaten) const {
  const IDefdatenSteuernummer& definitions = requiredForConversion(defdaten);
  const IFormatierung* layout = check(value, defdaten) == FehlerIds::kValid
                                    ? screenLayout(definitions, leadingNumber(value, kLandLength))
                                    : nullptr;
  if (!layout) return {std::string(value), "Konvertiere nur gültige Steuernummmern."};

  const int afterDistrict = kDistrictPosition + layout->getLaenge1();
  return {concat(layout->getPraefix(), value.substr(kOfficeLength - layout->getLaenge2(), layout->getLaenge2()),
                 layout->getTrenner1(), value.substr(kDistrictPosition, layout->getLaenge1()), layout->getTrenner2(),
                 value.substr(afterDistrict, layout->getLaenge4()), layout->getTrenner3(),
                 value.substr(afterDistrict + layout->getLaenge4()), "@", value.substr(0, kLandLength)),
          {}};
}

int BundessteuernummerVerifier::check(std::string_view value, const IDefdatenSteuernummer* defdaten) const {
  const bool valid = pruefeSteuernummer(value, defdaten, SteuernummerMuster::bund, true) == FehlerIds::kValid;
  return valid ? FehlerIds::kValid : FehlerIds::kBundessteuernummerInvalid;
}

int BundesfinanzamtsnummerVerifier::check(std::string_view value, const IDefdatenSteuernummer* defdaten) const {
  if (!defdaten) return FehlerIds::kValid;
  if (!isDigits(value, kOfficeLength)) return FehlerIds::kBufaNrPattern;
  return defdaten->isGueltigeBufaNr(leadingNumber(value, kOfficeLength)) ? FehlerIds::kValid
                                                                         : FehlerIds::kBufaNrUnknown;
}

int LaenderkuerzelVerifier::check(std::string_view value, const IDefdatenSteuernummer* defdaten) const {
  return !defdaten || defdaten->isGueltigesLaenderkuerzel(value) ? FehlerIds::kValid
                                                                 : FehlerIds::kLaenderkuerzelUnknown;
}

}  // namespace sivrelrules_54_0
