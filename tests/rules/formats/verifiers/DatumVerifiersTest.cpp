/*
 * Short dates are judged by their exact form and as real calendar days, with one error number for
 * both.
 */
#include "tests/rules/formats/verifiers/VerifierCases.h"

namespace sivrelrules_54_0 {
namespace {

TEST(ShortDate, OfMonthAndYear) {
  expectIds("DATUM_MMJJ",
            {{0, {"01.00", "12.24"}}, {401, {"", "00.24", "13.24", "1.24", "01.2024", "01/24", "01.2x"}}});
}

TEST(ShortDate, OfDayMonthAndYear) {
  // 29.02.00 passes because 00 means 2000, a leap year, whereas 1900 was none.
  expectIds("DATUM_TTMMJJ",
            {{0, {"01.01.00", "29.02.00", "29.02.96", "28.02.01", "30.04.24", "31.12.99"}},
             {401, {"29.02.01", "30.02.24", "31.04.24", "35.04.24", "32.01.20", "00.01.20", "10.00.20", "01.13.20"}},
             {401, {"", "1.01.20", "01.01.2020", "01-01.20", "01.01-20", "0x.01.20"}}});
}

}  // namespace
}  // namespace sivrelrules_54_0
