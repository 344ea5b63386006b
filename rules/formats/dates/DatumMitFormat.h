#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rules/values/DateTime.h"

namespace sivrelrules_54_0 {

/// Which end of its span an incomplete date is taken for.
enum class Datumsgrenze { Anfang = 0, Ende = 1 };

constexpr Datumsgrenze getDatumsgrenze(bool anfang) { return anfang ? Datumsgrenze::Anfang : Datumsgrenze::Ende; }
constexpr std::string_view getMonat(Datumsgrenze grenze) { return grenze == Datumsgrenze::Anfang ? "01" : "12"; }

/// A date text and its mask (see DateMasks.h).
struct DatumMitFormat {
  DatumMitFormat(std::string_view text, std::string_view maske) : wert(text), format(maske) {}

  /// Appends a year to text and mask, unless the mask has a year or an hour.
  void setzeJahr(std::int32_t jahr);
  /// When only one of text and mask ends with the mask's separator, appends it to the other.
  void gleicheSchlusstrennerAn();
  /// Puts the first or last month, then day, before a date whose mask has none, unless the mask has an hour.
  void ergaenzeMonatTag(Datumsgrenze grenze);

  std::string wert;
  std::string format;
};

/// With `schlusspunkt` allows for a closing separator; then appends the year if `maske` has only day and month.
void vervollstaendigeDatum(DatumMitFormat& datum, std::string_view maske, bool schlusspunkt, std::int32_t jahr);

/// The numbers that a date text holds. A part is absent when the mask lacks it.
struct DatumsWerte {
  std::optional<std::uint16_t> tag, monat, jahr, stunde, minute, sekunde;

  bool operator==(const DatumsWerte&) const = default;
  bool empty() const { return *this == DatumsWerte{}; }
};

/// Empty when the text does not fit the mask.
DatumsWerte zerlegeDatum(std::string_view text, std::string_view maske);
bool istZerlegbar(const DatumMitFormat& datum);

/// Whether the parts that are present can be those of a date-time in the years 1400 to 9999.
bool sindGueltigeWerte(const DatumsWerte& werte);
/// Without a month any day up to 31 is valid; an absent year is no leap year.
bool istGueltigerTag(std::int32_t tag, std::optional<std::int32_t> monat, std::optional<std::int32_t> jahr);

/// Absent parts are those of 1970-01-01 00:00:00. Throws std::out_of_range for a date that does not exist.
DateTime datumAusWerten(const DatumsWerte& werte);

/// Throws std::runtime_error unless the text fits the mask and is a valid date.
DateTime parseDatumStreng(const DatumMitFormat& datum);
/// Nothing where parseDatumStreng throws.
std::optional<DateTime> tryParseDatumStreng(const DatumMitFormat& datum);
/// Lenient: a text that does not fit the mask gives 1970-01-01. Throws std::out_of_range like datumAusWerten.
DateTime parseDatum(const DatumMitFormat& datum);
/// parseDatum after setzeJahr; not-a-date-time instead of an exception.
DateTime parseDatumMitJahr(DatumMitFormat datum, std::int32_t jahr);
/// parseDatum after setzeJahr and ergaenzeMonatTag; not-a-date-time instead of an exception.
DateTime parseDatumMitGrenze(DatumMitFormat datum, Datumsgrenze grenze, std::int32_t jahr);

/// Writes every part but the year with two digits, also under "d" and "M".
std::string formatiereDatum(DateTime zeitpunkt, std::string_view maske);

/// Midnight of that day; not-a-date-time when there is no such day in the years 1400 to 9999.
DateTime constructDate(std::int32_t tag, std::int32_t monat, std::int32_t jahr);
/// That time on 1970-01-01; not-a-date-time when there is no such time.
DateTime constructTime(std::int32_t stunde, std::int32_t minute, std::int32_t sekunde);
/// The day of the first at the time of the second; not-a-date-time when either is a special value.
DateTime combineDateAndTime(DateTime datum, DateTime zeit);
Date letzterTagDesMonats(Date datum);
/// The last day of the date's month in decimal. Throws like parseDatum.
std::string letzterTagText(const DatumMitFormat& datum);

/// Whether the digits at the positions of "dd", "MM" and "yyyy" or "yy" are a date. Never throws.
bool istGueltigesDatum(std::string_view text, std::string_view maske);
/// The latest year up to the current one that ends in the two digits.
std::int32_t ergaenzeJahrhundert(std::int32_t zweistelligesJahr);

}  // namespace sivrelrules_54_0
