#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <variant>

namespace sivrelrules_54_0 {

class IFormatDefinition;
class MetaDatenartVZApp;

// The records by which a rule set describes the formats of its fields. They are constant data: a format keeps views of
// the record's texts, which therefore must outlive it.

/// A length or a number of digits that the record does not limit.
inline constexpr std::int32_t kNoLimit = -1;

using TextListe = std::span<const std::string_view>;

/// Which parts of a date the filer may leave unknown, by writing zeros in their place.
enum class Teilbekanntheit : std::int32_t {
  Bekannt = 0,        ///< None.
  TagOptional = 1,    ///< The day.
  MonatOptional = 2,  ///< The day, or day and month.
  JahrOptional = 3,   ///< The day, day and month, or all three.
};

/// What becomes of a date range without years whose end lies before its start.
enum class Jahreswechsel : std::int32_t {
  keiner = 0,  ///< It is an error.
  endeImFolgejahr = 1,
  anfangImVorjahr = 2,
};

/// A number or a money amount.
struct ZahlBeschreibung {
  bool mitVorzeichen = false;  ///< A minus sign is allowed.
  bool nullErlaubt = false;
  bool fuehrendeNullenErlaubt = false;
  std::int32_t vorkommastellen = kNoLimit;      ///< At most.
  std::int32_t nachkommastellen = kNoLimit;     ///< Exactly, or at least when there is a nachkommastellenBis.
  std::int32_t nachkommastellenBis = kNoLimit;  ///< At most.
  std::int32_t minLaenge = kNoLimit;            ///< Checked.
  std::int32_t minLaengeParameter = kNoLimit;   ///< Only answered, as "MinLaenge".
  std::int32_t maxLaenge = kNoLimit;            ///< Checked.
  std::int32_t maxLaengeParameter = kNoLimit;   ///< Only answered, as "MaxLaenge".
  bool geldbetrag = false;
  std::string_view minWert;  ///< Decimal text with "."; empty for none.
  std::string_view maxWert;
};

/// Free text. Lengths count code points.
struct TextBeschreibung {
  std::int32_t minLaenge = kNoLimit;      ///< Checked.
  std::int32_t maxLaenge = kNoLimit;      ///< Checked.
  std::int32_t minLaengeMeta = kNoLimit;  ///< Only reported, by the field's metadata.
  std::int32_t maxLaengeMeta = kNoLimit;  ///< Only reported, by the field's metadata.
  std::string_view muster;                ///< A regular expression that the whole value must match; empty for none.
  std::string_view fehlertext;            ///< Reported when it does not; may hold "$Feld$" and "$Feld.Wert$".
  bool zeilenumbruchErlaubt = false;
  bool ohnePruefung = false;  ///< The formal check skips the field's values.
};

struct DatumBeschreibung {
  std::string_view maske;       ///< Such as "dd.MM.yyyy".
  bool zusatzPruefung = false;  ///< Dates before 1900 are errors.
  Teilbekanntheit teilbekanntheit = Teilbekanntheit::Bekannt;
};

struct DatumBereichBeschreibung {
  std::string_view maske;       ///< Of one date.
  bool zusatzPruefung = false;  ///< Dates before 1900 are errors.
  std::string_view trenner;     ///< Stands between the two dates.
  Jahreswechsel jahreswechsel = Jahreswechsel::keiner;
};

/// A check box: empty, or the one text.
struct JaBeschreibung {
  std::string_view wahrWert;
};

struct JaNeinBeschreibung {
  std::string_view wahrWert;
  std::string_view falschWert;
};

/// A type that has a verifier, such as "IBAN" or "Steuernummer".
struct VordefiniertBeschreibung {
  std::int32_t minLaenge = kNoLimit;
  std::int32_t maxLaenge = kNoLimit;
  std::string_view typName;
};

/// A closed list of values.
struct EnumerationBeschreibung {
  std::string_view fehlertext;  ///< Empty for the catalogue's general text.
  TextListe werte;
  TextListe oberflaechenwerte;  ///< Their presentation texts, in the same order.
  TextListe spalten;            ///< Names of further columns.
  TextListe spaltenwerte;       ///< Value by value, one text per column.
  std::string_view sValue;      ///< The value that stands in for a missing index value.
};

/// Any text, with a list of proposals.
struct OffeneEnumerationBeschreibung {
  std::int32_t maxLaenge = kNoLimit;
  TextListe werte;
};

/// A closed list of values that lies in a table of the rule set's table cache.
struct TabellenEnumerationBeschreibung {
  std::string_view fehlertext;
  std::string_view tabelle;
  std::string_view schluesselSpalte;
  TextListe kategorieSpalten;
};

/// The format of a field. index() is its type code, 0 to 9.
///
///     constexpr FormatBeschreibung kIban = VordefiniertBeschreibung{.typName = "IBAN"};
using FormatBeschreibung =
    std::variant<ZahlBeschreibung, TextBeschreibung, DatumBeschreibung, DatumBereichBeschreibung, JaBeschreibung,
                 JaNeinBeschreibung, VordefiniertBeschreibung, EnumerationBeschreibung, OffeneEnumerationBeschreibung,
                 TabellenEnumerationBeschreibung>;

/// Never null. Asks `metadaten` for nothing but its table cache, and only for a table-backed enumeration. Throws when
/// the record is inconsistent.
std::unique_ptr<IFormatDefinition> createFormatDefinition(const FormatBeschreibung& beschreibung,
                                                          const MetaDatenartVZApp& metadaten);

}  // namespace sivrelrules_54_0
