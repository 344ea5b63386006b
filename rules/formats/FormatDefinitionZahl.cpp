#include "rules/formats/FormatDefinitionZahl.h"

#include <algorithm>

#include "rules/FormalErrorReporting.h"
#include "rules/formats/FormalErrors.h"
#include "rules/metadata/DarstellungsOptionen.h"
#include "rules/metadata/IMetaDataValidierung.h"
#include "rules/values/Ascii.h"
#include "rules/values/Strings.h"

namespace sivrelrules_54_0 {
namespace {

using Id = FormalError;

constexpr std::int32_t kMaxDigits = 15;
constexpr std::int32_t kCentDigits = 2;

/// A text of the form: optional sign, digits, optionally a separator and more digits.
struct Numeral {
  bool hasPlus = false;
  bool hasMinus = false;
  std::string_view before;  ///< The digits before the separator.
  std::string_view after;   ///< Empty exactly when there is no separator.

  bool isZero() const {
    const auto zero = [](char digit) { return digit == '0'; };
    return std::ranges::all_of(before, zero) && std::ranges::all_of(after, zero);
  }
};

std::optional<Numeral> scan(std::string_view text, char separator) {
  const auto take = [&text](char c) {
    const bool found = text.starts_with(c);
    if (found) text.remove_prefix(1);
    return found;
  };
  const auto takeDigits = [&text] {
    const std::string_view digits(text.begin(), std::ranges::find_if_not(text, isAsciiDigit));
    text.remove_prefix(digits.size());
    return digits;
  };

  Numeral numeral;
  numeral.hasPlus = take('+');
  numeral.hasMinus = !numeral.hasPlus && take('-');
  numeral.before = takeDigits();
  if (take(separator)) {
    numeral.after = takeDigits();
    if (numeral.after.empty()) return std::nullopt;
  }
  if (numeral.before.empty() || !text.empty()) return std::nullopt;
  return numeral;
}

/// The zeros behind the separator of the value 0, when the number of decimal places is fixed.
std::string nullen(const ZahlBeschreibung& format) {
  const bool isFixed = format.nachkommastellen > 0 && (format.nachkommastellenBis == format.nachkommastellen ||
                                                       format.nachkommastellenBis == kNoLimit);
  return std::string(isFixed ? format.nachkommastellen : 0, '0');
}

bool fitsDecimalPlaces(const ZahlBeschreibung& format, std::ptrdiff_t places) {
  if (format.nachkommastellenBis > 0) return places >= format.nachkommastellen && places <= format.nachkommastellenBis;
  return format.nachkommastellen <= 0 || format.nachkommastellenBis != kNoLimit || places == format.nachkommastellen;
}

bool fitsWholeDigits(const ZahlBeschreibung& format, std::string_view digits) {
  // A format without whole digits still has the "0" of "0,5".
  return format.vorkommastellen < 0 || std::ssize(digits) <= format.vorkommastellen || digits == "0";
}

/// The text of a fault in a format without and in one with a sign.
struct Wording {
  constexpr Wording(Id both) : Wording(both, both) {}
  constexpr Wording(Id unsignedId, Id signedId) : ohneVorzeichen(unsignedId), mitVorzeichen(signedId) {}

  Id ohneVorzeichen;
  Id mitVorzeichen;
};

/// How a plain number is told which decimal places it is to have.
Wording expectedForm(const ZahlBeschreibung& format) {
  const std::int32_t from = format.nachkommastellen;
  const std::int32_t to = format.nachkommastellenBis;
  if (from == 0 && to <= 0) return Id::kZahlNichtGanzzahlig;
  if (to > 0 && to != from) return Id::kZahlVariableNachkommastellen;
  if (!nullen(format).empty()) return {Id::kZahlFesteNachkommastellen, Id::kZahlFesteNachkommastellenMitVorzeichen};
  return Id::kKeineZahl;
}

Wording expectedWholeDigits(const ZahlBeschreibung& format) {
  if (format.nachkommastellen == 0 && format.nachkommastellenBis < 1) {
    return {Id::kZahlStellen, Id::kZahlStellenMitVorzeichen};
  }
  return {Id::kZahlVorkommastellen, Id::kZahlVorkommastellenMitVorzeichen};
}

/// One way to be wrong, with its texts for plain numbers, amounts with cents and whole amounts.
struct Fault {
  std::string_view errorKey;
  std::variant<Wording, Wording (*)(const ZahlBeschreibung&)> zahl;
  Wording cent;
  Wording euro;
};

constexpr Wording kCentForm{Id::kCentFormat, Id::kCentFormatMitVorzeichen};
constexpr Wording kEuroForm{Id::kEuroFormat, Id::kEuroFormatMitVorzeichen};
constexpr Wording kNotZero{Id::kZahlNichtPositiv, Id::kZahlIstNull};

constexpr Fault kNoNumber{errorkey::kZahlHatUngueltigeZeichen, expectedForm, kCentForm, kEuroForm};
constexpr Fault kNoSeparator{errorkey::kZahlOhneDezimalTrenner, expectedForm, kCentForm, kEuroForm};
constexpr Fault kDecimalPlaces{errorkey::kZahlFalscheAnzahlNachkommastellen, expectedForm, kCentForm, kEuroForm};
constexpr Fault kSeparator{errorkey::kZahlHatDezimalTrenner, Id::kZahlHatDezimalTrenner, Id::kCentFormat, kEuroForm};
constexpr Fault kWholeDigits{errorkey::kZahlZuvieleVorkommastellen,
                             expectedWholeDigits,
                             {Id::kCentStellen, Id::kCentStellenMitVorzeichen},
                             {Id::kEuroStellen, Id::kEuroStellenMitVorzeichen}};
constexpr Fault kPlus{errorkey::kZahlMitPlus,
                      Wording{Id::kZahlMitVorzeichen, Id::kZahlMitPlus},
                      {Id::kCentMitVorzeichen, Id::kCentMitPlus},
                      {Id::kEuroMitVorzeichen, Id::kEuroMitPlus}};
constexpr Fault kMinus{errorkey::kZahlMitVorzeichen, Id::kZahlMitVorzeichen, Id::kCentMitVorzeichen,
                       Id::kEuroMitVorzeichen};
constexpr Fault kMinusZero{errorkey::kZahlNullEnthaeltVorzeichen, Id::kZahlNullEnthaeltVorzeichen,
                           Id::kCentNullEnthaeltVorzeichen, Id::kEuroNullEnthaeltVorzeichen};
constexpr Fault kZero{errorkey::kZahlIstNull, kNotZero, kNotZero, kNotZero};
constexpr Fault kLeadingZeros{errorkey::kZahlHatFuehrendeNullen, Id::kZahlHatFuehrendeNullen,
                              Id::kCentHatFuehrendeNullen, Id::kEuroHatFuehrendeNullen};
constexpr Fault kTooShort{errorkey::kZahlZuKurz, Id::kZahlZuKurz, Id::kCentZuKurz, Id::kEuroZuKurz};
constexpr Fault kTooLong{errorkey::kZahlZuLang, Id::kZahlZuLang, Id::kCentZuLang, Id::kEuroZuLang};
constexpr Fault kTooSmall{errorkey::kZahlZuKlein, Id::kZahlZuKlein, Id::kCentZuKlein, Id::kEuroZuKlein};
constexpr Fault kTooLarge{errorkey::kZahlZuGross, Id::kZahlZuGross, Id::kCentZuGross, Id::kEuroZuGross};

Wording wordingOf(const Fault& fault, const ZahlBeschreibung& format) {
  if (format.geldbetrag) return format.nachkommastellen == kCentDigits ? fault.cent : fault.euro;
  const Wording* fixed = std::get_if<Wording>(&fault.zahl);
  return fixed ? *fixed : std::get<1>(fault.zahl)(format);
}

PruefStatus report(const Fault& fault, const ZahlBeschreibung& format, const PruefKontext& kontext) {
  const DarstellungsOptionen& optionen = *kontext.getDarstellungsOptionen();
  const char separator = optionen.getDezimalTrenner();
  const Wording wording = wordingOf(fault, format);
  return reportCatalogueError(fault.errorKey, format.mitVorzeichen ? wording.mitVorzeichen : wording.ohneVorzeichen,
                              kontext,
                              {{"<decimalSeparator>", concat(separator)},
                               {"<decimalSeparatorInvalid>", optionen.isDezimalKomma() ? "Punkte" : "Kommata"},
                               {"<zeros>", nullen(format)},
                               {"<numberOfDecimalPlaces>", concat(format.nachkommastellen)},
                               {"<maxNumberOfDecimalPlaces>", concat(format.nachkommastellenBis)},
                               {"<numberOfDigitsBeforeDecimalPoint>", concat(format.vorkommastellen)},
                               {"<minLength>", concat(format.minLaenge)},
                               {"<maxLength>", concat(format.maxLaenge)},
                               {"<minValue>", replaceChar(format.minWert, '.', separator)},
                               {"<maxValue>", replaceChar(format.maxWert, '.', separator)}});
}

/// The first fault in how the number is written, or null.
const Fault* findFault(const Numeral& numeral, std::ptrdiff_t length, const ZahlBeschreibung& format) {
  const bool isZero = numeral.isZero();
  const bool hasSeparator = !numeral.after.empty();
  if (numeral.hasMinus) {
    if (!format.mitVorzeichen) return isZero && !format.nullErlaubt && format.geldbetrag ? &kZero : &kMinus;
    if (isZero && format.nullErlaubt) return &kMinusZero;
  }
  if (hasSeparator && format.nachkommastellen == 0 && format.nachkommastellenBis < 1) return &kSeparator;
  if (!hasSeparator && format.nachkommastellen > 0) return &kNoSeparator;
  if (!fitsDecimalPlaces(format, std::ssize(numeral.after))) return &kDecimalPlaces;
  if (!fitsWholeDigits(format, numeral.before)) return &kWholeDigits;
  if (isZero && !format.nullErlaubt) return &kZero;
  if (!format.fuehrendeNullenErlaubt && numeral.before.size() > 1 && numeral.before[0] == '0') return &kLeadingZeros;
  if (length < format.minLaenge) return &kTooShort;
  if (format.maxLaenge != kNoLimit && length > format.maxLaenge) return &kTooLong;
  return nullptr;
}

std::string_view feldtypOf(const ZahlBeschreibung& beschreibung) {
  if (!beschreibung.geldbetrag) return "Zahl";
  return beschreibung.nachkommastellen != 0 ? "GeldBetragMitCent" : "GeldBetragOhneCent";
}

}  // namespace

FormatDefinitionZahl::FormatDefinitionZahl(const ZahlBeschreibung& beschreibung) : format_(beschreibung) {
  if (format_.nachkommastellenBis > 0 && format_.nachkommastellen == kNoLimit) format_.nachkommastellen = 0;
  if (!format_.minWert.empty()) minimum_.emplace(format_.minWert);
  if (!format_.maxWert.empty()) maximum_.emplace(format_.maxWert);

  parameter_.set(keys::kFeldtyp, std::string(feldtypOf(beschreibung)));
  parameter_.set(keys::kMinLaenge, beschreibung.minLaengeParameter);
  parameter_.set(keys::kMaxLaenge, beschreibung.maxLaengeParameter);
  parameter_.set(keys::kNachkommastellen, std::max(beschreibung.nachkommastellen, 0));
}

PruefStatus FormatDefinitionZahl::validate(const PruefKontext& kontext, const IMetaDataValidierung*) const {
  const std::string_view wert = kontext.getWert();
  const std::optional<Numeral> numeral = scan(wert, kontext.getDarstellungsOptionen()->isDezimalKomma() ? ',' : '.');
  if (!numeral) return report(kNoNumber, format_, kontext);
  if (numeral->hasPlus) return report(kPlus, format_, kontext);
  if (std::ssize(numeral->before) + std::ssize(numeral->after) > kMaxDigits) {
    return reportCatalogueError(errorkey::kStelligkeitZuLang, Id::kStelligkeitZuLang, kontext,
                                {{"<maxLength>", concat(kMaxDigits)}});
  }
  if (const Fault* fault = findFault(*numeral, std::ssize(wert), format_)) return report(*fault, format_, kontext);
  if (minimum_ && RationalNumber(wert) < *minimum_) return report(kTooSmall, format_, kontext);
  if (maximum_ && RationalNumber(wert) > *maximum_) return report(kTooLarge, format_, kontext);
  return PruefStatus::gueltig;
}

std::string FormatDefinitionZahl::getNullwert(const IMetaDataValidierung& metadaten,
                                              const DarstellungsInformation& darstellung) const {
  const std::string zeros = nullen(format_);
  if (zeros.empty()) return "0";
  const DarstellungsOptionen optionen(metadaten.getDezimalTrenner(), darstellung, metadaten.getVeranlagungsjahr());
  return concat("0", optionen.getDezimalTrenner(), zeros);
}

std::string FormatDefinitionZahl::convert(std::string_view wert, const DarstellungsOptionen& optionen, bool toDisplay,
                                          const IDefdatenSteuernummer*) const {
  if (!optionen.hasDezimalTrenner()) return std::string(wert);
  const char intern = optionen.getDefaultDezimalTrenner();
  const char anzeige = optionen.getDezimalTrenner();
  return toDisplay ? replaceChar(wert, intern, anzeige) : replaceChar(wert, anzeige, intern);
}

int FormatDefinitionZahl::compare(std::string_view a, std::string_view b) const {
  return compareResult(RationalNumber(a), RationalNumber(b));
}

}  // namespace sivrelrules_54_0
