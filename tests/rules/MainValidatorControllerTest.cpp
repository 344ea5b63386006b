/*
 * Checks what the controller does around a rule: it attaches the running rule to findings, expands
 * placeholders in messages and evaluates application conditions. Each test hands RuleRun the field
 * values and a function that works on the controller, and reads the collected findings and log
 * lines afterwards. startRule() comes before the reports, as they carry the rule and severity set
 * there.
 */
#include <gmock/gmock.h>

#include "rules/Exceptions.h"
#include "rules/formats/FormalErrors.h"
#include "tests/support/RuleRun.h"

namespace sivrelrules_54_0::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;
using testing::ThrowsMessage;

TEST(Findings, CarryTheRunningRuleAndItsSeverity) {
  RuleRun run;
  run({}, [](RuntimeController& controller) {
    const IterationState state({-2, 1, 3, 1});
    controller.startRule("/R/a", Severity::hint, false);
    controller.reportFinding("PostenText", state, "1", "$Text@-2@1@1$ fehlt");
    // A severity outside the known values is reported as info.
    controller.startRule("/R/b", Severity{7}, false);
    // The exception's text contains dollar signs and must reach the finding unexpanded.
    controller.reportEvaluationError("PostenText", state, "2", std::runtime_error("5$ $x"));
  });
  EXPECT_THAT(run.ergebnis.findings,
              ElementsAre(Finding{Severity::hint, "/R/a", "1", "/Haupt/Posten[3]/PostenText", "$/Haupt/Text$ fehlt"},
                          Finding{Severity::info, "/R/b", "2", "/Haupt/Posten[3]/PostenText",
                                  "Es trat ein Fehler beim Auswerten der Datenprüfung auf: 5$ $x"}));
}

// The state stands at the second person, so "e" on that level gives 2. A value that looks like a
// placeholder, "$a$", is inserted as it is, and a missing number reads "0".
TEST(Findings, HaveTheirPlaceholdersExpanded) {
  const Werte werte = {{"/Haupt/Text", "$a$"}, {"/Haupt/Person[2]/Rolle", "CC"}, {"/Haupt/Person[2]/Lohn", "2,00"}};
  RuleRun()(werte, [](MainValidatorController& controller) {
    const IterationState state({-2, 1, 2, 1});
    const std::pair<std::string, std::string> cases[] = {
        {"5 $$", "5 $"},
        {"$ Lohn@-2@e@e@1 $", "$/Haupt/Person[2]/Lohn$"},
        {"$Text@-2@1@1.Wert$", "$a$"},
        {"$Anzahl@-2@1@1.Wert$", "0"},
        {"$Lohn@-2@1@-4@1#\"CC\".Wert$", "2,00"},
        {"$Rolle@-2@e@e@1->Gruppe$", "hinten"},
        {"$index(Rolle).Wert$", "CC"},
        {"$index(Rolle)->Gruppe$", "hinten"},
        {"$#1$ $#0+4$ $#0-4$", "2 5 0"},
        {"$#/Haupt/Person@-2@1@-4#\"CC\"$ $#/Haupt/Person@-2@1@-4#\"A\"$", "2 ?"},
        {"$#LfdNr.AnlageNBez$", "steuerpflichtige Person/Ehemann/Person A"},
        {"$#Usb$", "0"},
    };
    for (const auto& [message, expanded] : cases)
      EXPECT_EQ(controller.expandMessage(message, state), expanded) << message;
    // The state has no level 7, which is an error and not an empty text.
    EXPECT_THROW(controller.expandMessage("$#7$", state), std::runtime_error);
  });
}

TEST(ApplicationConditions, SeeTheInvalidOccurrencesAndFailAsARuleError) {
  // Makes the passed set of invalid occurrences visible in the result, and throws for one field to
  // test the wrapping of foreign exceptions.
  struct NothingInvalid : IApplikationsBed {
    bool isErfuellt(const IDaten*, const IIdentifier& identifier, IdentifierSet, IdentifierSet invalid,
                    ILogger*) override {
      if (identifier.getName() == "/Haupt/Ja") throw std::logic_error("kaputt");
      return invalid.empty();
    }
  } condition;
  RuleRun run{.bedingungen = {{"B", &condition}}};
  run({{"/Haupt/Text", "a"}}, [](MainValidatorController& controller) {
    controller.startRule("R", Severity::error, false);
    const auto evaluate = [&](std::string_view name, InternedName field) {
      return controller.evaluateApplikationsBedingung(name, {field, {1, 1}});
    };
    EXPECT_EQ(evaluate("B", "Text"), ThreeValued::True);
    // From here on the set of invalid occurrences is not empty, so the same condition turns false.
    controller.reportRuntimeFormalError("Text", IterationState({-2, 1, 1}), errorkey::kFeldLeer,
                                        FormalError::kFeldLeer);
    EXPECT_EQ(evaluate("B", "Text"), ThreeValued::False);
    EXPECT_FALSE(controller.isValid({"Text", {1, 1}}));

    EXPECT_THAT([&] { evaluate("C", "Text"); },
                ThrowsMessage<ValidatorException>("Applikationsbedingung 'C' für Regel 'R' fehlt"));
    EXPECT_THAT([&] { evaluate("B", "Ja"); },
                ThrowsMessage<ValidatorException>("Applikationsbedingung 'B' in Regel 'R' wirft Exception: 'kaputt'."));
  });
  // The two failed conditions are thrown and logged but add no finding.
  EXPECT_THAT(run.ergebnis.keys(), ElementsAre("feldLeer"));
  EXPECT_THAT(run.logger.lines, IsSupersetOf({"error: Applikationsbedingung 'C' für Regel 'R' fehlt",
                                              "error: Applikationsbedingung 'B' in Regel 'R' wirft Exception: "
                                              "'kaputt'."}));
}

// Switching the log off must suppress the line, not the exception.
TEST(ApplicationConditions, LogNothingWhenErrorLoggingIsOff) {
  RuleRun run;
  run.logger.enabled = false;
  run({}, [](MainValidatorController& controller) {
    EXPECT_THROW(controller.evaluateApplikationsBedingung("C", {"Text", {1, 1}}), ValidatorException);
  });
  EXPECT_THAT(run.logger.lines, Not(Contains(StartsWith("error:"))));
}

}  // namespace
}  // namespace sivrelrules_54_0::test
