/*
 * Tests number formats: which error a wrong number gets, how limits and decimal places are worded,
 * and how values are converted, compared and described. A value can break several rules, but one
 * error is expected, so the cases also fix which check wins. Checks on the form of the text, such
 * as stray characters, signs and digit counts, are kept apart from those on its value, such as
 * zero or the limits. The decimal separator on screen may differ from the stored comma.
 */
#include "tests/support/FormatCheck.h"

namespace sivrelrules_54_0::test {
namespace {

constexpr ZahlBeschreibung kEuro{.mitVorzeichen = true,
                                 .nullErlaubt = true,
                                 .vorkommastellen = 5,
                                 .nachkommastellen = 0,
                                 .geldbetrag = true,
                                 .minWert = "-10",
                                 .maxWert = "22000"};
constexpr ZahlBeschreibung kPositiveCent{.vorkommastellen = 3, .nachkommastellen = 2, .geldbetrag = true};

TEST(Number, WholeAmounts) {
  // 22001 still has five digits and so reaches the upper limit; longer numbers fail on their
  // digits first. The message changes with length: 15 digits are too many for this field, 16
  // exceed the general maximum. A minus is allowed here and zero too, but "-0" is not.
  FormatCheck(kEuro).expect({
      {"0"},
      {"-10"},
      {"22000"},
      {"22001", "zahlZuGross", "Der im Feld '$/F$' eingegebene Wert muss kleiner oder gleich 22000 sein."},
      {"-11", "zahlZuKlein", "größer oder gleich -10 sein"},
      {"+5", "zahlMitPlus", "Der Betrag 0 sowie positive Beträge müssen ohne Vorzeichen eingetragen"},
      {"-0", "zahlNullEnthaeltVorzeichen", "ohne Vorzeichen eingegeben"},
      {"5,5", "zahlHatDezimalTrenner", "ist ein negatives Vorzeichen voranzustellen"},
      {"007", "zahlHatFuehrendeNullen"},
      {"-07", "zahlHatFuehrendeNullen"},
      {"123456789012345", "zahlZuvieleVorkommastellen", "maximal 5 Stellen und ein negatives Vorzeichen"},
      {"1234567890123456", "stelligkeitZuLang", "nur maximal 15 Stellen"},
  });
}

TEST(Number, AmountsWithCents) {
  // This format allows neither zero nor a sign and demands two decimals. "-0" breaks all three and
  // is reported as zero. Decimals must match exactly, so "1,500" is refused although its value
  // could be written with two.
  FormatCheck(kPositiveCent)
      .expect({
          {"0,01"},
          {"999,99"},
          {"12", "zahlOhneDezimalTrenner", "Format '0,00' mit genau 2 Nachkommastellen sein. Leerzeichen oder Punkte"},
          {"1,5", "zahlFalscheAnzahlNachkommastellen"},
          {"1,500", "zahlFalscheAnzahlNachkommastellen"},
          {"1000,00", "zahlZuvieleVorkommastellen", "maximal 3 Vorkommastellen enthalten"},
          {"-5,00", "zahlMitVorzeichen", "Geldbeträge müssen ohne Vorzeichen"},
          {"0,00", "zahlIstNull", "größer als 0"},
          {"-0", "zahlIstNull"},
      });
}

TEST(Number, RefusesWhatIsNoNumber) {
  const FormatCheck any(ZahlBeschreibung{.mitVorzeichen = true});
  // "+5" has an error of its own, but a plus before anything that is not a number falls under
  // invalid characters. The last entry is a full-width five, which is a digit in Unicode but not
  // accepted here.
  for (const char* wert : {"", "-", "5.5", "5,", ",5", "1,2,3", "+-5", "--5", "5-", "1 000", "+x", "5\n", "５"}) {
    any.expect({{wert, "zahlHatUngueltigeZeichen", "muss eine Zahl sein"}});
  }
}

TEST(Number, PlainNumbersAreToldTheirDecimalPlaces) {
  FormatCheck(ZahlBeschreibung{.mitVorzeichen = true, .nachkommastellen = 3})
      .expect({{"1,000"}, {"1,00", "zahlFalscheAnzahlNachkommastellen", "'0,000' oder '-0,000' mit genau 3"}});
  // Without a lower bound, 0 to 2 places are allowed; with both given, the range is 2 to 3 and
  // "1,2" falls below it.
  FormatCheck(ZahlBeschreibung{.nachkommastellenBis = 2})
      .expect({{"1"}, {"1,25"}, {"1,255", "zahlFalscheAnzahlNachkommastellen", "mit 0 bis 2 Nachkommastellen"}});
  FormatCheck(ZahlBeschreibung{.nachkommastellen = 2, .nachkommastellenBis = 3})
      .expect({{"1,25"}, {"1,255"}, {"1,2", "zahlFalscheAnzahlNachkommastellen", "mit 2 bis 3 Nachkommastellen"}});
  // minLaenge and maxLaenge count characters including leading zeros: "007" fits with three,
  // "0007" is too long.
  FormatCheck(ZahlBeschreibung{.fuehrendeNullenErlaubt = true, .nachkommastellen = 0, .minLaenge = 2, .maxLaenge = 3})
      .expect({
          {"007"},
          {"x", "zahlHatUngueltigeZeichen", "nur einen ganzzahligen Wert"},
          {"-0", "zahlMitVorzeichen"},
          {"7", "zahlZuKurz", "mindestens 2 Zeichen"},
          {"0007", "zahlZuLang", "maximal 3 Zeichen"},
      });
}

TEST(Number, OddRecordsStillAnswer) {
  // With no integer digits allowed, the single 0 before the comma is still accepted.
  FormatCheck(ZahlBeschreibung{.vorkommastellen = 0}).expect({{"0,5"}, {"1,5", "zahlZuvieleVorkommastellen"}});
  // The lower bound lies above the upper one, so no count of decimals fits: two are too few and
  // three too many.
  FormatCheck(ZahlBeschreibung{.nachkommastellen = 3, .nachkommastellenBis = 2})
      .expect({{"1,25", "zahlFalscheAnzahlNachkommastellen"}, {"1,255", "zahlFalscheAnzahlNachkommastellen"}});
  // A limit that is not a number throws in the constructor, before a value is seen.
  EXPECT_THROW(FormatCheck(ZahlBeschreibung{.maxWert = "viel"}), std::runtime_error);
}

TEST(Number, FollowsThePresentedSeparator) {
  // The limit is written with a point in the description but shown with the separator of the
  // screen, here a comma.
  constexpr ZahlBeschreibung kBounded{.nachkommastellen = 2, .maxWert = "2.5"};
  FormatCheck(kBounded).expect({{"2,51", "zahlZuGross", "gleich 2,5 sein"}});

  const FormatCheck point(kBounded, {{"DezimalTrenner", "."}});
  // The presented separator replaces the comma instead of joining it, so "2,50" now has an invalid
  // character.
  point.expect({{"2.50"}, {"2,50", "zahlHatUngueltigeZeichen", "Leerzeichen oder Kommata"}});
  EXPECT_EQ(point.toIntern("2.50"), "2,50");
  EXPECT_EQ(point.toDisplay("2,50"), "2.50");

  const IMetaDataValidierung& meta = *testRuleSet().getMetaDataValidierung();
  // getNullwert takes the separator from its argument, not from the one the format was built with:
  // point gives "0,00" for empty settings.
  EXPECT_EQ(point.format->getNullwert(meta, {}), "0,00");
  EXPECT_EQ(point.format->getNullwert(meta, darstellungOf({{"DezimalTrenner", "."}})), "0.00");
  EXPECT_EQ(FormatCheck(kEuro).format->getNullwert(meta, {}), "0");
}

TEST(Number, ComparesByValueAndNamesItsKind) {
  const FormatCheck cent(kPositiveCent);
  // As text "9,50" would sort after "10,00"; the numeric value decides, which also makes "9,50"
  // and "9,5" equal.
  EXPECT_EQ(cent.format->compare("9,50", "10,00"), -1);
  EXPECT_EQ(cent.format->compare("9,50", "9,5"), 0);
  EXPECT_EQ(cent.format->compare("1", "-2"), 1);

  const FormatCheck plain(ZahlBeschreibung{.minLaenge = 1, .minLaengeParameter = 2, .maxLaengeParameter = 9});
  EXPECT_EQ(cent.parameter<std::string>("Feldtyp"), "GeldBetragMitCent");
  EXPECT_EQ(FormatCheck(kEuro).parameter<std::string>("Feldtyp"), "GeldBetragOhneCent");
  EXPECT_EQ(plain.parameter<std::string>("Feldtyp"), "Zahl");
  EXPECT_EQ(plain.parameter<int>("Nachkommastellen"), 0);
  // The separate parameter lengths 2 and 9 are reported; minLaenge 1 is not.
  EXPECT_EQ(plain.parameter<int>("MinLaenge"), 2);
  EXPECT_EQ(plain.parameter<int>("MaxLaenge"), 9);
  EXPECT_TRUE(plain.format->getParameter("Format").empty());
}

}  // namespace
}  // namespace sivrelrules_54_0::test
