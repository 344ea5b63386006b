/*
 * Checks identification numbers for persons, businesses and criminal cases by the error each fault
 * gives. Most need no definitions; the last kind uses them, if given, to look up its office.
 */
#include "tests/rules/formats/verifiers/VerifierCases.h"
#include "tests/support/FakeDefdatenSteuernummer.h"

namespace sivrelrules_54_0 {
namespace {

TEST(IdNr, RepeatsOneDigitAndEndsInACheckDigit) {
  expectCheckDigit("IDNr", {"86095742719", "47036892816", "65929970489", "11213456783", "12345678911"});
  // The rule on repeats covers the first ten digits: one digit occurs two or three times, but not
  // three times in a row. 11213456783 passes with its 1s apart, 11123456786 does not. The leading
  // zero is judged last, so 02476291357 is reported for its check digit.
  expectIds("IDNr", {{701, {"8609574271x"}},
                     {702, {"12345678903", "11123456786", "11213145673", "11223456785", "12345670008"}},
                     {703, {"", "8609574271", "8609574271xx"}},
                     {704, {"86095742710", "02476291357"}},
                     {705, {"02476291358"}}});
}

TEST(WIdNr, IsAGermanVatIdThatMayBeginWithZero) {
  expectIds("WirtschaftsIdentifikationsnummer", {{0, {"DE136695976", "DE012345679"}},
                                                 {1701, {"", "D", "AT136695976", "DE13669597", "DE136695976-00001"}},
                                                 {1702, {"DE136695977"}}});
  // The longer kind appends a hyphen and five digits, which start at 00001.
  expectIds("WirtschaftsIdentifikationsnummerU",
            {{0, {"DE136695976-00001", "DE012345679-99999"}},
             {1901, {"", "DE136695976", "DE136695976-00000", "DE136695976-0001", "DE136695976/00001"}},
             {1902, {"DE136695977-00001"}}});
}

TEST(StrafAz, HasTheCheckDigitOfTheWrappedProduct) {
  // The first product fits into 64 bits; the exact products of the others would give 1, 7 and 8.
  expectCheckDigit("StrafAktenzeichen",
                   {"0000D000000000012", "9181D202400012343", "5133D202312345679", "2893D202476543219"});
  const FakeDefdatenSteuernummer defdaten;
  // 0000D000000000012 was valid above without definitions. With them its office 0000 is unknown,
  // which is reported after the check digit has passed.
  expectIds("StrafAktenzeichen",
            {{0, {"9181D202400012343"}},
             {1801, {"", "9181E202400012343", "9181D20240001234", "918xD202400012343", "9181D20240001234x"}},
             {1802, {"9181D202400012341"}},
             {1803, {"0000D000000000012"}}},
            &defdaten);
}

}  // namespace
}  // namespace sivrelrules_54_0
