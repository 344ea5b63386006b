/*
 * Checks file numbers in their stored form and converts them to and from the form users type,
 * which ends in '@' and the abbreviation of a Land. The verifier takes the definitions as an
 * argument of each call, so changes to them take effect at once. A failed check gives a number; a
 * failed conversion returns the text as it was, together with a message. Missing definitions are
 * an exception instead.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "tests/rules/formats/verifiers/VerifierCases.h"
#include "tests/support/FakeDefdatenSteuernummer.h"

namespace sivrelrules_54_0 {
namespace {

constexpr std::string_view kType = "EinheitswertAktenzeichen";

TEST(EWAz, HasTheCheckDigitOfItsLand) {
  const FakeDefdatenSteuernummer defdaten;
  expectCheckDigit(kType,
                   {"9117412345678912346", "3046412345678912340", "2831412345678912344", "2613412345678912346",
                    "2313412345678912349", "513351231456787", "513351233456785", "1121081508150"},
                   &defdaten);
}

TEST(EWAz, ReportsTheFirstFault) {
  FakeDefdatenSteuernummer defdaten;
  // The first group fails on form, the second on its tax office, the third on the check digit.
  // Values in a later group have passed the checks before it, except that 1606 is not placed in
  // this order here.
  expectIds(kType,
            {{1601,
              {"", "x", "7717412345678912346", "911741234567891234", "9117112345678912346", "911741234567891234x",
               "513351232456787", "2171000008150", "2171089908150"}},
             {1602, {"9181412345678912346", "9116412345678912346", "9118412345678912346", "9260412345678912346"}},
             {1603, {"9117412345678912347", "2171089808150", "1121000008150"}},
             {1606, {"9117512345678912346", "1121481508150"}}},
            &defdaten);
  // The value was refused with 1602 above. Listing its office, the first four digits 9181, is
  // enough to make it valid.
  defdaten.ewAzFinanzaemter = {9181};
  expectIds(kType, {{0, {"9181412345678912346"}}}, &defdaten);
}

TEST(EWAz, ConvertsBetweenItsTwoForms) {
  const FakeDefdatenSteuernummer defdaten;
  const struct {
    // The screen form lacks the leading digits that follow from the Land, and also the fifth
    // digit. 9117412345678912346 loses the 9 and the 4 and becomes 117 12345678912346; the way
    // back restores both.
    std::string intern, screen, withSeparators;
  } cases[] = {
      {"9117412345678912346", "11712345678912346@BY", "117/123/4567/891/234/6@BY"},
      {"2831412345678912344", "3112345678912344@BW", "31 123.4567-891/2344@BW"},
      {"513351231456787", "1331231456787@NW", "133/123-1-45678.7@NW"},
      {"1121081508150", "2181508150@BE", "21/815/08150@BE"},
  };
  const IFeldtypVordefiniert& verifier = getFeldtypVerifier(kType);
  for (const auto& [intern, screen, withSeparators] : cases) {
    EXPECT_EQ(verifier.convertToOberflaeche(intern, &defdaten), (KonvertierungsErgebnis{screen, ""}));
    EXPECT_EQ(verifier.convertToIntern(screen, &defdaten), (KonvertierungsErgebnis{intern, ""}));
    // Separators are accepted on input but never written, so converting back and forth does not
    // preserve them.
    EXPECT_EQ(verifier.convertToIntern(withSeparators, &defdaten), (KonvertierungsErgebnis{intern, ""}));
  }
  // The digits are joined as 9, 117, 4, 123, 945, 6789, 123 and 4. The same text with 845 in place
  // of 945 is refused in the next test.
  EXPECT_EQ(verifier.convertToIntern("117/123/945/6789/123/4@BY", &defdaten).wert, "9117412394567891234");
}

TEST(EWAz, LeavesWhatItCannotConvert) {
  const FakeDefdatenSteuernummer defdaten;
  const IFeldtypVordefiniert& verifier = getFeldtypVerifier(kType);
  for (const char* screen : {"", "BY", "11712345678912346@", "11712345678912346@XX", "04612345678912340@BB",
                             "11712345678912346@RP", "117/123/845/6789/123/4@BY", "117//12345678912346@BY"}) {
    // The text comes back unchanged, so callers must look at the message to notice the failure.
    EXPECT_EQ(verifier.convertToIntern(screen, &defdaten),
              (KonvertierungsErgebnis{screen, "Sie haben ein ungültiges Aktenzeichen angegeben."}));
  }
  // The internal form is validated before it is converted, which gives this direction a longer
  // message.
  EXPECT_EQ(verifier.convertToOberflaeche("123", &defdaten),
            (KonvertierungsErgebnis{
                "123", "Konvertiere nur gültige Aktenzeichen. Sie haben ein ungültiges Aktenzeichen angegeben."}));
}

TEST(EWAz, NeedsDefinitions) {
  const IFeldtypVordefiniert& verifier = getFeldtypVerifier(kType);
  // Even the empty text throws, so the definitions are looked at before the value.
  EXPECT_THAT([&] { verifier.check("", nullptr); },
              testing::ThrowsMessage<std::invalid_argument>("Der Parameter IDefdatenSteuernummer ist nullptr."));
  EXPECT_THROW(verifier.convertToIntern("", nullptr), std::invalid_argument);
  EXPECT_THROW(verifier.convertToOberflaeche("", nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace sivrelrules_54_0
