/*
 * Checks the tax number table from two sides. The first test sends one number for each state
 * through a whole envelope check and also asks the table for its printed form, so both must agree.
 * The second uses the table alone and probes the edges of the office ranges and malformed numbers.
 */
#include "tests/host/LoadedPlugin.h"

namespace norv::test {
namespace {

using TaxNumberTable = LoadedPlugin;

TEST_F(TaxNumberTable, KnowsEachStatesCheckDigitAndForm) {
  // The fifth digit, 0 in each row, is not shown: 1121081508150 becomes 21/815/08150. NW groups
  // the rest differently, as 8150/8159.
  const struct {
    std::string number, state, display;
  } rows[] = {
      {"1010081508182", "SL", "010/815/08182"}, {"1121081508150", "BE", "21/815/08150"},
      {"2129081508158", "SH", "29/815/08158"},  {"2202081508156", "HH", "02/815/08156"},
      {"2324081508151", "NI", "24/815/08151"},  {"2475081508152", "HB", "75/815/08152"},
      {"2613081508153", "HE", "013/815/08153"}, {"2722081508154", "RP", "22/815/08154"},
      {"2893081508152", "BW", "93/815/08152"},  {"3048081508155", "BB", "048/815/08155"},
      {"3101081508154", "ST", "101/815/08154"}, {"3201012312340", "SN", "201/123/12340"},
      {"4079081508151", "MV", "079/815/08151"}, {"4151081508156", "TH", "151/815/08156"},
      {"5133081508159", "NW", "133/8150/8159"}, {"9181081508155", "BY", "181/815/08155"},
  };
  const auto envelopeFor = [](const std::string& number) {
    // The recipient is the office in the first four digits, so the two agree and a changed last
    // digit is the one thing wrong.
    return smallFirmEnvelope({{"StNr", "<StNr>" + number + "</StNr>"},
                              {"Empfaenger", "<Empfaenger id='F'>" + number.substr(0, 4) + "</Empfaenger>"}});
  };
  for (auto [number, state, display] : rows) {
    SCOPED_TRACE(number);
    Filing valid(envelopeFor(number));
    EXPECT_EQ(session_.check(valid), 0);
    EXPECT_THAT(valid.getOptions().transferHeader, testing::FieldsAre(state, "L"));
    EXPECT_TRUE(host::TaxNumbers().isStateCode(state));
    std::string shown;
    EXPECT_EQ(host::TaxNumbers().formatSteuernummer(number, shown), 0);
    EXPECT_EQ(shown, display);

    // Flipping the lowest bit turns a digit into its neighbour, such as 2 into 3, so the number
    // keeps its form and just the check digit fails.
    number.back() ^= 1;
    Filing mistyped(envelopeFor(number));
    session_.check(mistyped);
    EXPECT_THAT(keysOf(mistyped), ElementsAre("ungueltigeSteuernummer"));
  }
}

TEST(TaxNumbers, KnowsNothingBetweenTheStates) {
  const host::TaxNumbers table;
  for (const int office : {1000, 5200, 5399, 9299}) EXPECT_TRUE(table.isTaxOffice(office)) << office;
  // 999, 5400 and 9300 each lie one step outside an accepted office above; 91 and 91810 have the
  // wrong number of digits.
  for (const int office : {-9181, 0, 91, 999, 2500, 5099, 5400, 9300, 91810}) {
    EXPECT_FALSE(table.isTaxOffice(office)) << office;
  }
  EXPECT_FALSE(table.isStateCode(table.getStateCode(25)));

  std::string display = "untouched";
  // In turn: empty, too short, too long, a letter O for a zero, a fifth digit other than 0, and an
  // office that no state has.
  for (const char* number : {"", "9181", "91810815081555", "91810815O8155", "9181181508155", "2581081508155"}) {
    EXPECT_NE(table.formatSteuernummer(number, display), 0) << number;
  }
  EXPECT_EQ(display, "untouched");
  iface::Finanzamtsdaten office;
  // "+181" has the right length, but a lenient number parser would accept its sign.
  for (const char* number : {"", "+181", "2500"}) EXPECT_NE(table.getFinanzamtsdaten(number, office), 0) << number;
}

}  // namespace
}  // namespace norv::test
