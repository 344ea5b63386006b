/*
 * Reads single fields as state, text, number, length, substring or index, and checks that the
 * reason for a missing value survives the conversion. Empty and faulty fields differ both in state
 * and in flags, and a fault hides the stored text unless the method skips that check. A whole text
 * that is no number throws when read as one, whereas a substring gives 0.
 */
#include <gmock/gmock.h>

#include "tests/rules/ControllerRun.h"

namespace sivrelrules_54_0::test {
namespace {

TEST(FieldValues, KeepTheReasonWhyTheyAreMissing) {
  const ControllerRun run({{"Betrag", "-12,50"}, {"Zeile[2]", kFaulty}});
  const struct {
    const char* field;
    FieldState state;
    const char *text, *number, *length;
  } cases[] = {
      {"Betrag", FieldState::FILLED, "'-12,50'", "-12.5", "6"},
      {"Summe", FieldState::EMPTY, "'' empty", "0 GSN", "0 G"},
      {"Anzahl", FieldState::EMPTY, "'' empty", "0 GN", "0 G"},
      {"Text", FieldState::EMPTY, "'' empty", "0 GSN", "0 G"},
      {"Zeile[2]", FieldState::INVALID, "'' invalid", "0 IN", "0 I"},
      {"Zeile[e]", FieldState::INVALID, "'' invalid", "0 IN", "0 I"},
  };
  // The third entry lets Zeile[e] stand for row 2, so it has to give the same as Zeile[2].
  const IterationState state({kNoRootIndex, 1, 2});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_EQ(run.getFieldState(run.resolveFieldReference(state, reference(c.field))), c.state);
    EXPECT_EQ(show(run.getWertAsString(state, reference(c.field))), c.text);
    EXPECT_EQ(show(run.getWertAsNumber(state, reference(c.field))), c.number);
    EXPECT_EQ(show(run.getLength(state, reference(c.field))), c.length);
  }
  // Ceiling takes -12.5 up to -12, but half-up rounds the tie away from zero to -13.
  EXPECT_EQ(show(run.roundCeiling(id("Betrag"), 0)), "-12");
  EXPECT_EQ(show(run.roundHalfUp(id("Betrag"), 0)), "-13");
  EXPECT_THROW(run.getWertAsNumber(state, reference("Zeile[1-3]")), std::invalid_argument);
}

TEST(FieldValues, AFaultFoundLaterHidesTheStoredValue) {
  const ControllerRun run({{"Betrag", "7"}, {"Betrag", kFaulty}});
  EXPECT_EQ(run.getValueText(id("Betrag")), "");
  EXPECT_EQ(show(run.getWertAsNumberWithoutCheck(id("Betrag"))), "7");
  EXPECT_EQ(show(run.getWertAsNumber(id("Betrag"))), "0 IN");
}

TEST(FieldValues, ATextThatIsNoNumberThrowsEveryTime) {
  const ControllerRun run({{"Text", "zwei"}, {"Auswahl", "A"}});
  EXPECT_THROW(run.getWertAsNumber(id("Text")), std::runtime_error);
  // The second read shows that a failed conversion leaves no number behind for later reads.
  EXPECT_THROW(run.getWertAsNumber(id("Text")), std::runtime_error);
  EXPECT_THAT([&] { run.getWertAsNumber(id("Auswahl@-2@1@1->Gruppe")); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("\"vorn\"")));
}

TEST(FieldValues, AContainerAroundAFaultIsInvalidOnlyIfStrictAndNotInTheHModel) {
  const ControllerRun::Values values = {{"PostenText[2]", kFaulty}};
  const RtInternalIdentifier posten = id("/Haupt/Posten[2]");
  EXPECT_TRUE(ControllerRun(values).isValid(posten, false));
  // Only the strict check lets the faulty field inside count against its container; with vetrixDV
  // off, as below, even that check passes.
  EXPECT_FALSE(ControllerRun(values).isValid(posten, true));

  DatenartKopf kopf = kTestKopf;
  kopf.vetrixDV = false;
  const TestRuleSet hModel(kTestContainer, kTestFelder, kopf);
  EXPECT_TRUE(ControllerRun(values, *hModel.getMetaDataValidierung()).isValid(posten, true));
}

TEST(FieldValues, SubstringsCountCharacters) {
  const ControllerRun run({{"Text", "ä0042ö"}, {"Iban", kFaulty}});
  // Positions count from 0 and the end is exclusive: in the six characters of ä0042ö, 1 to 5 gives
  // 0042. In UTF-8 bytes, position 1 would fall inside the ä. An end past the text, or before the
  // start, gives an empty text without a flag.
  const struct {
    const char* field;
    std::int32_t from, to;
    const char *text, *number;
  } cases[] = {
      {"Text", 1, 5, "'0042'", "42"}, {"Text", 3, 6, "'42ö'", "0"},       {"Text", 1, 7, "''", "0"},
      {"Text", 3, 1, "''", "0"},      {"Datum", 0, 2, "'' empty", "0 G"}, {"Iban", 0, 2, "'' invalid", "0 I"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(show(run.getSubstring(id(c.field), c.from, c.to)), c.text);
    EXPECT_EQ(show(run.getSubstringAsNumber(id(c.field), c.from, c.to)), c.number);
  }
  EXPECT_EQ(show(run.getLength(id("Text"))), "6");
}

TEST(FieldValues, IndicesAsNumbers) {
  const ControllerRun run({{"AnlageBetrag[2]", "1"}, {"Rolle[3]", "B"}});
  EXPECT_EQ(show(run.getIndexAsNumber({}, reference("AnlageBetrag[2]"))), "2");
  // An index counts only where a value stands; otherwise the result is invalid, not empty.
  EXPECT_EQ(show(run.getIndexAsNumber({}, reference("AnlageBetrag[1]"))), "0 I");
  EXPECT_EQ(show(run.getLastIndexAsNumber({}, reference("/Haupt/Person@-2@1@-4#\"B\""))), "3");
  EXPECT_EQ(show(run.getLastIndexAsNumber({}, reference("/Haupt/Person@-2@1@-4#\"A\""))), "0 I");
}

}  // namespace
}  // namespace sivrelrules_54_0::test
