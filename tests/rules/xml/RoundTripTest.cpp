/*
 * Takes one payload through reader, rule run and writer and back through the reader. The three
 * functions are rules as a rule set would hold them: each names itself with startRule(), tests for
 * the faulty state and reports a finding when that state may hold. The XML is chosen so that each
 * rule reports exactly once. The values are written after the check, so the test also shows that
 * neither the run nor its errors keep the data from coming back unchanged.
 */
#include <gmock/gmock.h>

#include "rules/RepetitionLoop.h"
#include "rules/xml/EXMLWriter.h"
#include "tests/rules/References.h"
#include "tests/rules/xml/Payload.h"
#include "tests/support/RuleRun.h"

namespace sivrelrules_54_0::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

void eachPostenHasAText(RuntimeController& controller) {
  // Must come before reportFinding(), since the finding carries the severity and the rule name
  // given here.
  controller.startRule("/Haupt/Posten/Text", Severity::error, false);
  // Only the third index runs, from 1 to 9, and it is the repetition of Posten. In the references
  // and in the message, 'e' stands for it: at the second Posten the placeholder becomes 0,20.
  const RepetitionLoop posten({-2, 1, 1, 1}, {-2, 1, 9, 1}, &controller.getRunState()->getIndexRegistry());
  for (auto position = posten.begin(); position.hasNext();) {
    const IterationState state = position.next();
    // Repetitions 4 to 9 have no amount and so give no finding, and the first has its text. That
    // leaves the second, with an amount but no text.
    if (mayHold(controller.allFieldsFilled(state, references("PostenBetrag[e]")) &
                controller.allFieldsEmpty(state, references("PostenText[e]")))) {
      controller.reportFinding("PostenText", state, "10001", "Wofür sind $PostenBetrag@-2@1@e@1.Wert$ Euro?");
    }
  }
}

void totalIsTheSumOfThePosten(RuntimeController& controller) {
  controller.startRule("/Haupt/Summe", Severity::error, false);
  const IterationState state({-2, 1, 1});
  // The amounts 0,10, 0,20 and 1,00 add up to 1,30 while Summe says 1,31, so the rule reports.
  // Repetitions that are missing from the range 1 to 9 add nothing.
  if (mayHold(controller.compareNumbers(Comparison::notEqual, controller.getWertAsNumber(id("Summe")),
                                        controller.summe(state, references("PostenBetrag[1-9]"))))) {
    controller.reportFinding("Summe", state, "10002", "$Summe@-2@1@1$ stimmt nicht.");
  }
}

void personAEarnsLessThanTheTotal(RuntimeController& controller) {
  controller.startRule("/Haupt/Person/Lohn", Severity::hint, false);
  // Picks the Person by the value 'A' of its Rolle and not by position. That is the second one,
  // whose 900,00 exceeds 1,31; the first, with 0,01, would give no finding.
  const IterationState state({-2, 1, kRunningSemanticIndex, 1}, "A");
  if (mayHold(controller.compareNumbers(Comparison::greater, controller.getWertAsNumber(state, reference("Lohn[-6]")),
                                        controller.getWertAsNumber(id("Summe"))))) {
    controller.reportFinding("Lohn", state, "10003", "Person $index(Rolle).Wert$: $Lohn@-2@1@-6@1$ ist hoch.");
  }
}

TEST(RoundTrip, APayloadIsReadCheckedAndWrittenBackUnchanged) {
  // Posten and Person alternate on purpose: the reader has to count repetitions for each name
  // separately, so the last Posten is number 3 although two Person elements stand between.
  const Payload payload = readPayload(R"(<T1 version="2024"><Haupt>
      <Posten><PostenBetrag>0,10</PostenBetrag><PostenText>Tee &amp; Öl</PostenText></Posten>
      <Person><Rolle>B</Rolle><Lohn>0,01</Lohn></Person>
      <Posten><PostenBetrag>0,20</PostenBetrag></Posten>
      <Person><Rolle>A</Rolle><Lohn>900,00</Lohn></Person>
      <Posten><PostenBetrag>1,00</PostenBetrag><PostenText>Salz </PostenText></Posten>
      <Summe>1,31</Summe>
    </Haupt></T1>)");
  EXPECT_THAT(payload.fehler, IsEmpty());

  RuleRun run;
  // The findings are compared in order: those of the formal check come first, then those of the
  // rules in the order of these calls.
  run.check(payload.daten, [](RuntimeController& controller) {
    eachPostenHasAText(controller);
    totalIsTheSumOfThePosten(controller);
    personAEarnsLessThanTheTotal(controller);
  });
  // The third text is faulty, so no rule takes it for missing.
  EXPECT_THAT(
      run.ergebnis.findings,
      ElementsAre(
          testing::FieldsAre(Severity::error, "formalePruefung", "nachfolgendesBlank", "/Haupt/Posten[3]/PostenText",
                             testing::HasSubstr("$/Haupt/Posten[3]/PostenText$")),
          Finding{Severity::error, "/Haupt/Posten/Text", "10001", "/Haupt/Posten[2]/PostenText",
                  "Wofür sind 0,20 Euro?"},
          Finding{Severity::error, "/Haupt/Summe", "10002", "/Haupt/Summe", "$/Haupt/Summe$ stimmt nicht."},
          Finding{Severity::hint, "/Haupt/Person/Lohn", "10003", "/Haupt/Person[2]/Lohn",
                  "Person A: $/Haupt/Person[2]/Lohn$ ist hoch."}));

  const Payload again = readPayload(EXMLWriter(run.meta).write(&payload.daten, nullptr, nullptr, {}, &run.logger));
  EXPECT_THAT(again.fehler, IsEmpty());
  // Five values from the three Posten, four from the two Person and one Summe. The count keeps the
  // comparison below from passing on two empty results.
  EXPECT_THAT(again.daten.werte(), testing::SizeIs(10));
  EXPECT_EQ(again.daten.werte(), payload.daten.werte());
}

}  // namespace
}  // namespace sivrelrules_54_0::test
