/*
 * Describes, as compile-time constants, which values the fields of the declaration may hold:
 * numbers, texts, dates, check boxes, types known by name and select lists. The field table points
 * to these constants, so one format can serve many fields and a change to it reaches all of them.
 * Texts are mostly built by two helpers that differ in how they treat the minimum length.
 * Patterns, messages and value lists are held as views, so what they refer to needs static
 * storage, as literals and the arrays here have.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "rules/formats/FormatBeschreibung.h"

/// The formats of the declaration's fields. data/K71-2024.xsd must follow every change.
namespace norv_k71_2024::formate {

using namespace sivrelrules_54_0;
using Format = FormatBeschreibung;

// Amounts and numbers

inline constexpr Format kEuro = ZahlBeschreibung{.mitVorzeichen = true,
                                                 .nullErlaubt = true,
                                                 .vorkommastellen = 12,
                                                 .nachkommastellen = 0,
                                                 .nachkommastellenBis = 0,
                                                 .minLaengeParameter = 1,
                                                 .maxLaengeParameter = 13,
                                                 .geldbetrag = true};
// The longest value is 12 characters, the 12 digits alone; kEuro has 13 because it also admits a
// sign.
inline constexpr Format kEuroOhneMinus = ZahlBeschreibung{.nullErlaubt = true,
                                                          .vorkommastellen = 12,
                                                          .nachkommastellen = 0,
                                                          .nachkommastellenBis = 0,
                                                          .minLaengeParameter = 1,
                                                          .maxLaengeParameter = 12,
                                                          .geldbetrag = true};
// The digits alone do not set the limit: 22001 still has five of them but exceeds maxWert.
inline constexpr Format kEuroBis22000 = ZahlBeschreibung{.mitVorzeichen = true,
                                                         .nullErlaubt = true,
                                                         .vorkommastellen = 5,
                                                         .nachkommastellen = 0,
                                                         .nachkommastellenBis = 0,
                                                         .minLaenge = 1,
                                                         .minLaengeParameter = 1,
                                                         .maxLaenge = 5,
                                                         .maxLaengeParameter = 5,
                                                         .geldbetrag = true,
                                                         .maxWert = "22000"};
// The 16 characters are a sign, 12 digits, the separator and 2 decimals. The shortest form has 4,
// as in "0,00", because both decimals are required.
inline constexpr Format kEuroCent = ZahlBeschreibung{.mitVorzeichen = true,
                                                     .nullErlaubt = true,
                                                     .vorkommastellen = 12,
                                                     .nachkommastellen = 2,
                                                     .nachkommastellenBis = 2,
                                                     .minLaengeParameter = 4,
                                                     .maxLaengeParameter = 16,
                                                     .geldbetrag = true};
// One character less than kEuroCent, as there is no sign: 12 digits, the separator and 2 decimals
// make 15.
inline constexpr Format kEuroCentOhneMinus = ZahlBeschreibung{.nullErlaubt = true,
                                                              .vorkommastellen = 12,
                                                              .nachkommastellen = 2,
                                                              .nachkommastellenBis = 2,
                                                              .minLaengeParameter = 4,
                                                              .maxLaengeParameter = 15,
                                                              .geldbetrag = true};
// Neither a number of places before the separator nor geldbetrag is set, so both keep their
// defaults. The two decimals are fixed, hence the minimum of 4, as in "0,00".
inline constexpr Format kDezimalzahl = ZahlBeschreibung{.nullErlaubt = true,
                                                        .nachkommastellen = 2,
                                                        .nachkommastellenBis = 2,
                                                        .minLaengeParameter = 4,
                                                        .maxLaengeParameter = 16};

// Texts

/// A text whose minimum length, 1, is reported but not checked.
constexpr TextBeschreibung textUpTo(std::int32_t maxLaenge, std::string_view muster = {},
                                    std::string_view fehlertext = {}) {
  // minLaenge is left at its default and the 1 goes to minLaengeMeta alone. textUpTo(6) thus sets
  // maxLaenge and maxLaengeMeta to 6 and minLaengeMeta to 1.
  return {.maxLaenge = maxLaenge,
          .minLaengeMeta = 1,
          .maxLaengeMeta = maxLaenge,
          .muster = muster,
          .fehlertext = fehlertext};
}

// Sets the checked and the reported bounds to the same values, unlike textUpTo. Equal arguments
// demand an exact length: textBetween(5, 5) takes five characters, no more and no fewer. The
// minimum must not exceed the maximum.
constexpr TextBeschreibung textBetween(std::int32_t minLaenge, std::int32_t maxLaenge, std::string_view muster = {},
                                       std::string_view fehlertext = {}) {
  return {.minLaenge = minLaenge,
          .maxLaenge = maxLaenge,
          .minLaengeMeta = minLaenge,
          .maxLaengeMeta = maxLaenge,
          .muster = muster,
          .fehlertext = fehlertext};
}

// The formats from here to kText999 limit the length and set no pattern. Where digits are
// required, a format such as kZiffern6 has to be used instead of kText6.
inline constexpr Format kText6 = textUpTo(6);
inline constexpr Format kText14 = textUpTo(14);
inline constexpr Format kText25 = textUpTo(25);
inline constexpr Format kText29 = textUpTo(29);
inline constexpr Format kText30 = textUpTo(30);
inline constexpr Format kText45 = textUpTo(45);
inline constexpr Format kText50 = textUpTo(50);
inline constexpr Format kText55 = textUpTo(55);
inline constexpr Format kText60 = textUpTo(60);
inline constexpr Format kText999 = textUpTo(999);

inline constexpr Format kOrdNrArt =
    textBetween(1, 1, "S|O",
                "Aktuell werden nur die Werte \"S\" für Steuernummer und \"O\" für Ordnungsbegriff (Beantragung neuer "
                "Steuernummer, sogenannte Neuaufnahme) im Feld '$Feld$' unterstützt.");
// Pattern and message both name the one permitted value, so they have to change together.
inline constexpr Format kUnterfallart =
    textBetween(2, 2, "50", "Bei der Umsatzsteuererklärung ist die Unterfallart \"50\" im Feld '$Feld$' anzugeben.");
// The length is stated twice, in the bounds and in the pattern, and both must agree. "A1Z" fits,
// "a1z" does not, because the pattern has no lower-case letters.
inline constexpr Format kTeleNummer =
    textBetween(3, 3, "([A-Z]|[0-9]){3}", "Der angegebene Wert im Feld $Feld$ entspricht keiner gültigen Telenummer.");
// Shorter numbers are fine here: "7" fits as well as "0042".
inline constexpr Format kZiffern4 = textUpTo(4, "[0-9]+", "Das Feld '$Feld$' darf nur Ziffern enthalten.");
// The pattern by itself would also accept "24"; it is the exact length of 4 that demands the
// century.
inline constexpr Format kJahr =
    textBetween(4, 4, "[0-9]+",
                "Der Veranlagungszeitraum ist im Feld '$Feld$' als 4-stellige Jahreszahl im Format JJJJ anzugeben.");
// The pattern leaves the number of digits open, so the five digits are enforced by the bounds.
inline constexpr Format kPostfachPlz = textBetween(
    5, 5, "\\d+", "Das Feld '$Feld$' zum Postfach des Unternehmens wurde nicht 5-stellig numerisch angegeben.");
// Neither helper gives this combination: a minimum of 5 is reported, but minLaenge stays at its
// default. A value that is too short, such as "1234", is therefore left to the pattern, whose {5}
// it does not meet.
inline constexpr Format kAbsenderPlz = TextBeschreibung{
    .maxLaenge = 5,
    .minLaengeMeta = 5,
    .maxLaengeMeta = 5,
    .muster = "[0-9]{5}",
    .fehlertext =
        "Die Angabe der Absenderangabe \"Postleitzahl\" im Feld '$Feld$' ist 5-stellig numerisch vorzunehmen. Bei "
        "Auslandspostleitzahlen lassen Sie bitte gegebenenfalls die Angabe der Postleitzahl in diesem Feld weg und "
        "nehmen Sie die Postleitzahl in die Angabe des Absenderortes mit auf."};
inline constexpr Format kZiffern6 = textUpTo(6, "[0-9]+", "Das Feld '$Feld$' darf nur Ziffern enthalten.");
// The first character has to be a digit; after it, digits, dots, spaces and hyphens may mix. "12
// 34-5" fits, "-12345" does not. The limit of 10 counts the separators too.
inline constexpr Format kKontonummer =
    textUpTo(10, "[0-9]+[0-9. -]*",
             "Die Kontonummer im Feld $Feld$ muss mindestens eine Ziffer enthalten. Bei der Angabe der Kontonummer "
             "sind nur die Ziffern 0 bis 9, der Punkt, das Leerzeichen und der Bindestrich zulässig.");
// Built with textBetween, so the minimum of 1 is part of the checked bounds here, which it is not
// in the textUpTo formats above. The same holds for kText2997.
inline constexpr Format kText10 = textBetween(1, 10);
// Exactly as long as a kSteuernummer, but without a pattern or a named type, so only the length is
// laid down.
inline constexpr Format kOrdnungsbegriff = textBetween(13, 13);
inline constexpr Format kText2997 = textBetween(1, 2997);

// Dates

inline constexpr Format kDatum = DatumBeschreibung{.maske = "dd.MM.yyyy", .zusatzPruefung = true};
// Two days without a year, joined by the separator, as in "01.04-30.09".
inline constexpr Format kVonBis = DatumBereichBeschreibung{.maske = "dd.MM", .zusatzPruefung = true, .trenner = "-"};

// Check boxes

inline constexpr Format kHaken1 = JaBeschreibung{.wahrWert = "1"};
// Differs from kHaken1 only in the value that stands for a tick. The two are not interchangeable,
// since a field with this format expects "X" and not "1".
inline constexpr Format kHakenX = JaBeschreibung{.wahrWert = "X"};
// Unlike the check boxes, this format has a value for no as well, so "2" is an explicit answer and
// differs from a field left out.
inline constexpr Format kJaNein = JaNeinBeschreibung{.wahrWert = "1", .falschWert = "2"};

// Types with a verifier

inline constexpr Format kIban = VordefiniertBeschreibung{.minLaenge = 5, .maxLaenge = 34, .typName = "IBAN"};
// A BIC has either 8 or 11 characters; the bounds alone would also let 9 or 10 pass.
inline constexpr Format kBic = VordefiniertBeschreibung{.minLaenge = 8, .maxLaenge = 11, .typName = "BIC"};
// Both bounds are 13, so the length is fixed, as it is with 11 for kIdNr and 4 for kBuFaNr.
inline constexpr Format kSteuernummer =
    VordefiniertBeschreibung{.minLaenge = 13, .maxLaenge = 13, .typName = "Steuernummer"};
inline constexpr Format kIdNr = VordefiniertBeschreibung{.minLaenge = 11, .maxLaenge = 11, .typName = "IDNr"};
inline constexpr Format kBuFaNr =
    VordefiniertBeschreibung{.minLaenge = 4, .maxLaenge = 4, .typName = "Bundesfinanzamtsnummer"};
inline constexpr Format kEMail = VordefiniertBeschreibung{.minLaenge = 1, .maxLaenge = 290, .typName = "EMail"};

// Select lists

inline constexpr std::string_view kBesteuerungsartWerte[] = {"1", "2", "3"};
// Matched to kBesteuerungsartWerte by position, so "2" belongs to the second text. The last two
// literals have no comma between them and form one entry, which keeps the count at three like that
// of the values.
inline constexpr std::string_view kBesteuerungsartTexte[] = {
    "vereinbarten Entgelten (§ 16 Absatz 1 Satz 1 UStG)",
    "vereinnahmten Entgelten (§ 20 UStG)",
    "vereinnahmten Entgelten nur für einzelne Unternehmensteile (§ 20 Satz 1 Nummer 2 in Verbindung mit Satz 2 oder § "
    "20 Satz 1 Nummer 3 UStG)",
};
// The message spells out the permitted values, so a new one has to be added in three places: the
// values, the texts and this message.
inline constexpr Format kBesteuerungsart =
    EnumerationBeschreibung{.fehlertext =
                                "Bitte wählen Sie im Feld '$Feld$' einen zulässigen Wert aus. Es sind die Werte \"1\", "
                                "\"2\" oder \"3\" erlaubt.",
                            .werte = kBesteuerungsartWerte,
                            .oberflaechenwerte = kBesteuerungsartTexte};

inline constexpr std::string_view kVorgangWerte[] = {"01"};
inline constexpr std::string_view kVorgangTexte[] = {"Veranlagung"};
// A list with a single value, so the field can hold nothing but "01". The message repeats that
// value and has to follow any change to the list.
inline constexpr Format kVorgang = EnumerationBeschreibung{
    .fehlertext = "Bei der Umsatzsteuererklärung ist im Feld '$Feld$' nur der Wert \"01\" zulässig.",
    .werte = kVorgangWerte,
    .oberflaechenwerte = kVorgangTexte};

}  // namespace norv_k71_2024::formate
