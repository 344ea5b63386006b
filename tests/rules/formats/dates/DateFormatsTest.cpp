/*
 * Runs date and date range formats through validation, conversion and comparison. A description
 * gives the mask of the stored form, and the options may give the user another order, other
 * separators or optional zeros. Validation and toIntern read the user's form, while toDisplay
 * starts from the stored one. In the tables, a row with a value alone must be accepted; the others
 * name the expected error and, mostly, a piece of its message. Masks without a year are judged in
 * the assessment year, which is 2024 here.
 */
#include "rules/formats/dates/DatumBereich.h"
#include "tests/support/FormatCheck.h"

namespace sivrelrules_54_0::test {
namespace {

constexpr DatumBeschreibung kDatum{.maske = "dd.MM.yyyy"};
constexpr DatumBereichBeschreibung kImJahr{.maske = "dd.MM", .trenner = "-"};
constexpr DatumBereichBeschreibung kMitJahren{.maske = "dd.MM.yyyy", .trenner = "-"};

const Optionen kIso{{"DatumReihenfolge", "JMT"}, {"DatumTrenner", "-"}, {"DatumBereichTrenner", "/"}};
// With this presentation "5.3." style input is accepted, since leading zeros may be left out.
const Optionen kKurz{
    {"DatumReihenfolge", "TMJ"}, {"DatumTrenner", "."}, {"DatumBereichTrenner", "-"}, {"DatumNullenOptional", "j"}};

TEST(DateFormat, SaysWhyAValueIsNoDate) {
  constexpr std::string_view kGeneral = "'$/F$': Bitte geben Sie ein gültiges Datum TT.MM.JJJJ ein.";
  // The order of the checks shows in the errors. A text that does not fit the mask gets the
  // general message, an impossible day or month a specific one, and just a real date is compared
  // with the earliest day allowed, 16.10.1583. The year 1300 lies below what the date library can
  // represent, so it is reported as a day that does not exist.
  FormatCheck(kDatum).expect({
      {"29.02.2024"},
      {"16.10.1583"},
      {"5.3.2024", "datumFormatFalsch", kGeneral},
      {"00.01.2024", "datumFormatFalsch", kGeneral},
      {"31.04.2024", "datumFormatFalsch", "'31.04.2024' ist kein gültiges Datum, weil es den Tag '31'"},
      {"01.01.1300", "datumFormatFalsch", "den Tag '1'"},
      {"29.02.2023", "datumFormatFalsch", "weil 2023 kein Schaltjahr ist"},
      {"01.13.2024", "datumFormatFalsch", "'13' ist keine gültige Monatsangabe"},
      {"15.10.1583", "datumFalsch", "nur Daten ab dem 16.10.1583"},
  });
  // The additional check moves the lower bound to 1900. For the year 1300 the error stays the one
  // for a wrong format, but its message now speaks of 1900.
  FormatCheck(DatumBeschreibung{.maske = "dd.MM.yyyy", .zusatzPruefung = true})
      .expect({
          {"01.01.1900"},
          {"31.12.1899", "datumFalsch", "nach dem Jahr 1900"},
          {"01.01.1300", "datumFormatFalsch", "nach dem Jahr 1900"},
      });
}

TEST(DateFormat, ReadsOnlyTheDigitsThatBeginAPartOfAnInvalidDate) {
  const FormatCheck mitLeerzeichen(DatumBeschreibung{.maske = "dd. MM. yyyy"});
  mitLeerzeichen.expect({{"30. 04. 2024"}});
  // " 04" is no month, so this is no date at all rather than a day that April lacks.
  FakeErgebnis ergebnis;
  mitLeerzeichen.validate("31. 04. 2024", ergebnis);
  // ElementsAre also demands that this is the sole finding, so no second message about the day may
  // follow.
  EXPECT_THAT(ergebnis.findings,
              testing::ElementsAre(
                  testing::Field(&Finding::message, "'$/F$': Bitte geben Sie ein gültiges Datum TT. MM. JJJJ ein.")));
}

TEST(DateFormat, TakesADateWithoutYearForOneOfTheAssessmentYear) {
  constexpr DatumBeschreibung kTagMonat{.maske = "dd.MM"};
  // 29.02 passes because 2024 is a leap year, and the message for 30.02 shows the year that was
  // added.
  FormatCheck(kTagMonat).expect(
      {{"29.02"}, {"29.02.", "datumFormatFalsch"}, {"30.02", "datumFormatFalsch", "30.02.2024"}});

  const FormatCheck kurz(kTagMonat, kKurz);
  // With optional zeros the trailing dot is tolerated as well. The conversion drops it and pads
  // the month, so "29.2." is stored as "29.02".
  kurz.expect({{"29.2"}, {"29.2."}});
  EXPECT_EQ(kurz.toIntern("29.2."), "29.02");
}

TEST(DateFormat, AllowsAndKeepsUnknownParts) {
  constexpr DatumBeschreibung kOhneTag{.maske = "dd.MM.yyyy", .teilbekanntheit = Teilbekanntheit::TagOptional};
  // Only the day may be unknown here. An unknown month is therefore refused by the rule for
  // partial dates, whereas "0.05.2024" already fails the mask, which wants two digits.
  FormatCheck(kOhneTag).expect({
      {"00.05.2024"},
      {"00.00.2024", "datumFalsch", "'00' für den Monat"},
      {"0.05.2024", "datumFormatFalsch"},
      {"00.13.2024", "datumFormatFalsch", "keine gültige Monatsangabe"},
  });
  // Once zeros are optional, "0" gets past the mask and is refused one step later for its
  // spelling: an unknown day has to be written "00". Hence the different error.
  FormatCheck(kOhneTag, kKurz).expect({{"0.05.2024", "datumFalsch", "'0' für den Tag"}});

  const FormatCheck iso(kOhneTag, kIso);
  EXPECT_EQ(iso.toDisplay("00.03.2024"), "2024-03-00");
  // Conversion just rearranges the pieces. It does not apply the rule that the month must be
  // known, which is left to validation.
  EXPECT_EQ(iso.toIntern("0000-00-00"), "00.00.0000");
  // The year is missing, so the text does not fit the stored mask and comes back unchanged.
  EXPECT_EQ(iso.toDisplay("00.03"), "00.03");
}

TEST(DateFormat, FollowsThePresentationAndLeavesAMisfitAlone) {
  const FormatCheck iso(kDatum, kIso);
  iso.expect({{"2024-03-05"}, {"05.03.2024", "datumFormatFalsch", "Datum JJJJ-MM-TT ein"}});
  EXPECT_EQ(iso.toDisplay("05.03.2024"), "2024-03-05");
  EXPECT_EQ(iso.toIntern("2024-03-05"), "05.03.2024");
  EXPECT_EQ(iso.toIntern("bald"), "bald");
  // This text fits the mask, unlike "bald", so it is parsed, and the date library throws for the
  // 31st of April. Callers have to validate first.
  EXPECT_THROW(iso.toDisplay("31.04.2024"), std::out_of_range);

  constexpr DatumBeschreibung kOhneNullen{.maske = "d.M.yyyy"};
  EXPECT_EQ(FormatCheck(kOhneNullen).toIntern("5.3.2024"), "5.3.2024");
  // The same value and mask as above, but now there is a presentation, even though its option says
  // nothing about dates. That is enough for the value to be rewritten, and writing a date pads day
  // and month.
  EXPECT_EQ(FormatCheck(kOhneNullen, {{"WertWahr", "ja"}}).toIntern("5.3.2024"), "05.03.2024");
}

TEST(DateFormats, AnswerTheirMasksAndSortByTime) {
  const FormatCheck datum(kDatum), bereich(kImJahr);
  EXPECT_EQ(datum.format->compare("01.01.2024", "31.12.2023"), 1);
  // Ranges with the same start count as equal whatever their ends are, so this comparison cannot
  // be used to detect identical ranges.
  EXPECT_EQ(bereich.format->compare("01.01-31.12", "01.01-30.06"), 0);
  // Time decides, not text: 2 January comes before 1 February although "02" sorts after "01".
  EXPECT_EQ(bereich.format->compare("02.01-31.12", "01.02-30.06"), -1);

  EXPECT_EQ(FormatCheck(DatumBeschreibung{.maske = "TT.MM.JJJJ"}).parameter<std::string>("Format"), "dd.MM.yyyy");
  // The quotes around the dot are mask syntax and do not count: 2 + 1 + 2 = 5.
  EXPECT_EQ(FormatCheck(DatumBeschreibung{.maske = "dd'.'MM"}).parameter<int>("MaxLaenge"), 5);
  EXPECT_EQ(bereich.parameter<std::string>("Feldtyp"), "DatumBereich");
  EXPECT_EQ(bereich.parameter<std::string>("Format"), "dd.MM-dd.MM");
  // Two dates of 5 characters and the separator make 11.
  EXPECT_EQ(bereich.parameter<int>("MinLaenge"), 11);
}

TEST(DateRangeFormat, SaysWhichEndIsWrong) {
  // The separator is looked for first, then both ends are read, and just then their order is
  // compared. A range of a single day is allowed. An end that cannot be a date is named as
  // Startdatum or Enddatum in the message.
  FormatCheck(kImJahr).expect({
      {"29.02-29.02"},
      {"01.01", "datumBereichTrennerFehlt", "einen gültigen Datumsbereich TT.MM-TT.MM ein."},
      {"01.01-", "datumBereichFormatFalsch"},
      {"01.01-30.06-31.12", "datumBereichFormatFalsch"},
      {"30.06-01.01", "datumBereichNichtGueltig", "(Erforderliches Format: TT.MM-TT.MM)"},
      {"30.02-01.03", "datumBereichFormatFalsch", "Startdatum: '30.02.2024' ist kein gültiges Datum"},
      {"01.01-30.02", "datumBereichFormatFalsch", "Enddatum: '30.02.2024' ist kein gültiges Datum"},
      {"01.13-01.12", "datumBereichFormatFalsch", "Startdatum: '13' ist keine gültige Monatsangabe"},
      {"01.01-01.14", "datumBereichFormatFalsch", "Enddatum: '14' ist keine gültige Monatsangabe"},
  });
  FormatCheck(kMitJahren)
      .expect({
          {"15.10.1583-01.01.2024", "datumBereichDatumFalsch", "nicht vor dem 16.10.1583"},
          {"29.02.2023-01.01.2024", "datumBereichFormatFalsch", "Startdatum: '29.02.2023' ist keine gültige Tages"},
          {"01.01.2023-29.02.2023", "datumBereichFormatFalsch", "Enddatum: '29.02.2023' ist keine gültige Tages"},
      });
  // As with single dates, the additional check replaces the bound of 1583 by 1900, and an end in
  // 1300 remains a format error.
  FormatCheck(DatumBereichBeschreibung{.maske = "dd.MM.yyyy", .zusatzPruefung = true, .trenner = "-"})
      .expect({
          {"31.12.1899-01.01.2024", "datumBereichDatumFalsch", "nicht vor dem Jahr 1900"},
          {"01.01.2024-01.01.1300", "datumBereichFormatFalsch", "nicht vor dem Jahr 1900"},
      });
}

TEST(DateRangeFormat, MayRunOverTheTurnOfTheYear) {
  DatumBereichBeschreibung winter = kImJahr;
  // The start stays in 2024 and the end moves to 2025, so 01.12-31.01 is in order but the end
  // 29.02 does not exist.
  winter.jahreswechsel = Jahreswechsel::endeImFolgejahr;
  FormatCheck(winter).expect({{"01.12-31.01"}, {"01.12-29.02", "datumBereichFormatFalsch", "2025 kein Schaltjahr"}});
  // Now the end stays in 2024 and the start moves to 2023, which turns the two leap day results
  // around.
  winter.jahreswechsel = Jahreswechsel::anfangImVorjahr;
  FormatCheck(winter).expect({{"01.12-29.02"}, {"29.02-31.01", "datumBereichFormatFalsch", "2023 kein Schaltjahr"}});
}

TEST(DateRangeFormat, FollowsThePresentationAndLeavesAMisfitAlone) {
  const FormatCheck iso(kMitJahren, kIso);
  iso.expect({{"2024-01-01/2024-12-31"}, {"2024-01-01", "datumBereichTrennerFehlt", "JJJJ-MM-TT/JJJJ-MM-TT"}});
  EXPECT_EQ(iso.toDisplay("01.01.2024-31.12.2024"), "2024-01-01/2024-12-31");
  EXPECT_EQ(iso.toIntern("2024-01-01/2024-12-31"), "01.01.2024-31.12.2024");
  // One end that does not fit leaves the whole text as it was; the good end is not converted on
  // its own.
  EXPECT_EQ(iso.toIntern("2024-01-01/offen"), "2024-01-01/offen");
  EXPECT_EQ(iso.toIntern("2024-01-01"), "2024-01-01");
  EXPECT_EQ(FormatCheck(kImJahr, kKurz).toIntern("1.1.-29.2"), "01.01-29.02");
  // Without a separator the text is cut in the middle: "01023006" becomes "0102" and "3006", that
  // is 1 February and 30 June.
  EXPECT_EQ(FormatCheck(DatumBereichBeschreibung{.maske = "ddMM"}, kIso).toDisplay("01023006"), "02-01/06-30");
}

TEST(DatumBereich, OverlapsOnASharedDay) {
  const auto maerz = [](int von, int bis) {
    return DatumBereich(constructDate(von, 3, 2024), constructDate(bis, 3, 2024));
  };
  // Both ends belong to the range. 1 to 4 misses 5 to 10, but 10 to 12 shares the 10th, and one
  // hit in the list is enough.
  EXPECT_TRUE(maerz(5, 10).ueberschneidetEinen({{maerz(1, 4), maerz(10, 12)}}));
  EXPECT_TRUE(maerz(5, 10).ueberschneidet(maerz(1, 5)));
  // The range from 8 to 7 ends before it starts. It can be constructed but overlaps nothing,
  // although both days lie within 5 to 10.
  EXPECT_FALSE(maerz(5, 10).ueberschneidetEinen({{maerz(1, 4), maerz(11, 12), maerz(8, 7)}}));
  // Day 0 gives no date, and a range refuses to be built from one.
  EXPECT_THROW(maerz(0, 1), std::runtime_error);
}

}  // namespace
}  // namespace sivrelrules_54_0::test
