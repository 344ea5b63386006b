/*
 * Defines two vocabularies for formal errors: numeric ids that select a message text, and string
 * keys that name the error to the result sink. formalErrorTextById takes the ids, and the
 * catalogue's runtimeFormalError entries refer to them, so both sides must agree on the numbers.
 * For predefined types, formalErrorTextByKey combines a key with the id that the verifier
 * answered. The two sets share many names but do not match one to one.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace sivrelrules_54_0 {

/// Carries the ids of the formal errors' texts, for formalErrorTextById.
class IFormaleFehlerConstants {
 public:
  // Unscoped with a fixed underlying type, so an id converts by itself to the std::int32_t that
  // formalErrorTextById takes. After 0 the ids run without a gap from 1 to 97. Renumbering one
  // here alone would give it another error's text, because the catalogue stores the numbers.
  enum Id : std::int32_t {
    kKeinFehler = 0,

    // Plain numbers. "…MitVorzeichen" after a fault is its wording for formats that allow a sign.
    kZahlNichtGanzzahlig = 1,
    kZahlFesteNachkommastellen = 2,
    kZahlFesteNachkommastellenMitVorzeichen = 3,
    kZahlVariableNachkommastellen = 4,
    kKeineZahl = 5,
    kStelligkeitZuLang = 6,
    // Not a second wording in the sense above: "MitVorzeichen" follows the subject here, not a
    // fault, and the sign itself is what the id is about. The same goes for 24 and 36 among the
    // money amounts.
    kZahlMitVorzeichen = 7,
    kZahlMitPlus = 8,
    kZahlHatDezimalTrenner = 9,
    kZahlNullEnthaeltVorzeichen = 10,
    kZahlVorkommastellen = 11,
    kZahlVorkommastellenMitVorzeichen = 12,
    kZahlStellen = 13,
    kZahlStellenMitVorzeichen = 14,
    kZahlNichtPositiv = 15,
    kZahlIstNull = 16,
    kZahlHatFuehrendeNullen = 17,
    kZahlZuKurz = 18,
    kZahlZuLang = 19,
    kZahlZuKlein = 20,
    kZahlZuGross = 21,

    // Money amounts without cents.
    kEuroFormat = 22,
    // The two money groups run in parallel: an id for amounts with cents is its counterpart
    // without cents plus 12, as in 23 and 35 or 33 and 45.
    kEuroFormatMitVorzeichen = 23,
    kEuroMitVorzeichen = 24,
    kEuroMitPlus = 25,
    kEuroNullEnthaeltVorzeichen = 26,
    kEuroStellen = 27,
    kEuroStellenMitVorzeichen = 28,
    kEuroHatFuehrendeNullen = 29,
    kEuroZuKurz = 30,
    kEuroZuLang = 31,
    kEuroZuKlein = 32,
    kEuroZuGross = 33,

    // Money amounts with cents.
    kCentFormat = 34,
    kCentFormatMitVorzeichen = 35,
    kCentMitVorzeichen = 36,
    kCentMitPlus = 37,
    kCentNullEnthaeltVorzeichen = 38,
    kCentStellen = 39,
    kCentStellenMitVorzeichen = 40,
    kCentHatFuehrendeNullen = 41,
    kCentZuKurz = 42,
    kCentZuLang = 43,
    kCentZuKlein = 44,
    kCentZuGross = 45,

    // Texts and check boxes.
    kStringZuKurz = 46,
    kStringZuLang = 47,
    kStringMitNewline = 48,
    kFeldJaNeinFalsch = 49,
    kFeldJaFalsch = 50,

    // Dates.
    kDatumFormatFalsch = 51,
    kDatumVor1583 = 52,
    kDatumVor1900 = 53,
    kDatumTagFalsch = 54,
    kDatumMonatFalsch = 55,
    kDatumKeinSchaltjahr = 56,

    // Partially known dates. "Null" is a single "0", "Platzhalter" is "00".
    kMonatMussBekanntSein = 57,
    kMonatNullStattAngabe = 58,
    kJahrMussBekanntSein = 59,
    kTagOhneMonat = 60,
    kMonatNullUnzulaessig = 61,
    kTagOderMonatOhneJahr = 62,
    // Day and month change places within these four: 63 is for the month and 64 for the day, but
    // 65 for the day and 66 for the month. One cannot be computed from the other by a fixed step.
    kMonatNullStattAngabeOderPlatzhalter = 63,
    kTagNullStattAngabeOderPlatzhalter = 64,
    kTagNullStattPlatzhalter = 65,
    kMonatNullStattPlatzhalter = 66,

    // Date ranges.
    kBereichFormatFalsch = 67,
    kBereichEndeVorAnfang = 68,
    // From here to 73 the ids mirror 52 to 56 with 17 added, so 54 for a single date becomes 71
    // for the start of a range. The end of the range has 74 to 76, each three above its start id.
    kBereichVor1583 = 69,
    kBereichVor1900 = 70,
    kStartTagFalsch = 71,
    kStartMonatFalsch = 72,
    kStartKeinSchaltjahr = 73,
    kEndeTagFalsch = 74,
    kEndeMonatFalsch = 75,
    kEndeKeinSchaltjahr = 76,

    // Any field.
    kZuKleineLfdNummer = 77,
    // Limits come in pairs, too small before too large: 77 and 78, 79 and 80, 81 and 82, and
    // further down 92 and 93.
    kZuGrosseLfdNummer = 78,
    kZuKleineZeile = 79,
    kZuGrosseZeile = 80,
    kZuKleinerUsb = 81,
    kZuGrosserUsb = 82,
    kKeinUsbAngegeben = 83,
    kUsbAngegebenBeiMaxUsbNull = 84,
    kFeldLeer = 85,
    kWertZuLang = 86,
    kFuehrendesBlank = 87,
    kNachfolgendesBlank = 88,
    kFeldUnbekannt = 89,
    kZeichenNichtImZeichensatz = 90,
    kFalscheAnzahlIndices = 91,
    kZuKleineKontextnummer = 92,
    kZuGrosseKontextnummer = 93,
    // The keys of the same name as this id and the next two stand in the last group of errorkey,
    // among those that no format reports.
    kMandatoryField = 94,
    kUniqueIndex = 95,
    kSolitaryIndex = 96,

    // Enumerations.
    kEnumerationWertFalsch = 97,
  };
  // Equals the highest id, because kKeinFehler is not counted. The catalogue's constructor
  // compares it with the number of texts it loaded, so a new id means raising this and adding an
  // entry there.
  static constexpr std::size_t kAnzahlIds = 97;

  virtual ~IFormaleFehlerConstants() = default;
};

/// The short way to name an id: FormalError::kFeldLeer.
using FormalError = IFormaleFehlerConstants::Id;

/// The keys under which formal errors reach the result sink.
namespace errorkey {

// Any field.
inline constexpr std::string_view kFeldLeer = "feldLeer";
// Each key in this group has an id of the same name: errorkey::kFeldLeer is the text "feldLeer",
// FormalError::kFeldLeer the number 85. The types differ, so passing a key to formalErrorTextById
// does not compile.
inline constexpr std::string_view kFuehrendesBlank = "fuehrendesBlank";
inline constexpr std::string_view kNachfolgendesBlank = "nachfolgendesBlank";
// The only key here that begins with a capital letter. formalErrorTextByKey matches keys exactly,
// so code that compares them must keep the spelling.
inline constexpr std::string_view kZeichenNichtImZeichensatz = "ZeichenNichtImZeichensatz";
inline constexpr std::string_view kWertZuLang = "wertZuLang";
inline constexpr std::string_view kFeldUnbekannt = "feldUnbekannt";
inline constexpr std::string_view kFalscheAnzahlIndices = "falscheAnzahlIndices";
inline constexpr std::string_view kKeinUsbAngegeben = "keinUsbAngegeben";
inline constexpr std::string_view kUsbAngegebenBeiMaxUsbNull = "usbAngegebenBeiMaxUsbNull";
inline constexpr std::string_view kZuGrosserUsb = "zuGrosserUsb";
inline constexpr std::string_view kZuKleinerUsb = "zuKleinerUsb";
inline constexpr std::string_view kZuGrosseKontextnummer = "zuGrosseKontextnummer";
inline constexpr std::string_view kZuKleineKontextnummer = "zuKleineKontextnummer";
inline constexpr std::string_view kZuGrosseLfdNummer = "zuGrosseLfdNummer";
inline constexpr std::string_view kZuKleineLfdNummer = "zuKleineLfdNummer";
inline constexpr std::string_view kZuGrosseZeile = "zuGrosseZeile";
inline constexpr std::string_view kZuKleineZeile = "zuKleineZeile";

// Texts and enumerations.
inline constexpr std::string_view kStringFalschesMuster = "stringFalschesMuster";
inline constexpr std::string_view kStringMitNewline = "stringMitNewline";
inline constexpr std::string_view kStringZuKurz = "stringZuKurz";
inline constexpr std::string_view kStringZuLang = "stringZuLang";

// Numbers and check boxes.
inline constexpr std::string_view kZahlMitPlus = "zahlMitPlus";
// The ids tell plain numbers, amounts without cents and amounts with cents apart; the keys have no
// such split. Code that sees only the key cannot tell which of the three wordings applies.
inline constexpr std::string_view kZahlMitVorzeichen = "zahlMitVorzeichen";
inline constexpr std::string_view kZahlNullEnthaeltVorzeichen = "zahlNullEnthaeltVorzeichen";
inline constexpr std::string_view kZahlFalscheAnzahlNachkommastellen = "zahlFalscheAnzahlNachkommastellen";
inline constexpr std::string_view kZahlHatDezimalTrenner = "zahlHatDezimalTrenner";
inline constexpr std::string_view kZahlOhneDezimalTrenner = "zahlOhneDezimalTrenner";
inline constexpr std::string_view kZahlHatFuehrendeNullen = "zahlHatFuehrendeNullen";
inline constexpr std::string_view kZahlIstNull = "zahlIstNull";
inline constexpr std::string_view kZahlHatUngueltigeZeichen = "zahlHatUngueltigeZeichen";
inline constexpr std::string_view kZahlZuvieleVorkommastellen = "zahlZuvieleVorkommastellen";
inline constexpr std::string_view kZahlZuGross = "zahlZuGross";
inline constexpr std::string_view kZahlZuKlein = "zahlZuKlein";
inline constexpr std::string_view kZahlZuKurz = "zahlZuKurz";
inline constexpr std::string_view kZahlZuLang = "zahlZuLang";
inline constexpr std::string_view kStelligkeitZuLang = "stelligkeitZuLang";
inline constexpr std::string_view kFeldJaFalsch = "feldJaFalsch";
inline constexpr std::string_view kFeldJaNeinFalsch = "feldJaNeinFalsch";

// Dates and date ranges.
inline constexpr std::string_view kDatumFalsch = "datumFalsch";
inline constexpr std::string_view kDatumFormatFalsch = "datumFormatFalsch";
inline constexpr std::string_view kDatumBereichDatumFalsch = "datumBereichDatumFalsch";
// The ids for ranges are named kBereich…, kStart… and kEnde…, without "Datum" in front, so a
// search for one name does not lead to the other.
inline constexpr std::string_view kDatumBereichFormatFalsch = "datumBereichFormatFalsch";
inline constexpr std::string_view kDatumBereichNichtGueltig = "datumBereichNichtGueltig";
inline constexpr std::string_view kDatumBereichTrennerFehlt = "datumBereichTrennerFehlt";

// Predefined types.
inline constexpr std::string_view kUngueltigesDatumMMJJ = "ungueltigesDatumMMJJ";
// A key of this group does not settle the text alone. The catalogue may hold one text for each id
// of the verifier or a single one for all, and formalErrorTextByKey needs both parts to choose.
inline constexpr std::string_view kUngueltigesDatumTTMMJJ = "ungueltigesDatumTTMMJJ";
inline constexpr std::string_view kUngueltigesEinheitswertAktenzeichen = "ungueltigesEinheitswertAktenzeichen";
inline constexpr std::string_view kUngueltigesLaenderkuerzel = "ungueltigesLaenderkuerzel";
inline constexpr std::string_view kUngueltigesStrafAktenzeichen = "ungueltigesStrafAktenzeichen";
inline constexpr std::string_view kUngueltigeBIC = "ungueltigeBIC";
inline constexpr std::string_view kUngueltigeBundesfinanzamtsnummer = "ungueltigeBundesfinanzamtsnummer";
inline constexpr std::string_view kUngueltigeBundessteuernummer = "ungueltigeBundessteuernummer";
inline constexpr std::string_view kUngueltigeDeutscheUStIDNr = "ungueltigeDeutscheUStIDNr";
inline constexpr std::string_view kUngueltigeEmail = "ungueltigeEmail";
inline constexpr std::string_view kUngueltigeIBAN = "ungueltigeIBAN";
// Begins with the whole of kUngueltigeIBAN, so keys have to be compared in full and not by prefix.
// The two keys for the Wirtschaftsidentifikationsnummer, which differ only in a final U, need the
// same care.
inline constexpr std::string_view kUngueltigeIBANinternational = "ungueltigeIBANinternational";
inline constexpr std::string_view kUngueltigeIDNummer = "ungueltigeIDNummer";
inline constexpr std::string_view kUngueltigeSteuernummer = "ungueltigeSteuernummer";
inline constexpr std::string_view kUngueltigeUStIDNr = "ungueltigeUStIDNr";
inline constexpr std::string_view kUngueltigeWirtschaftsIdentifikationsnummer =
    "ungueltigeWirtschaftsIdentifikationsnummer";
inline constexpr std::string_view kUngueltigeWirtschaftsIdentifikationsnummerU =
    "ungueltigeWirtschaftsIdentifikationsnummerU";
// The one key in this group that does not begin with "ungueltig".
inline constexpr std::string_view kTestIDNummer = "testIDNummer";

// Defined for callers; no format reports them.
inline constexpr std::string_view kDatumBereichAnfangVor1960 = "datumBereichAnfangVor1960";
inline constexpr std::string_view kDatumBereichEndeNachVZPlusEins = "datumBereichEndeNachVZPlusEins";
inline constexpr std::string_view kDatumBereichEndeVorAnfang = "datumBereichEndeVorAnfang";
inline constexpr std::string_view kDatumBereichUmfasstMehrAlsEinJahr = "datumBereichUmfasstMehrAlsEinJahr";
inline constexpr std::string_view kUniqueIndex = "uniqueIndex";
inline constexpr std::string_view kMandatoryField = "mandatoryField";
inline constexpr std::string_view kSolitaryIndex = "solitaryIndex";
// Neither this key nor the two after it has an id of the same name.
inline constexpr std::string_view kPflichtFeldNichtVorhanden = "pflichtFeldNichtVorhanden";
inline constexpr std::string_view kPflichtFeldPruefung = "pflichtFeldPruefung";
inline constexpr std::string_view kWertNurLeerzeichen = "wertNurLeerzeichen";

}  // namespace errorkey

}  // namespace sivrelrules_54_0
