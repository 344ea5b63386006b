#pragma once

#include <string>
#include <string_view>

namespace sivrelrules_54_0 {

class IDefdatenSteuernummer;

/// The names of the predefined field types.
namespace feldtyp {
inline constexpr std::string_view kIdNr = "IDNr";
inline constexpr std::string_view kSteuernummer = "Steuernummer";
inline constexpr std::string_view kBundesfinanzamtsnummer = "Bundesfinanzamtsnummer";
inline constexpr std::string_view kLaenderkuerzel = "Laenderkuerzel";
inline constexpr std::string_view kUStIdNr = "UStIdNr";
inline constexpr std::string_view kBundessteuernummer = "Bundessteuernummer";
inline constexpr std::string_view kEMail = "EMail";
inline constexpr std::string_view kIban = "IBAN";
inline constexpr std::string_view kBic = "BIC";
inline constexpr std::string_view kDatumMMJJ = "DATUM_MMJJ";
inline constexpr std::string_view kDatumTTMMJJ = "DATUM_TTMMJJ";
inline constexpr std::string_view kDeutscheUStIdNr = "deutscheUStIdNr";
inline constexpr std::string_view kEinheitswertAktenzeichen = "EinheitswertAktenzeichen";
inline constexpr std::string_view kWIdNr = "WirtschaftsIdentifikationsnummer";
inline constexpr std::string_view kStrafAktenzeichen = "StrafAktenzeichen";
inline constexpr std::string_view kWIdNrU = "WirtschaftsIdentifikationsnummerU";
inline constexpr std::string_view kIbanInternational = "IBANinternational";
}  // namespace feldtyp

/// What `IFeldtypVordefiniert::check` answers. The error catalogue knows the ids by their numbers.
class IFeldtypVordefiniertFehlerIds {
 public:
  virtual ~IFeldtypVordefiniertFehlerIds() = default;

  static constexpr int kValid = 0;
  /// In the error catalogue only: the text holds for every id of its error key.
  static constexpr int ERRORKEY_VERWENDET_KEINE_FEHLERIDS = -1;

  static constexpr int kBicPattern = 101;
  static constexpr int kBicCountry = 102;

  static constexpr int kBufaNrPattern = 201;
  static constexpr int kBufaNrUnknown = 202;

  static constexpr int kBundessteuernummerInvalid = 301;
  static constexpr int kDatumInvalid = 401;
  static constexpr int kEMailInvalid = 501;

  static constexpr int kIbanPattern = 601;
  static constexpr int kIbanCountry = 602;
  static constexpr int kIbanCountryFormat = 603;
  static constexpr int kIbanCheckDigits = 604;

  static constexpr int kIdNrPattern = 701;
  static constexpr int kIdNrRepetition = 702;
  static constexpr int kIdNrLength = 703;
  static constexpr int kIdNrCheckDigit = 704;
  /// Well-formed, but its leading zero marks it as a number for test cases.
  static constexpr int kIdNrTestNumber = 705;

  static constexpr int kLaenderkuerzelUnknown = 801;

  static constexpr int kUStIdNrPattern = 901;
  static constexpr int kUStIdNrGermanLength = 902;
  static constexpr int kUStIdNrTooShort = 903;
  static constexpr int kUStIdNrTooLong = 904;
  static constexpr int kUStIdNrCountryCheck = 905;

  static constexpr int kSteuernummerPattern = 1001;
  static constexpr int kSteuernummerTaxOffice = 1002;
  static constexpr int kSteuernummerDistrict = 1003;
  static constexpr int kSteuernummerNegativePattern = 1004;
  static constexpr int kSteuernummerCheckDigit = 1005;

  static constexpr int kDeutscheUStIdNrLength = 1101;
  static constexpr int kDeutscheUStIdNrPattern = 1102;
  static constexpr int kDeutscheUStIdNrCheckDigit = 1103;

  static constexpr int kEWAzPattern = 1601;
  static constexpr int kEWAzTaxOffice = 1602;
  static constexpr int kEWAzCheckDigit = 1603;
  static constexpr int kEWAzTypeDigit = 1606;

  static constexpr int kWIdNrPattern = 1701;
  static constexpr int kWIdNrCheckDigit = 1702;

  static constexpr int kStrafAzPattern = 1801;
  static constexpr int kStrafAzCheckDigit = 1802;
  static constexpr int kStrafAzTaxOffice = 1803;

  static constexpr int kWIdNrUPattern = 1901;
  static constexpr int kWIdNrUCheckDigit = 1902;

  static constexpr int kIbanInternationalPattern = 2001;
  static constexpr int kIbanInternationalCountryFormat = 2002;
  static constexpr int kIbanInternationalCheckDigits = 2003;
};
using FehlerIds = IFeldtypVordefiniertFehlerIds;

/// A converted value and an empty message, or the unchanged input and the reason why it was not converted.
struct KonvertierungsErgebnis {
  std::string wert;
  std::string meldung;

  bool operator==(const KonvertierungsErgebnis&) const = default;
};

/// Checks the values of one predefined field type. Stateless; any thread may call it.
/// `defdaten` is borrowed for the call and may be null, which most types take as "skip what needs it".
class IFeldtypVordefiniert {
 public:
  virtual ~IFeldtypVordefiniert() = default;

  /// One of `FehlerIds` for a value in internal form. Throws only for missing or unusable definitions.
  virtual int check(std::string_view value, const IDefdatenSteuernummer* defdaten) const = 0;

  /// From the screen form to the internal form. A type without a screen form returns the value as it is.
  virtual KonvertierungsErgebnis convertToIntern(std::string_view value, const IDefdatenSteuernummer*) const {
    return {std::string(value), {}};
  }

  /// From the internal form to the screen form. A type without a screen form returns the value as it is.
  virtual KonvertierungsErgebnis convertToOberflaeche(std::string_view value, const IDefdatenSteuernummer*) const {
    return {std::string(value), {}};
  }
};

/// The process-wide verifier of one of the `feldtyp` names. Throws `std::runtime_error` for any other name.
const IFeldtypVordefiniert& getFeldtypVerifier(std::string_view typName);

/// The message of a tax number that cannot be converted to its internal form.
inline constexpr std::string_view kUngueltigeSteuernummerMeldung =
    "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.";

}  // namespace sivrelrules_54_0
