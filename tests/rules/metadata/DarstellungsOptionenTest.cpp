/*
 * Checks how presentation settings, given as pairs of key and text, are stored, parsed and applied
 * to dates. darstellungOf collects the pairs, and optionenOf builds the options from them.
 * Settings that are wrong or do not fit together already throw while the options are built, so the
 * later questions about masks and lengths work on a consistent set.
 */
#include "rules/Exceptions.h"
#include "rules/metadata/DarstellungsOptionen.h"
#include "tests/support/FormatCheck.h"

namespace sivrelrules_54_0::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The comma is the default separator: getDezimalTrenner returns it when the settings name none,
// and getDefaultDezimalTrenner returns it even when they do.
DarstellungsOptionen optionenOf(Optionen optionen) { return {',', darstellungOf(optionen), 2024}; }

TEST(DarstellungsInformation, KeepsTheLastValueOfEachKeyAndQualifier) {
  DarstellungsInformation darstellung = darstellungOf({{"A", "1"}, {"A", "2"}});
  // A value with a qualifier is kept apart from the one without, so "3" does not replace "2".
  darstellung.setWert("A", "q", "3");
  EXPECT_EQ(darstellung.getWert("A"), "2");
  EXPECT_EQ(darstellung.getWert("A", "q"), "3");
  // An unknown key gives the text "null", not an empty string or an exception.
  EXPECT_EQ(darstellung.getWert("B"), "null");
  EXPECT_THAT([&] { darstellung.setWert("", "x"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("(Schluessel = '', Wert = 'x')")));
}

TEST(DarstellungsOptionen, ReadsSeparatorAndSwitches) {
  EXPECT_FALSE(optionenOf({}).hasDezimalTrenner());
  EXPECT_EQ(optionenOf({}).getDezimalTrenner(), ',');

  const DarstellungsOptionen optionen =
      optionenOf({{"DezimalTrenner", "."}, {"KonvertiereSteuernummer", "J"}, {"KonvertiereEnumerationen", "j"}});
  EXPECT_EQ(optionen.getDezimalTrenner(), '.');
  EXPECT_EQ(optionen.getDefaultDezimalTrenner(), ',');
  // Only the small "j" switches on; the capital "J" above is taken as off without an error.
  EXPECT_FALSE(optionen.isKonvertiereSteuernummer());
  EXPECT_TRUE(optionen.isKonvertiereEnumerationen());
}

TEST(DarstellungsOptionen, RefusesWhatMakesNoSense) {
  const auto expectRefused = [](Optionen optionen, const char* message) {
    EXPECT_THAT([&] { optionenOf(optionen); },
                ThrowsMessage<UngueltigeDarstellungsInformationException>(HasSubstr(message)));
  };
  expectRefused({{"DezimalTrenner", ";"}}, "Ungueltiger Dezimaltrenner ';'");
  // Both settings are wrong here, and the message shows that the order is examined before the
  // optional zeros.
  expectRefused({{"DatumReihenfolge", "TTJ"}, {"DatumNullenOptional", "x"}}, "Ungueltige Reihenfolge 'TTJ'");
  expectRefused({{"DatumNullenOptional", "x"}}, "unzulaessigen Wert 'x'");
  expectRefused({{"DatumTrenner", " "}}, "nicht das Leerzeichen");
  expectRefused({{"DatumTrenner", ".."}}, "nur ein Zeichen umfassen ('..')");
  expectRefused({{"DatumBereichTrenner", ""}}, "DatumsBereichtrenner darf nur");
  // Date settings belong together: a separator or an order given alone is refused.
  expectRefused({{"DatumTrenner", "."}}, "auch ein Wert spezifiziert");
  expectRefused({{"DatumReihenfolge", "TMJ"}}, "auch ein Wert spezifiziert");
  // Without a separator, leaving out zeros would make dates ambiguous: 1112024 could be 1.11. or
  // 11.1.
  expectRefused({{"DatumNullenOptional", "j"}}, "keinen DatumTrenner");
  // The two separators must differ, or the end of the first date in a range could not be told from
  // a separator inside it.
  expectRefused({{"DatumTrenner", "-"}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TMJ"}}, "verschieden");
}

TEST(DarstellungsOptionen, DerivesMasksAndLengthsOfDates) {
  const struct {
    std::string_view reihenfolge, trenner, nullenOptional, maske, anzeige;
    int min, max;
  } cases[] = {
      {"JMT", "/", "n", "dd.MM.yyyy", "yyyy/MM/dd", 10, 10},
      {"JMT", "", "n", "dd.MM.yyyy", "yyyyMMdd", 8, 8},
      {"TMJ", ".", "j", "dd.MM.yyyy", "d.M.yyyy", 8, 10},
      {"JTM", ".", "j", "dd.MM", "d.M", 3, 6},
      {"MTJ", ".", "j", "dd.MM", "M.d", 3, 5},
      {"TMJ", ".", "j", "yyyy-MM-dd'T'HH", "yyyy-MM-dd'T'HH", 13, 13},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.anzeige);
    const DarstellungsOptionen optionen = optionenOf({{"DatumReihenfolge", c.reihenfolge},
                                                      {"DatumTrenner", c.trenner},
                                                      {"DatumBereichTrenner", "-"},
                                                      {"DatumNullenOptional", c.nullenOptional}});
    // A mask is rearranged only if it is a plain date. The one with the quoted T comes back
    // unchanged, and its length of 13 leaves out the quotes.
    EXPECT_EQ(optionen.toDarstellungsMaske(c.maske), c.anzeige);
    // With optional zeros the shortest and longest dates differ: "1.1.2024" has 8 characters,
    // "31.12.2024" has 10.
    EXPECT_EQ(optionen.getMinAnzeigeLaenge(c.maske), c.min);
    EXPECT_EQ(optionen.getMaxAnzeigeLaenge(c.maske), c.max);
    // The configured "-" joins the two dates, so one character is added and the five of " bis " do
    // not count. For "d.M.yyyy" that makes 17 to 21.
    EXPECT_EQ(optionen.getMinAnzeigeLaengeBereich(c.maske, " bis "), 2 * c.min + 1);
    EXPECT_EQ(optionen.getMaxAnzeigeLaengeBereich(c.maske, " bis "), 2 * c.max + 1);
  }
}

}  // namespace
}  // namespace sivrelrules_54_0::test
