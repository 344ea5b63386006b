/*
 * Pins down the error numbers for account and bank identifiers. The checks go from the general
 * form through the country to the check digits, and the first one that fails decides the number.
 */
#include "tests/rules/formats/verifiers/VerifierCases.h"

namespace sivrelrules_54_0 {
namespace {

TEST(Iban, FitsItsCountryAndItsCheckDigits) {
  for (const char* type : {"IBAN", "IBANinternational"}) {
    expectCheckDigit(type, {"DE89370400440532013000", "GB82WEST12345698765432", "FR1420041010050500013M02606",
                            "FI2112345600000785", "NO9386011117947", "AD1200012030200359100100"});
    // Malta allows letters in its account part, here even small ones.
    expectIds(type, {{0, {"MT84MALT011000012345mtlcast001s"}}});
  }
  // In the order of the numbers: general form, listed country, layout for that country, check
  // digits.
  expectIds(
      "IBAN",
      {{0, {"VA59001123000012345678"}},
       {601, {"", "DE89", "DE89 3704 0044 0532 0130 00", "DEXX370400440532013000", "DE89" + std::string(31, '1')}},
       {602, {"de89370400440532013000", "US49123456789", "TR330006100519786457841326"}},
       {603,
        {"DE8937040044053201300", "DE893704004405320130000", "DE8937040044053201300A", "DE68370400440000000000",
         "GB82west12345698765432", "VA331234"}},
       {604, {"DE88370400440532013000"}}});
}

TEST(Iban, InternationalOnesNeedNoListedCountry) {
  expectIds("IBANinternational",
            {{0, {"TR330006100519786457841326", "BR1800360305000010009795493C1", "US49123456789", "VA331234"}},
             {2001, {"", "de89370400440532013000"}},
             {2002, {"TR33000610051978645784132", "DE68370400440000000000"}},
             {2003, {"US48123456789", "TR340006100519786457841326"}}});
}

TEST(Bic, NamesAListedCountry) {
  // The length is 8 or 11, never between. Small letters are accepted around the country code but
  // not in it, so "markDEf1xxx" passes and "MARKdeF1" names no listed country.
  expectIds("BIC", {{0, {"MARKDEF1", "MARKDEF1100", "markDEf1xxx", "ABCDAD22", "ABCDYT22"}},
                    {101, {"", "MARKDEF", "MARKDEF11", "MARKDEF110", "MAR1DEF1", "MARKD1F1", "MARKDEF1-00"}},
                    {102, {"MARKdeF1", "ABCDUS33"}}});
}

}  // namespace
}  // namespace sivrelrules_54_0
