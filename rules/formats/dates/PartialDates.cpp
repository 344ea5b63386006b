/*
 * Finds, judges and replaces the day, month and year inside a date text in which unknown parts are
 * written as zeros. The mask tells where a part stands, by counting separators or, without any, by
 * fixed positions; reading and replacing both go through findBestandteil. A check first lets
 * pruefeTeilbekanntheit judge the zeros and then has ergaenzeFuerPruefung overwrite them, since
 * afterwards they can no longer be recognised. The list of replaced parts is the only record from
 * which stelleUnbekannteWiederHer can restore them.
 */
#include "rules/formats/dates/PartialDates.h"

#include <algorithm>
#include <stdexcept>

#include "rules/formats/FormalErrors.h"
#include "rules/formats/dates/DateMasks.h"
#include "rules/values/Strings.h"

namespace sivrelrules_54_0 {
namespace {

constexpr std::size_t kNotFound = std::string_view::npos;
constexpr const DatumsBestandteil& kTag = DatumsBestandteil::TAG;
constexpr const DatumsBestandteil& kMonat = DatumsBestandteil::MONAT;
constexpr const DatumsBestandteil& kJahr = DatumsBestandteil::JAHR;

/// The part as a view into the date's text; nothing when the text is too short for it.
std::optional<std::string_view> findBestandteil(const DatumMitFormat& datum, const DatumsBestandteil& teil) {
  std::string_view text = datum.wert;
  const std::string_view trenner = maskenTrenner(datum.format);
  // Without separators the mask's letter positions apply to the text: in "ddMMyyyy" the month
  // covers positions 2 to 3, so "31122020" gives "12". For a letter the mask lacks, rfind gives
  // npos, which also ends in nullopt.
  if (trenner.empty()) {
    const std::size_t first = datum.format.find(teil.buchstabe);
    const std::size_t last = datum.format.rfind(teil.buchstabe);
    if (last >= text.size()) return std::nullopt;
    return text.substr(first, last - first + 1);
  }
  // Drops one part with its separator per round, so short parts work as well: for the year in
  // "1.5.2020" under "dd.MM.yyyy", "1." and "5." are removed and "2020" remains.
  for (std::size_t before = bestandteilIndex(datum.format, trenner.front(), teil); before > 0; --before) {
    const std::size_t end = text.find(trenner);
    if (end == kNotFound) return std::nullopt;
    text.remove_prefix(end + 1);
  }
  return text.substr(0, text.find(trenner));
}

/// Which parts of a date are written as zeros: a single "0" (null), or the part's placeholder (unbekannt).
struct Nullen {
  explicit Nullen(const DatumMitFormat& datum)
      : tagNull(bestandteilText(datum, kTag) == "0"),
        tagUnbekannt(istUnbekannt(datum, kTag)),
        monatNull(bestandteilText(datum, kMonat) == "0"),
        monatUnbekannt(istUnbekannt(datum, kMonat)),
        jahrUnbekannt(istUnbekannt(datum, kJahr)) {}

  bool tagNull, tagUnbekannt, monatNull, monatUnbekannt, jahrUnbekannt;
};

// Only the day may be unknown, so its placeholder passes without a test of its own, while a single
// "0" is refused.
FormalError pruefeTagOptional(const Nullen& n) {
  if (n.tagNull) return FormalError::kTagNullStattAngabeOderPlatzhalter;
  if (n.monatNull) return FormalError::kMonatNullStattAngabe;
  if (n.monatUnbekannt) return FormalError::kMonatMussBekanntSein;
  return n.jahrUnbekannt ? FormalError::kJahrMussBekanntSein : FormalError::kKeinFehler;
}

FormalError pruefeMonatOptional(const Nullen& n) {
  if (n.tagNull) {
    return n.monatUnbekannt ? FormalError::kTagNullStattPlatzhalter : FormalError::kTagNullStattAngabeOderPlatzhalter;
  }
  if (n.monatNull) {
    return n.tagUnbekannt ? FormalError::kMonatNullStattAngabeOderPlatzhalter : FormalError::kMonatNullUnzulaessig;
  }
  // An unknown month is allowed only together with an unknown day; a known 15th of an unknown
  // month is refused.
  if (n.monatUnbekannt && !n.tagUnbekannt) return FormalError::kTagOhneMonat;
  return n.jahrUnbekannt ? FormalError::kJahrMussBekanntSein : FormalError::kKeinFehler;
}

FormalError pruefeJahrOptional(const Nullen& n) {
  const bool ohneTag = n.tagUnbekannt || n.tagNull;
  const bool ohneMonat = n.monatUnbekannt || n.monatNull;
  // The year may be unknown only when neither day nor month is known. A date made up of the three
  // placeholders passes all tests here.
  if (n.jahrUnbekannt && !(ohneTag && ohneMonat)) return FormalError::kTagOderMonatOhneJahr;
  if (n.tagNull) {
    return ohneMonat ? FormalError::kTagNullStattPlatzhalter : FormalError::kTagNullStattAngabeOderPlatzhalter;
  }
  // A day of "0" has been dealt with above, so a day that is not unknown is a real one here.
  if (n.monatNull && !n.tagUnbekannt) return FormalError::kMonatNullUnzulaessig;
  if (n.monatNull) {
    return n.jahrUnbekannt ? FormalError::kMonatNullStattPlatzhalter
                           : FormalError::kMonatNullStattAngabeOderPlatzhalter;
  }
  return n.monatUnbekannt && !n.tagUnbekannt ? FormalError::kTagOhneMonat : FormalError::kKeinFehler;
}

}  // namespace

const DatumsBestandteil& bestandteilFuerBuchstabe(char buchstabe) {
  switch (buchstabe) {
    case 'T': return kTag;
    case 'M': return kMonat;
    case 'J': return kJahr;
    default: throw std::runtime_error(concat("Unerlaubte Eingabe ", buchstabe));
  }
}

// Counts the separators before the part's first letter: for the month in "dd.MM.yyyy" that is 1.
// Throws when the mask lacks the part.
std::size_t bestandteilIndex(std::string_view maske, char trenner, const DatumsBestandteil& teil) {
  const std::size_t position = maske.find(teil.buchstabe);
  if (position == kNotFound || teil.buchstabe == trenner) {
    throw std::runtime_error(concat("Illegales TeilbekanntesDatum ", maske, ", ", trenner));
  }
  return static_cast<std::size_t>(std::ranges::count(maske.substr(0, position), trenner));
}

// Gives an empty text both when the mask lacks the part and when the text is too short. The istIn
// test comes first because bestandteilIndex throws for a missing part. The view points into
// `datum.wert` and must not be used after that changes.
std::string_view bestandteilText(const DatumMitFormat& datum, const DatumsBestandteil& teil) {
  return teil.istIn(datum.format) ? findBestandteil(datum, teil).value_or("") : "";
}

bool istUnbekannt(const DatumMitFormat& datum, const DatumsBestandteil& teil) {
  return bestandteilText(datum, teil) == teil.platzhalter;
}

bool isJahrUnbekannt(const DatumMitFormat& datum) { return istUnbekannt(datum, kJahr); }

// Returns whether the text has changed; a part that already reads like `text` counts as unchanged.
bool ersetzeBestandteil(DatumMitFormat& datum, const DatumsBestandteil& teil, std::string_view text) {
  const std::optional<std::string_view> bisher = findBestandteil(datum, teil);
  if (!bisher) return false;
  // The view lies inside `datum.wert`, so the distance between the pointers is the part's
  // position. It must be taken before the replacement, which may invalidate the view.
  const auto position = static_cast<std::size_t>(bisher->data() - datum.wert.data());
  // Without separators the other parts must keep their positions.
  const std::size_t length = maskenTrenner(datum.format).empty() ? text.size() : bisher->size();
  if (datum.wert.compare(position, length, text) == 0) return false;
  datum.wert.replace(position, length, text);
  return true;
}

bool ersetzeWennUnbekannt(DatumMitFormat& datum, const DatumsBestandteil& teil, std::string_view text) {
  return istUnbekannt(datum, teil) && ersetzeBestandteil(datum, teil, text);
}

// The numbers keep known parts valid: January has 31 days, and 2000 is a leap year, so 29 February
// exists in it. Just the parts actually replaced are recorded.
void ergaenzeFuerPruefung(DatumMitFormat& datum, DatumsBestandteile& ersetzt) {
  if (ersetzeWennUnbekannt(datum, kTag, "01")) ersetzt.push_back(kTag);
  if (ersetzeWennUnbekannt(datum, kMonat, "01")) ersetzt.push_back(kMonat);
  if (ersetzeWennUnbekannt(datum, kJahr, "2000")) ersetzt.push_back(kJahr);
}

// The mask may differ from the one used for filling in, but must contain every listed part.
void stelleUnbekannteWiederHer(DatumMitFormat& datum, const DatumsBestandteile& ersetzt) {
  for (const DatumsBestandteil& teil : ersetzt) ersetzeBestandteil(datum, teil, teil.platzhalter);
}

std::int32_t pruefeTeilbekanntheit(const DatumMitFormat& datum, Teilbekanntheit art) {
  switch (art) {
    case Teilbekanntheit::Bekannt: return FormalError::kKeinFehler;
    case Teilbekanntheit::TagOptional: return pruefeTagOptional(Nullen(datum));
    case Teilbekanntheit::MonatOptional: return pruefeMonatOptional(Nullen(datum));
    case Teilbekanntheit::JahrOptional: return pruefeJahrOptional(Nullen(datum));
  }
  // Reached only by a value that is none of the enumerators, such as one cast from a number.
  throw std::runtime_error(concat("Unbekannte Art der Teilbekanntheit: '", static_cast<std::int32_t>(art)));
}

// The month comes first, as the last day depends on it. The day is set to "01" so that
// letzterTagText has a date to parse: an unknown day in February 2021 becomes 01 and, for Ende,
// then 28.
void ergaenzeTeilbekanntesDatum(DatumMitFormat& datum, Datumsgrenze grenze) {
  ersetzeWennUnbekannt(datum, kMonat, getMonat(grenze));
  if (ersetzeWennUnbekannt(datum, kTag, "01") && grenze == Datumsgrenze::Ende) {
    ersetzeBestandteil(datum, kTag, letzterTagText(datum));
  }
}

// Makes incomplete dates sort after the complete ones of the same span, by taking missing parts as
// late as possible. A mask with hours is compared by its actual time instead.
DateTime vergleichsZeitpunkt(const DatumMitFormat& datum) {
  if (DatumsBestandteil::STUNDE.istIn(datum.format)) return parseDatum(datum);

  const auto fehlt = [&datum](const DatumsBestandteil& teil) {
    return !teil.istIn(datum.format) || istUnbekannt(datum, teil);
  };
  const bool ohneJahr = fehlt(kJahr);
  const bool ohneMonat = fehlt(kMonat);
  const bool ohneTag = fehlt(kTag);

  // Being a leap year, it also lets 29 February without a year be built.
  constexpr std::uint16_t kDistantLeapYear = 4000;
  DatumsWerte werte = zerlegeDatum(datum.wert, datum.format);
  if (ohneJahr) werte.jahr = kDistantLeapYear;
  if (ohneMonat) werte.monat = boost::date_time::Dec;
  // The zeros of an unknown day would be no valid day. Left absent, it counts as the 1st, which
  // every month has, and is moved to the month's end below.
  if (ohneTag) werte.tag.reset();
  const Date tag = datumAusWerten(werte).date();

  // The count breaks ties: December 2020 without a day and 2020 without day and month both fall on
  // 31.12.2020, but the second is a millisecond later.
  const int fehlendeTeile = int{ohneJahr} + int{ohneMonat} + int{ohneTag};
  if (fehlendeTeile == 0) return DateTime(tag);
  // 23:59:59.997 with one part missing, .998 with two, .999 with three.
  return {ohneTag ? letzterTagDesMonats(tag) : tag,
          boost::posix_time::hours(24) - boost::posix_time::milliseconds(4 - fehlendeTeile)};
}

}  // namespace sivrelrules_54_0
