/*
 * Checks tax numbers against definitions that give each Land its layout, check digit method,
 * factors and forbidden patterns. The tests change these definitions and observe which check
 * answers first. Conversion follows the same layouts; its screen form ends in '@' and the number
 * of the Land. Federal numbers, tax offices and abbreviations of the Länder draw on the same
 * definitions.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "tests/rules/formats/verifiers/VerifierCases.h"
#include "tests/support/FakeDefdatenSteuernummer.h"

namespace sivrelrules_54_0 {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

// Googletest builds a new fixture for each test, so changes to the definitions do not reach the
// next one.
class Steuernummer : public testing::Test {
 protected:
  int check(std::string_view value) const { return verifier_.check(value, &defdaten_); }
  KonvertierungsErgebnis toIntern(std::string_view value) const { return verifier_.convertToIntern(value, &defdaten_); }
  KonvertierungsErgebnis toScreen(std::string_view value) const {
    return verifier_.convertToOberflaeche(value, &defdaten_);
  }

  const IFeldtypVordefiniert& verifier_ = getFeldtypVerifier("Steuernummer");
  FakeDefdatenSteuernummer defdaten_;
  // Refers into defdaten_ and must therefore be declared after it. Changing it changes what the
  // verifier sees.
  FakeDefdatenSteuernummer::Land& bayern_ = defdaten_.laender.at(91);
};

TEST_F(Steuernummer, HasTheCheckDigitOfItsLandsMethod) {
  expectCheckDigit(
      "Steuernummer",
      {"9181081508155", "9181081508120", "1121081508150", "2893081508152", "2722081508154", "5133081508159"},
      &defdaten_);
  // Belongs to the last value checked, 5133081508159: Land 51, office 5133 and the four-digit
  // district 8150.
  EXPECT_THAT(defdaten_.lastMethodQuery, ElementsAre(51, 5133, 8150));
}

TEST_F(Steuernummer, ReportsTheFirstFault) {
  // The first pattern is just the start of the valid number and does not refuse it, so a pattern
  // has to match the whole text. The second covers both 000 and 999, yet 000 is reported as 1003,
  // since the district is judged before the patterns.
  bayern_.negativePatterns = {{"9181", ""}, {"91810(000|999).*", ""}};
  expectIds("Steuernummer",
            {{0, {"9181081508155"}},
             {1001, {"", "918108150815", "91810815081550", "9181181508155", "918108150815x"}},
             {1002, {"7781081508155"}},
             {1003, {"9181000008155"}},
             {1004, {"9181099908155"}},
             {1005, {"9181081508180", "9181081508181"}}},  // the check digit would have to be 10
            &defdaten_);
  // Without definitions just the form is checked: the unknown office 7781 and the district 000
  // pass, but a fifth digit other than 0 does not.
  expectIds("Steuernummer", {{0, {"7781000008150"}}, {1001, {"9181181508155"}}});
}

TEST_F(Steuernummer, IsRefusedWhereTheDefinitionsHaveGaps) {
  for (const char* method : {"", "13er-Verfahren"}) {
    bayern_.method = method;
    EXPECT_EQ(check("9181081508155"), 1005);
  }
  // The method is still the unknown one from the loop. That the result is now 1002 shows that the
  // layout is examined before the check digit.
  bayern_.districtLength = 0;
  EXPECT_EQ(check("9181081508155"), 1002);

  struct WithoutLayouts : FakeDefdatenSteuernummer {
    const Land* getFormatierung(int) const override { return nullptr; }
  } withoutLayouts;
  EXPECT_EQ(verifier_.check("9181081508155", &withoutLayouts), 1002);

  // Surplus summands are ignored; just those for the digits present are used.
  defdaten_.laender.at(28).summands.resize(40, 7);
  EXPECT_EQ(check("2893081508152"), 0);
  defdaten_.laender.at(28).officeLength = 5;
  // An office length that does not fit the number leaves the text unconverted.
  EXPECT_EQ(toScreen("2893081508152").wert, "2893081508152");
}

TEST_F(Steuernummer, ThrowsForUnusableDefinitions) {
  // Takes the list from 12 factors to 11. A list of the wrong length throws rather than giving an
  // error number.
  bayern_.factors.pop_back();
  EXPECT_THAT(
      [&] { check("9181081508155"); },
      ThrowsMessage<std::runtime_error>(
          "Der Array mit den im Pruefziffernverfahren notwendigen Faktoren hat nicht die erwartete Laenge 12."));
  // The factors are still one short, but the pattern is reported, because patterns are applied
  // before the check digit is computed.
  bayern_.negativePatterns = {{"(", ""}};
  EXPECT_THAT([&] { check("9181081508155"); },
              ThrowsMessage<std::runtime_error>("Das Negativmuster \"(\" hat eine ungueltige Syntax."));
  defdaten_.laender.at(28).factors[2] = -1;
  EXPECT_THAT([&] { check("2893081508152"); }, ThrowsMessage<std::domain_error>("Parameter ist negativ."));
}

TEST_F(Steuernummer, ConvertsBetweenItsTwoForms) {
  // Gives Land 27 a prefix and three separators. 2722081508154 then becomes 0 and 22, a blank,
  // 815, a slash, 0815, a hyphen and 4. The 0 in fifth place is dropped on screen and put back on
  // the way in.
  defdaten_.laender.at(27).prefix = "0";
  defdaten_.laender.at(27).separators = {" ", "/", "-"};
  for (const auto& [intern, screen] : {std::pair{"9181081508155", "181/815/08155@91"},
                                       {"2893081508152", "93/815/08152@28"},
                                       {"5133081508159", "133/8150/8159@51"},
                                       {"2722081508154", "022 815/0815-4@27"}}) {
    EXPECT_EQ(toIntern(screen), (KonvertierungsErgebnis{intern, ""}));
    EXPECT_EQ(toScreen(intern), (KonvertierungsErgebnis{screen, ""}));
  }
}

TEST_F(Steuernummer, LeavesWhatItCannotConvert) {
  // The Land must be a known number, not an abbreviation, and one too large for an int is handled
  // like an unknown one. 281 fails because offices of Land 91 begin with its second digit, 1. The
  // separators are required here.
  for (const char* screen : {"181/815/08155@", "181/815/08155@9", "181/815/08155@BY", "181/815/08155@77",
                             "281/815/08155@91", "18181508155@91", "181/815/08155@99999999999"}) {
    EXPECT_EQ(toIntern(screen), (KonvertierungsErgebnis{
                                    screen, "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben."}));
  }
  EXPECT_EQ(toScreen("9181081508156"),
            (KonvertierungsErgebnis{"9181081508156", "Konvertiere nur gültige Steuernummmern."}));

  // Without '@' the text is not in the screen form at all, which throws. An '@' with nothing after
  // it just gives the message above.
  EXPECT_THAT([&] { toIntern("181"); },
              ThrowsMessage<std::runtime_error>(
                  "Der uebergebene String \"181\" muss neben der Steuernummer in Oberflaechendarstellung, getrennt "
                  "durch das Zeichen '@', auch die Bundeslandnummer enthalten."));
  EXPECT_THROW(verifier_.convertToIntern("181/815/08155@91", nullptr), std::runtime_error);
  EXPECT_THROW(verifier_.convertToOberflaeche("9181081508155", nullptr), std::runtime_error);
}

TEST_F(Steuernummer, FederalNumbersFollowLand91WithoutATaxOffice) {
  expectIds("Bundessteuernummer", {{0, {"9116081508157"}}, {301, {"9116081508158", "9181081508155", ""}}}, &defdaten_);
  // The method is looked up for Land 91 with -1 in place of an office, and 815 is the district.
  EXPECT_THAT(defdaten_.lastMethodQuery, ElementsAre(91, -1, 815));
}

TEST_F(Steuernummer, TaxOfficesAndLaenderAreThoseOfTheDefinitions) {
  expectIds("Bundesfinanzamtsnummer", {{0, {"9181"}}, {201, {"12a4", "918", "91810"}}, {202, {"7781"}}}, &defdaten_);
  expectIds("Laenderkuerzel", {{0, {"BY"}}, {801, {"XX", ""}}}, &defdaten_);
  for (const char* type : {"Bundesfinanzamtsnummer", "Laenderkuerzel", "Bundessteuernummer"}) {
    // Without definitions these types have nothing to compare with and accept even a malformed
    // value.
    expectIds(type, {{0, {"12a4"}}});
  }
}

}  // namespace
}  // namespace sivrelrules_54_0
