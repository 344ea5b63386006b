/*
 * Converts between date texts with masks and points in time. A text is taken apart into optional
 * parts; the strict functions check these before a point in time is built, the others build it
 * directly, and missing parts are filled from 1 January 1970, 00:00:00. Texts lacking year, month
 * or day can be completed beforehand, which changes text and mask together so that they go on
 * matching. Writing a date goes the opposite way, from the parts through the mask's letters and
 * literals.
 */
#include "rules/formats/dates/DatumMitFormat.h"

#include <array>
#include <stdexcept>

#include "rules/formats/Ziffern.h"
#include "rules/formats/dates/DateMasks.h"
#include "rules/values/Strings.h"

namespace sivrelrules_54_0 {
namespace {

using boost::posix_time::time_duration;

// Boost's Gregorian dates cover the years 1400 to 9999 and throw outside them.
constexpr std::int32_t kFirstYear = 1400;
constexpr std::int32_t kLastYear = 9999;
// Not a leap year, so 29 February without a year cannot be built, just as istGueltigerTag rejects
// it.
constexpr std::int32_t kDefaultYear = 1970;
constexpr std::size_t kNotFound = std::string_view::npos;

constexpr bool isMonth(std::int32_t monat) { return isBetween(monat, 1, 12); }
constexpr bool isYear(std::int32_t jahr) { return isBetween(jahr, kFirstYear, kLastYear); }
constexpr bool isLeapYear(std::int32_t jahr) { return jahr % 400 == 0 || (jahr % 4 == 0 && jahr % 100 != 0); }
constexpr bool isTime(std::int32_t stunde, std::int32_t minute, std::int32_t sekunde) {
  return isBetween(stunde, 0, 23) && isBetween(minute, 0, 59) && isBetween(sekunde, 0, 59);
}

// Expects a letter from maskenBestandteile; 's' is the one that ends in the default branch.
std::optional<std::uint16_t>& partOf(DatumsWerte& werte, char letter) {
  switch (letter) {
    case 'd': return werte.tag;
    case 'M': return werte.monat;
    case 'y': return werte.jahr;
    case 'H': return werte.stunde;
    case 'm': return werte.minute;
    default: return werte.sekunde;
  }
}

DatumsWerte werteOf(DateTime zeitpunkt) {
  const auto datum = zeitpunkt.date().year_month_day();
  const time_duration zeit = zeitpunkt.time_of_day();
  return {.tag = datum.day.as_number(),
          .monat = datum.month.as_number(),
          .jahr = static_cast<std::uint16_t>(datum.year),
          .stunde = static_cast<std::uint16_t>(zeit.hours()),
          .minute = static_cast<std::uint16_t>(zeit.minutes()),
          .sekunde = static_cast<std::uint16_t>(zeit.seconds())};
}

/// The number at the place of `letters` in the mask. Clears `readable` when something else than digits stands there.
std::optional<std::int32_t> numberAt(std::string_view text, std::string_view maske, std::string_view letters,
                                     bool& readable) {
  // The place found in the mask is used in the text as well, so both must be equally long, which
  // istGueltigesDatum checks first.
  const std::size_t position = maske.find(letters);
  if (position == kNotFound) return std::nullopt;
  const Ziffern digits = ziffernListe(text.substr(position, letters.size()));
  // One character that is no digit empties the list, and the sizes differ. `readable` then stays
  // false through later calls.
  readable &= digits.size() == letters.size();
  return static_cast<std::int32_t>(digits.number());
}

}  // namespace

void DatumMitFormat::setzeJahr(std::int32_t jahr) {
  // A mask with hours is left alone too, because the year would land behind the time.
  if (format.find_first_of("yH") != kNotFound) return;
  // A copy, since the view would point into `format`, which grows here. "31.12" with "dd.MM"
  // becomes "31.12.2024" with "dd.MM.yyyy"; "ddMM" has no separator and becomes "ddMMyyyy".
  if (const std::string trenner(maskenTrenner(format)); !format.ends_with(trenner)) {
    format += trenner;
    wert += trenner;
  }
  format += "yyyy";
  wert += std::to_string(jahr);
}

void DatumMitFormat::gleicheSchlusstrennerAn() {
  const std::string trenner(maskenTrenner(format));
  const bool imWert = wert.ends_with(trenner);
  // The side without the closing separator gets it: "31.12" with "dd.MM." becomes "31.12.", and
  // "31.12." with "dd.MM" extends the mask. Without any separator both tests are true and nothing
  // changes.
  if (imWert != format.ends_with(trenner)) (imWert ? format : wert) += trenner;
}

void DatumMitFormat::ergaenzeMonatTag(Datumsgrenze grenze) {
  if (format.find('H') != kNotFound) return;
  const std::string trenner(maskenTrenner(format));
  if (format.find('M') == kNotFound) {
    format = concat("MM", trenner, format);
    wert = concat(getMonat(grenze), trenner, wert);
  }
  if (format.find('d') == kNotFound) {
    constexpr std::string_view kErsterTag = "01";
    format = concat("dd", trenner, format);
    wert = concat(kErsterTag, trenner, wert);
    // The 01 makes the text readable, so that the month's length can be worked out from it:
    // "02.2024" becomes "01.02.2024" and then "29.02.2024".
    if (grenze != Datumsgrenze::Anfang) wert.replace(0, kErsterTag.size(), letzterTagText(*this));
  }
}

void vervollstaendigeDatum(DatumMitFormat& datum, std::string_view maske, bool schlusspunkt, std::int32_t jahr) {
  const bool ohneJahr = istTagMonatMaske(maske);  // Asked first: the mask may be the date's own, which changes.
  // Must come before setzeJahr, which looks only at the end of the mask: "31.12" with "dd.MM."
  // would otherwise become "31.122024".
  if (schlusspunkt) datum.gleicheSchlusstrennerAn();
  if (ohneJahr) datum.setzeJahr(jahr);
}

DatumsWerte zerlegeDatum(std::string_view text, std::string_view maske) {
  const std::string letters = maskenBestandteile(maske);
  const DatumsZahlen zahlen = leseZahlen(text, maske);
  DatumsWerte werte;
  // With equal counts, numbers and letters pair up, as both follow the mask: 1, 2 and 2024 go to
  // d, M and y.
  if (zahlen.size() != letters.size()) return werte;
  for (std::size_t i = 0; i < letters.size(); ++i) partOf(werte, letters[i]) = zahlen[i];
  return werte;
}

bool istZerlegbar(const DatumMitFormat& datum) { return !zerlegeDatum(datum.wert, datum.format).empty(); }

bool sindGueltigeWerte(const DatumsWerte& werte) {
  // Missing parts pass, so a result without any part passes as well.
  return (!werte.monat || isMonth(*werte.monat)) &&
         (!werte.tag || istGueltigerTag(*werte.tag, werte.monat, werte.jahr)) && (!werte.jahr || isYear(*werte.jahr)) &&
         isTime(werte.stunde.value_or(0), werte.minute.value_or(0), werte.sekunde.value_or(0));
}

bool istGueltigerTag(std::int32_t tag, std::optional<std::int32_t> monat, std::optional<std::int32_t> jahr) {
  static constexpr std::array kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (!monat) return isBetween(tag, 1, kDays.front());
  // Without a known year February ends on the 28th.
  const bool hasLeapDay = *monat == boost::date_time::Feb && jahr && isLeapYear(*jahr);
  // The month is tested first because it guards the index; month 0 would read before the array.
  return isMonth(*monat) && isBetween(tag, 1, kDays[*monat - 1] + (hasLeapDay ? 1 : 0));
}

DateTime datumAusWerten(const DatumsWerte& werte) {
  // Boost checks year, month and day here and throws exceptions derived from std::out_of_range. It
  // does not check the time parts, so strict callers run sindGueltigeWerte first.
  return {Date(werte.jahr.value_or(kDefaultYear), werte.monat.value_or(1), werte.tag.value_or(1)),
          time_duration(werte.stunde.value_or(0), werte.minute.value_or(0), werte.sekunde.value_or(0))};
}

std::optional<DateTime> tryParseDatumStreng(const DatumMitFormat& datum) {
  const DatumsWerte werte = zerlegeDatum(datum.wert, datum.format);
  // Empty parts have to be caught separately: they count as valid and would come out as 1 January
  // 1970.
  if (werte.empty() || !sindGueltigeWerte(werte)) return std::nullopt;
  return datumAusWerten(werte);
}

DateTime parseDatumStreng(const DatumMitFormat& datum) {
  if (const std::optional<DateTime> zeitpunkt = tryParseDatumStreng(datum)) return *zeitpunkt;
  // Takes the text apart again only to choose the message: parts with impossible values, or no
  // parts at all.
  throw std::runtime_error(
      istZerlegbar(datum)
          ? "ParserFehler - Die einzelnen Werte fuer Tag, Monat, Jahr, Stunde, Minute und Sekunde sind ungueltig."
          : "ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.");
}

// Without the strict checks, a text that does not fit its mask gives 1 January 1970, and an
// impossible day throws.
DateTime parseDatum(const DatumMitFormat& datum) { return datumAusWerten(zerlegeDatum(datum.wert, datum.format)); }

DateTime parseDatumMitJahr(DatumMitFormat datum, std::int32_t jahr) try {
  datum.setzeJahr(jahr);
  return parseDatum(datum);
} catch (const std::out_of_range&) {
  // The default value is not-a-date-time, which callers can recognise with is_special.
  return {};
}

DateTime parseDatumMitGrenze(DatumMitFormat datum, Datumsgrenze grenze, std::int32_t jahr) try {
  // The year goes in first, because the last day of February depends on it: "02" with "MM" and
  // 2024 becomes "022024" and, for the end of the month, "29022024".
  datum.setzeJahr(jahr);
  datum.ergaenzeMonatTag(grenze);
  return parseDatum(datum);
} catch (const std::out_of_range&) {
  return {};
}

std::string formatiereDatum(DateTime zeitpunkt, std::string_view maske) {
  const std::string letters = maskenBestandteile(maske);
  const std::string literale = maskenLiterale(maske);
  DatumsWerte werte = werteOf(zeitpunkt);

  std::string text;
  // A mask without parts still gives a date: day, month and year without added zeros, joined by
  // its first literal.
  if (letters.empty()) {
    const std::string trenner = literale.substr(0, 1);
    text = concat(*werte.tag, trenner, *werte.monat, trenner, *werte.jahr);
  }
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const std::uint16_t zahl = *partOf(werte, letters[i]);
    if (zahl < 10) text += '0';
    text += std::to_string(zahl);
    // Literals are paired with parts by position, so the mask needs exactly one between two
    // neighbouring parts.
    if (i + 1 < letters.size() && i < literale.size()) text += literale[i];
  }
  // The loop writes literals only between parts, so a closing one is added here: "dd.MM." gives
  // "01.02." for 1 February.
  if (!literale.empty() && maske.back() == literale.back()) text += literale.back();
  return text;
}

DateTime constructDate(std::int32_t tag, std::int32_t monat, std::int32_t jahr) {
  // Checked beforehand, so that impossible values give not-a-date-time instead of an exception
  // from Boost.
  if (!isYear(jahr) || !istGueltigerTag(tag, monat, jahr)) return {};
  return DateTime(Date(jahr, monat, tag));
}

DateTime constructTime(std::int32_t stunde, std::int32_t minute, std::int32_t sekunde) {
  if (!isTime(stunde, minute, sekunde)) return {};
  // The date is only a carrier; combineDateAndTime takes nothing but the time of day from it.
  return {Date(kDefaultYear, 1, 1), time_duration(stunde, minute, sekunde)};
}

DateTime combineDateAndTime(DateTime datum, DateTime zeit) {
  if (datum.is_special() || zeit.is_special()) return {};
  return {datum.date(), zeit.time_of_day()};
}

Date letzterTagDesMonats(Date datum) { return datum.end_of_month(); }

std::string letzterTagText(const DatumMitFormat& datum) {
  // No month has fewer than 28 days, so the text has two digits and fits the place of "01".
  return std::to_string(letzterTagDesMonats(parseDatum(datum).date()).day().as_number());
}

bool istGueltigesDatum(std::string_view text, std::string_view maske) {
  if (text.size() != maske.size()) return false;
  bool readable = true;
  const auto tag = numberAt(text, maske, "dd", readable);
  const auto monat = numberAt(text, maske, "MM", readable);
  auto jahr = numberAt(text, maske, "yyyy", readable);
  // "yy" is also found inside "yyyy", so it is tried only when the long form is missing.
  if (!jahr) {
    if (const auto zweistellig = numberAt(text, maske, "yy", readable)) jahr = ergaenzeJahrhundert(*zweistellig);
  }
  if (!readable) return false;
  // A day needs a month beside it, while the year may be missing.
  if (tag) return monat && istGueltigerTag(*tag, monat, jahr);
  return monat ? isMonth(*monat) : jahr.has_value();
}

std::int32_t ergaenzeJahrhundert(std::int32_t zweistelligesJahr) {
  constexpr std::int32_t kCentury = 100;
  const std::int32_t heute = currentGermanDate().year();
  // Puts the year into the current century, and one century back if it would lie in the future: in
  // 2024, 24 gives 2024, but 25 gives 2025 and so 1925.
  const std::int32_t jahr = zweistelligesJahr + heute / kCentury * kCentury;
  return jahr > heute ? jahr - kCentury : jahr;
}

}  // namespace sivrelrules_54_0
