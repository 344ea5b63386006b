/*
 * Runs sample VAT numbers through the verifiers looked up by name and compares the id each
 * returns, where 0 means valid. Accepted and refused numbers are set side by side, so a case shows
 * where a country's rule begins and ends. The last test goes past the verifiers and asks the
 * registry's validators directly, one for each prefix.
 */
#include "rules/formats/verifiers/UstIdNrValidators.h"
#include "tests/rules/formats/verifiers/VerifierCases.h"

namespace sivrelrules_54_0 {
namespace {

TEST(UStIdNr, HasTheCheckDigitOfItsCountry) {
  // No position is given, so the last character is tried with all ten digits and only the original
  // one may pass.
  expectCheckDigit(
      "UStIdNr", {"ATU13585627",   "BE0403019261",  "BG175074752",   "CZ25123891",     "CZ7103192745", "CZ640903926",
                  "DE136695976",   "DK13585628",    "EE100931558",   "EL094259216",    "ESA13585625",  "FI20774740",
                  "FR40303265045", "FRK7399859412", "FR4Z123456782", "GB980780684",    "XI980780684",  "HR33392005961",
                  "HU12892312",    "IT00743110157", "LT119511118",   "LT100004801610", "LU15027442",   "LV40003521600",
                  "MT11679112",    "PL8567346215",  "PT501964843",   "RO18547290",     "RO12340",      "SI50223054",
                  "SK2022749619"});
  // These end in a letter, which a loop over '0' to '9' cannot vary. The digit before it is varied
  // instead: the letter must fit just one of the ten.
  expectCheckDigit("UStIdNr",
                   {"CY10259033P", "IE6433435F", "IE8D79739I", "ESQ2818015F", "ES54362315K", "ESX2482300W",
                    "ESY5277343F", "ESM1234567L"},
                   nullptr, 2);
  // Two characters follow the varied digit: the letters OA, or the closing 01 of the Swedish
  // number.
  expectCheckDigit("UStIdNr", {"IE6433435OA", "SE123456789701"}, nullptr, 3);
  // Three characters follow the varied digit, B01 or 001.
  expectCheckDigit("UStIdNr", {"NL004495445B01", "GB980780684001"}, nullptr, 4);
}

// Where the first sum leaves 10, only the second gives a check digit; otherwise each gives one.
TEST(UStIdNr, OfLithuaniaHasEitherOfTwoCheckDigits) {
  // expectCheckDigit demands a single right digit and would fail here, as both 5 and 0 pass after
  // LT11951151.
  expectIds("UStIdNr", {{0, {"LT119511515", "LT119511510", "LT100001919017", "LT100001919015"}},
                        {905,
                         {"LT119511511", "LT119511512", "LT119511513", "LT119511514", "LT119511516", "LT119511519",
                          "LT100001919010", "LT100001919014", "LT100001919016", "LT100001919018"}},
                        {905, {"LT119511522", "LT100001919029"}}});  // the digit before them must be 1
}

TEST(UStIdNr, ReportsFaultsOfFormAndLengthFirst) {
  // Form is judged before length: "DE 136695976" is also one character too long, yet gets 901. 905
  // covers an unknown prefix too: GR is refused with the same digits that pass under EL.
  expectIds("UStIdNr", {{901, {"", "D", "de136695976", "DE 136695976", "DE13669597ä"}},
                        {902, {"DE", "DE1366959760"}},
                        {903, {"AT", "RO1235"}},
                        {904, {"SE1234567897010"}},
                        {905, {"GR094259216", "US123456789", "BE04030192+1", "DE012345679"}}});
  // This type takes the nine digits without a prefix and judges length first, so "DE136695976"
  // gets 1101 for its eleven characters and not 1102 for its letters.
  expectIds("deutscheUStIdNr", {{0, {"136695976"}},
                                {1101, {"", "1366959760", "DE136695976"}},
                                {1102, {"012345679", "13669597x"}},
                                {1103, {"136695977"}}});
}

// Where a refused number has a check digit, it is the right one.
TEST(UStIdNr, KeepsToTheRangesOfItsCountry) {
  // Neighbouring groups mark the limits: GBGD499 passes and GBGD500 does not, while GBHA500 passes
  // and GBHA499 does not. In the Italian numbers the three digits before the last decide: 100, 120
  // and 999 pass, 000 and 101 do not.
  expectIds("UStIdNr",
            {{905, {"AT13585627", "ATX13585627", "SE123456789702", "FRI7399859412", "ESI13585625", "ESJ2818015F"}},
             {0, {"BE1003019293"}},
             {905, {"BE2003019217"}},
             {0, {"IT00743111007", "IT00743111205", "IT00743119992"}},
             {905, {"IT00743110009", "IT00743111015"}},
             {0, {"GBGD499", "GBHA500", "GB000000195", "GB100000089", "GB949000040", "GB970000171", "GB100000132"}},
             {905,
              {"GBGD500", "GBHA499", "GBGDx99", "GB010000090", "GB099999948", "GB949000138", "GB970000073",
               "GB999000103", "GB000000140", "GB100000034", "GB000000000", "GB980780684000"}},
             {0, {"NL002455799B11", "NL12345+*89B16", "NL004495445X90"}},
             {905, {"NL004495445B00", "NL004495445X01", "NL123456758B01", "NL002455799b11"}}});
}

TEST(UStIdNr, OfAPersonBeginsWithADateOfBirth) {
  // The month may carry an offset: CZ7153191232 and CZ7173191234 pass with 53 and 73, but 33 is
  // refused. Czech numbers of nine digits pass for year 53 and not for 54, those of ten digits the
  // other way round. LV290204 is a leap day, LV290205 is no date.
  expectIds("UStIdNr", {{0, {"BG7523169263", "BG8032056031"}},
                        {0, {"BG7523139268", "BG7523139260"}},  // foreigners and others need none
                        {905, {"BG7513169266", "BG7523169264"}},
                        {0, {"CZ530101123", "CZ535101123", "CZ5401011231", "CZ7153191232", "CZ7173191234"}},
                        {905, {"CZ540101123", "CZ531301123", "CZ5301011232", "CZ7133191230", "CZ7102301239"}},
                        {0, {"LV16117519997", "LV29020412345"}},
                        {905, {"LV29020512345", "LV1611751999X"}}});
}

TEST(UstIdNrValidatorRegistry, EveryCountryRefusesMalformedNumbersOfAnyLength) {
  for (const char* prefix : {"AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "EL", "ES", "FI", "FR", "GB", "HR", "HU",
                             "IE", "IT", "LT", "LU", "LV", "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK", "XI"}) {
    const IUstIdNrValidator* validator = UstIdNrValidatorRegistry::getInstance().getValidator(prefix);
    // The lines below use the pointer, so a missing validator has to end the test here.
    ASSERT_NE(validator, nullptr) << prefix;
    EXPECT_EQ(validator->getLaenderkuerzel(), prefix);
    // Lengths from 0 to 30 run past both sides of the real ones, so a validator must check the
    // length before it reads a position. The byte 0xff is negative where char is signed and must
    // not count as a digit.
    for (std::size_t length = 0; length <= 30; ++length) {
      EXPECT_FALSE(validator->check(std::string(length, 'U'))) << prefix << ' ' << length;
      EXPECT_FALSE(validator->check(std::string(length, '9') + '\xff')) << prefix << ' ' << length;
    }
  }
}

}  // namespace
}  // namespace sivrelrules_54_0
