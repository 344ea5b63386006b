/*
 * Follows dates whose day, month or year is unknown and written as zeros. A check returns 0 or the
 * number of a message, depending on which parts may be unknown; other functions replace the zeros
 * by a real boundary or turn the date into a sortable point in time. They work on the pieces of
 * the text as the mask divides it.
 */
#include <gtest/gtest.h>

#include "rules/formats/dates/PartialDates.h"

namespace sivrelrules_54_0 {
namespace {

TEST(PartialDates, EachKindHasItsRules) {
  const struct {
    std::string_view wert;
    // Expected results for the same value under each kind; 0 means accepted.
    int tagOptional, monatOptional, jahrOptional;
  } cases[] = {
      {"05.05.2024", 0, 0, 0},    {"00.05.2024", 0, 0, 0},    {"00.00.2024", 57, 0, 0},   {"00.00.0000", 57, 59, 0},
      {"05.00.2024", 57, 60, 60}, {"05.00.0000", 57, 60, 62}, {"00.05.0000", 59, 59, 62}, {"0.05.2024", 64, 64, 64},
      {"0.00.2024", 64, 65, 65},  {"0.0.2024", 64, 64, 65},   {"05.0.2024", 58, 61, 61},  {"00.0.2024", 58, 63, 63},
      {"00.0.0000", 58, 63, 66},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wert);
    // This mask lets both "0" and "00" through, so the check itself has to tell the two spellings
    // apart.
    const DatumMitFormat datum(c.wert, "d.M.yyyy");
    // For this kind the function accepts even the rows with zeros: it judges nothing when no part
    // may be unknown.
    EXPECT_EQ(pruefeTeilbekanntheit(datum, Teilbekanntheit::Bekannt), 0);
    EXPECT_EQ(pruefeTeilbekanntheit(datum, Teilbekanntheit::TagOptional), c.tagOptional);
    EXPECT_EQ(pruefeTeilbekanntheit(datum, Teilbekanntheit::MonatOptional), c.monatOptional);
    EXPECT_EQ(pruefeTeilbekanntheit(datum, Teilbekanntheit::JahrOptional), c.jahrOptional);
  }
  EXPECT_THROW(pruefeTeilbekanntheit({"2024", "yyyy"}, Teilbekanntheit{4}), std::runtime_error);
}

TEST(PartialDates, AreCompletedToEitherEndOfTheirSpan) {
  const struct {
    std::string_view maske, wert, anfang, ende;
  } cases[] = {
      {"dd.MM.yyyy", "00.00.2024", "01.01.2024", "31.12.2024"},
      {"dd.MM.yyyy", "00.02.2024", "01.02.2024", "29.02.2024"},
      {"dd.MM.yyyy", "05.02.2024", "05.02.2024", "05.02.2024"},
      {"yyyyMMdd", "20240400", "20240401", "20240430"},
  };
  for (const auto& c : cases) {
    // The completion changes the object it is given, so each boundary needs its own copy.
    DatumMitFormat anfang(c.wert, c.maske), ende(c.wert, c.maske);
    ergaenzeTeilbekanntesDatum(anfang, Datumsgrenze::Anfang);
    ergaenzeTeilbekanntesDatum(ende, Datumsgrenze::Ende);
    EXPECT_EQ(anfang.wert, c.anfang);
    EXPECT_EQ(ende.wert, c.ende);
  }
}

TEST(PartialDates, APieceThatTheTextLacksIsEmptyAndStaysSo) {
  // "000520" has two characters left where the mask wants a year of four, and such a remnant
  // counts as missing, not as "20".
  for (DatumMitFormat datum : {DatumMitFormat("00.05", "dd.MM.yyyy"), DatumMitFormat("000520", "ddMMyyyy")}) {
    const std::string before = datum.wert;
    EXPECT_EQ(bestandteilText(datum, DatumsBestandteil::MONAT), "05");
    EXPECT_EQ(bestandteilText(datum, DatumsBestandteil::JAHR), "");
    EXPECT_FALSE(ersetzeBestandteil(datum, DatumsBestandteil::JAHR, "2000"));
    EXPECT_EQ(datum.wert, before);
  }
  // A part missing from the mask is an error of the caller and throws, whereas one missing from
  // the text does not.
  EXPECT_THROW(bestandteilIndex("dd.MM", '.', DatumsBestandteil::JAHR), std::runtime_error);
}

TEST(PartialDates, SortAfterTheKnownDatesOfTheirSpan) {
  DateTime previous = constructDate(30, 12, 2024);
  // An unknown day sorts after 31 December, an unknown month after that but still before the next
  // year, and an unknown year last.
  for (const char* wert : {"31.12.2024", "00.12.2024", "00.00.2024", "01.01.2025", "00.00.0000"}) {
    const DateTime next = vergleichsZeitpunkt({wert, "dd.MM.yyyy"});
    EXPECT_LT(previous, next) << wert;
    previous = next;
  }
  EXPECT_LT(vergleichsZeitpunkt({"29.02", "dd.MM"}), vergleichsZeitpunkt({"01.03", "dd.MM"}));
}

}  // namespace
}  // namespace sivrelrules_54_0
