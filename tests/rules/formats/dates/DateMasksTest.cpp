/*
 * Covers the way from a text and its mask to a point in time and back. The mask serves as a
 * pattern, the numbers are read in its order, and the parsing functions build a date from them.
 * These differ in how they treat failure: the strict one throws, the lenient one fills in
 * defaults, and those that are given a year or a boundary return an empty DateTime for an
 * impossible date. Times and dates share one type, with 1 January 1970 standing in when the mask
 * has no date.
 */
#include <gmock/gmock.h>

#include "rules/formats/dates/DateMasks.h"
#include "rules/formats/dates/DatumMitFormat.h"
#include "rules/values/Pattern.h"

namespace sivrelrules_54_0 {
namespace {

using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Builds the expected value directly with the date library, so that it does not depend on the
// functions under test.
DateTime at(int jahr, int monat, int tag, int stunde = 0, int minute = 0, int sekunde = 0) {
  return {Date(jahr, monat, tag), boost::posix_time::time_duration(stunde, minute, sekunde)};
}

TEST(DateMasks, ReadTheNumbersOfATextThatFits) {
  const struct {
    std::string_view maske, text;
    std::vector<int> zahlen;
    // A text that yields numbers must also match the pattern, hence the default. It reads the
    // member above, so the order of the two matters. Rows that set it to true match the pattern
    // but yield no numbers.
    bool matchesPattern = !zahlen.empty();
  } cases[] = {
      {"dd.MM.yyyy", "05.03.2024", {5, 3, 2024}},
      {"dd.MM.yyyy", "5.3.2024"},
      {"dd.MM.yyyy", "40.03.2024"},
      {"dd.MM.yyyy", "05.03.20245"},
      {"dd.MM.yyyy", "05-03-2024", {}, true},
      {"dd.MM.yyyy", "05ä03.2024", {}, true},
      {"dd.MM.yyyy", "05903.2024", {5, 9, 3, 2024}},
      {"d.M.yyyy", "5.3.2024", {5, 3, 2024}},
      {"d.M.yyyy", "15.12.2024", {15, 12, 2024}},
      {"dMyyyy", "1122024", {11, 2, 2024}},
      {"dMyyyy", "4122024", {4, 12, 2024}},
      {"d(M)", "1(2)", {1, 2}},
      {"dd.MM.yy", "05.03.24"},
      {"yyyy-MM-dd'T'HH:mm:ss", "2024-03-05T14:07:09", {2024, 3, 5, 14, 7, 9}},
      {"HH:mm", "14:60"},
  };
  // An unescaped dot in the mask matches any character. That is why "05-03-2024" matches, and why
  // the 9 in "05903.2024" passes as a separator and is then read as a number of its own. Without
  // separators a field takes two digits if they are in its range: "1122024" starts with day 11,
  // but "4122024" with day 4, as 41 is no day.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_THAT(leseZahlen(c.text, c.maske), ElementsAreArray(c.zahlen));
    EXPECT_EQ(maskeZuRegex(c.maske).matches(c.text), c.matchesPattern);
  }
  // Four numbers for a mask of three parts, so the text matches and still cannot be taken apart.
  EXPECT_FALSE(istZerlegbar({"05903.2024", "dd.MM.yyyy"}));
}

TEST(DateParsing, StrictSaysWhatIsWrong) {
  EXPECT_EQ(parseDatumStreng({"2024-02-29 23:59:58", "yyyy-MM-dd HH:mm:ss"}), at(2024, 2, 29, 23, 59, 58));
  EXPECT_THAT(
      [] {
        // Text from which no numbers can be read has its own message, distinct from the one for
        // numbers that form no valid date or time.
        parseDatumStreng({"abc", "dd.MM.yyyy"});
      },
      ThrowsMessage<std::runtime_error>(HasSubstr("keine \"datumPartsList\"")));
  // 1900 is no leap year, being divisible by 100 but not by 400, and the date library begins with
  // the year 1400.
  for (const DatumMitFormat& datum : std::initializer_list<DatumMitFormat>{{"31.04.2024", "dd.MM.yyyy"},
                                                                           {"29.02.1900", "dd.MM.yyyy"},
                                                                           {"01.01.1399", "dd.MM.yyyy"},
                                                                           {"29.02", "dd.MM"},
                                                                           {"24:00", "HH:mm"}}) {
    EXPECT_THAT([&] { parseDatumStreng(datum); }, ThrowsMessage<std::runtime_error>(HasSubstr("einzelnen Werte")))
        << datum.wert;
  }
}

TEST(DateParsing, LenientCompletesWhatTheMaskLacks) {
  // Unreadable text is not an error here but becomes the default date. Numbers that were read and
  // form no date do throw, as the next line shows.
  EXPECT_EQ(parseDatum({"abc", "dd.MM.yyyy"}), at(1970, 1, 1));
  EXPECT_THROW(parseDatum({"31.04.2024", "dd.MM.yyyy"}), std::out_of_range);

  EXPECT_EQ(parseDatumMitJahr({"29.02", "dd.MM"}, 2024), at(2024, 2, 29));
  EXPECT_EQ(parseDatumMitJahr({"31.12.", "dd.MM."}, 2024), at(2024, 12, 31));
  EXPECT_EQ(parseDatumMitJahr({"3112", "ddMM"}, 2024), at(2024, 12, 31));
  // The given year is used just for masks that have a date without a year; a time alone keeps
  // 1970.
  EXPECT_EQ(parseDatumMitJahr({"14:07", "HH:mm"}, 2024), at(1970, 1, 1, 14, 7));
  // 2023 has no 29 February. Unlike parseDatum, this function answers with an empty DateTime
  // instead of throwing.
  EXPECT_EQ(parseDatumMitJahr({"29.02", "dd.MM"}, 2023), DateTime());

  EXPECT_EQ(parseDatumMitGrenze({"2023", "yyyy"}, Datumsgrenze::Anfang, 2024), at(2023, 1, 1));
  EXPECT_EQ(parseDatumMitGrenze({"2023", "yyyy"}, Datumsgrenze::Ende, 2024), at(2023, 12, 31));
  // The missing day is completed to the last of the month, in the year of the text: 2024, not the
  // 2000 passed as a fallback.
  EXPECT_EQ(parseDatumMitGrenze({"02.2024", "MM.yyyy"}, Datumsgrenze::Ende, 2000), at(2024, 2, 29));
  EXPECT_EQ(parseDatumMitGrenze({"0000", "yyyy"}, Datumsgrenze::Ende, 2024), DateTime());
}

TEST(DateFormatting, AlwaysWritesTwoDigits) {
  // Even "d.M.yyyy" is written with leading zeros, so a date read with such a mask may come back
  // longer. The empty mask is the exception: day, month and year follow each other unpadded, 5, 3
  // and 2024.
  for (const auto& [maske, text] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
           {"dd.MM.yyyy HH:mm:ss", "05.03.2024 14:07:09"},
           {"yyyy-MM-dd'T'HH:mm", "2024-03-05T14:07"},
           {"d.M.yyyy", "05.03.2024"},
           {"dd.MM.", "05.03."},
           {"yyyyMMdd", "20240305"},
           {"", "532024"},
       }) {
    EXPECT_EQ(formatiereDatum(at(2024, 3, 5, 14, 7, 9), maske), text);
  }
}

TEST(DateConstruction, GivesNoDateForNumbersOutOfRange) {
  EXPECT_EQ(combineDateAndTime(constructDate(29, 2, 2024), constructTime(23, 59, 58)), at(2024, 2, 29, 23, 59, 58));
  // 65537 would wrap around to 1 in 16 bits and pass as 1 January, so the range has to be checked
  // before the number is narrowed. Combining with an empty part gives an empty result too.
  for (const DateTime none : {constructDate(29, 2, 2023), constructDate(65537, 1, 2024), constructDate(1, 13, 2024),
                              constructDate(1, 1, 10000), constructTime(24, 0, 0), constructTime(1, -1, 0),
                              combineDateAndTime(at(2024, 1, 1), DateTime())}) {
    EXPECT_EQ(none, DateTime());
  }
}

TEST(ShortDates, LieInTheLastHundredYears) {
  const int heute = currentGermanDate().year();
  // Two digits mean the latest year that is not in the future. If this year were 2024, 24 would
  // give 2024 and 25 would give 1925.
  EXPECT_EQ(ergaenzeJahrhundert(heute % 100), heute);
  EXPECT_EQ(ergaenzeJahrhundert((heute + 1) % 100), heute - 99);

  // The accepted and refused values are chosen so that the century does not matter: 1924 and 2024
  // are both leap years, 1925 and 2025 are not.
  for (const char* text : {"240229", "300101"}) EXPECT_TRUE(istGueltigesDatum(text, "yyMMdd")) << text;
  for (const char* text : {"250229", "2402291", "241301", "240100", "2x0101", "2401-1"}) {
    EXPECT_FALSE(istGueltigesDatum(text, "yyMMdd")) << text;
  }
  // A missing day is acceptable, but a day alone is not enough for a date.
  EXPECT_TRUE(istGueltigesDatum("122024", "MMyyyy"));
  EXPECT_FALSE(istGueltigesDatum("01", "dd"));
}

}  // namespace
}  // namespace sivrelrules_54_0
