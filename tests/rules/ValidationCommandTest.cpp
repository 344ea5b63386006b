/*
 * Runs whole validations through RuleRun and compares what comes out: the findings, the log lines
 * and the RunState that the rules would read. Input goes through the formal check first, which
 * stores values, marks bad ones invalid and drops occurrences that cannot exist; then, depending
 * on the mode, the callback runs in place of the rules. Most tests look at the state through
 * inspect, which fails if that callback is never reached. Later tests bring their own container
 * and field tables to exercise semantic keys and the renumbering of sub-areas.
 */
#include <gmock/gmock.h>

#include "tests/support/RuleRun.h"

namespace sivrelrules_54_0::test {
namespace {

using testing::Contains;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Id = RtInternalIdentifier;

/// Runs the formal check and shows the test what the rules would see.
void inspect(RuleRun& run, const Werte& werte, const std::function<void(const RunState&)>& test) {
  // Assertions inside the callback would be skipped silently if the mode or a formal error kept
  // the rules from running, so the flag turns that case into a failure.
  bool ran = false;
  run(werte, [&](RuntimeController& controller) {
    ran = true;
    test(*controller.getRunState());
  });
  EXPECT_TRUE(ran);
}

TEST(FormalCheck, RefusesOccurrencesThatCannotExistAndHidesThemFromTheRules) {
  // Where an identifier breaks two bounds, one finding is expected: "/Haupt[2]/Text[0]" has a
  // first index that is too high and a row of 0, and is reported as zuKleineZeile. The position of
  // an index decides its key: 10 on Posten is a zuGrosseKontextnummer when PostenText follows, but
  // a zuGrosseZeile when Posten itself is the field.
  const std::pair<RtExternalIdentifier, std::string> cases[] = {
      {{"/Haupt/Text", {1}}, "falscheAnzahlIndices"},
      {identifierOf("/Haupt[0]/Text"), "zuKleineLfdNummer"},
      {identifierOf("/Haupt[2]/Text"), "zuGrosseLfdNummer"},
      {identifierOf("/Haupt[2]/Text[0]"), "zuKleineZeile"},
      {identifierOf("/Haupt/Zeile[4]"), "zuGrosseZeile"},
      {identifierOf("/Haupt/Posten[0]/PostenText"), "zuKleineKontextnummer"},
      {identifierOf("/Haupt/Posten[10]/PostenText"), "zuGrosseKontextnummer"},
      {identifierOf("/Haupt/Posten[10]"), "zuGrosseZeile"},
      {identifierOf("1:/Haupt/Text"), "usbAngegebenBeiMaxUsbNull"},
      {identifierOf("/Anlage/AnlageBetrag"), "keinUsbAngegeben"},
      {identifierOf("0:/Anlage/AnlageBetrag"), "zuKleinerUsb"},
      {identifierOf("4:/Anlage/AnlageBetrag"), "zuGrosserUsb"},
  };
  for (const auto& [identifier, key] : cases) {
    FakeDaten daten;
    daten.addWert(&identifier, "1,00");
    RuleRun run;
    // A refused occurrence leaves no trace in the state: its container neither exists nor counts
    // as invalid, unlike a bad value at a possible place, which marks its containers.
    run.check(daten, [](RuntimeController& controller) {
      EXPECT_FALSE(controller.getRunState()->hasOccurrences("Haupt"));
      EXPECT_FALSE(controller.getRunState()->isInvalid({"/Haupt", {1}}, true));
    });
    ASSERT_THAT(run.ergebnis.keys(), ElementsAre(key));
    EXPECT_EQ(run.ergebnis.findings[0].origin, "formalePruefung");
    // A leftover such as <fieldName> would mean that a placeholder of the message was not filled
    // in.
    EXPECT_THAT(run.ergebnis.findings[0].message, testing::Not(ContainsRegex("<[a-zA-Z]+>")));
  }
}

TEST(FormalCheck, NamesTheIndexOfAGroupAndLogsOnlyOneThatIsTooHigh) {
  RuleRun run;
  run({{"/Haupt/Posten[0]/PostenText", "a"}, {"/Haupt/Posten/Teil[4]/TeilBetrag", "1,00"}});
  ASSERT_THAT(run.ergebnis.keys(), ElementsAre("zuKleineKontextnummer", "zuGrosseKontextnummer"));
  // The text pairs the index with the path one level above the group it belongs to: the 0 of
  // Posten[0] is told for '/Haupt', the 4 of Teil[4] for '/Haupt/Posten'.
  EXPECT_THAT(run.ergebnis.findings[0].message, HasSubstr("'/Haupt' wurde mit 0 spezifiziert"));
  EXPECT_THAT(run.ergebnis.findings[1].message,
              HasSubstr("'/Haupt/Posten' wurde mit 4 spezifiziert, es sind aber maximal 3 erlaubt."));
  EXPECT_THAT(run.logger.lines, Contains(HasSubstr("zuGrosseKontextnummer")));
  EXPECT_THAT(run.logger.lines, testing::Not(Contains(HasSubstr("zuKleineKontextnummer"))));
}

TEST(FormalCheck, MarksBadValuesAndTheirContainersInvalid) {
  // 99999 two-byte characters stay within the general limit and fail the limit of the field
  // (stringZuLang); one more makes 100000 and gives wertZuLang instead. The general limit
  // therefore counts characters, as 199998 bytes would already exceed it. The value " €" also
  // begins with a blank, which shows that the character set is tested before the blanks.
  std::string umlauts;
  for (int i = 0; i < 99999; ++i) umlauts += "ä";
  const std::pair<std::string, std::string> cases[] = {
      {"", "feldLeer"},
      {" a", "fuehrendesBlank"},
      {"a ", "nachfolgendesBlank"},
      {" €", "ZeichenNichtImZeichensatz"},
      {"\xC3\x28", "ZeichenNichtImZeichensatz"},
      {umlauts, "stringZuLang"},
      {umlauts + "a", "wertZuLang"},
  };
  for (const auto& [wert, key] : cases) {
    RuleRun run;
    inspect(run, {{"/Haupt/Posten[2]/PostenText", wert}}, [](const RunState& state) {
      // The last argument chooses the question: false asks about the occurrence itself, true also
      // about what it contains. A bad PostenText in Posten[2] thus leaves Posten[2] itself valid,
      // makes it invalid with its contents, and does not touch Posten[1].
      EXPECT_TRUE(state.isInvalid({"PostenText", {1, 2, 1}}, false));
      EXPECT_FALSE(state.hasValue({"PostenText", {1, 2, 1}}));
      EXPECT_FALSE(state.isInvalid({"/Haupt/Posten", {1, 2}}, false));
      EXPECT_TRUE(state.isInvalid({"/Haupt/Posten", {1, 2}}, true));
      EXPECT_FALSE(state.isInvalid({"/Haupt/Posten", {1, 1}}, true));
    });
    EXPECT_THAT(run.ergebnis.keys(), ElementsAre(key));
  }
}

TEST(FormalCheck, ReportsEachUnknownNameOnceAndLast) {
  RuleRun run;
  // Both occurrences of the unknown name collapse into one finding, whose indices are written as
  // 0. It comes after feldLeer although the unknown fields were entered first.
  run({{"/A/B[1]", "x"}, {"/A/B[2]", "x"}, {"/Haupt/Text", ""}});
  EXPECT_THAT(run.ergebnis.keys(), ElementsAre("feldLeer", "feldUnbekannt"));
  EXPECT_EQ(run.ergebnis.findings.back().field, "/A[0]/B[0]");
}

TEST(FormalCheck, StoresValuesWithTheirContainersAndHighestIndices) {
  RuleRun run;
  run.parameter.darstellungsInformation.setWert("DezimalTrenner", ".");
  const Werte werte = {{"/Haupt/Zeile[3]", "1.50"},
                       {"/Haupt/Ungeprueft", ""},
                       {"/Haupt/Posten[2]", "own"},
                       {"/Haupt/Posten[2]/Teil/TeilBetrag", "1.00"}};
  inspect(run, werte, [](const RunState& state) {
    // With "." as the presented separator, getText gives back the text as entered, while getValue
    // gives the internal form with a comma.
    EXPECT_EQ(state.getText({"Zeile", {1, 3}}), "1.50");
    EXPECT_EQ(state.getValue({"Zeile", {1, 3}}), "1,50");
    // "X" stands in for a value where there is none to store: in a field that is not checked and
    // was left empty, and in containers that exist through their contents. Posten[2] was given a
    // text of its own and keeps it.
    EXPECT_EQ(state.getValue({"Ungeprueft", {1, 1}}), "X");
    EXPECT_EQ(state.getValue({"/Haupt", {1}}), "X");
    EXPECT_EQ(state.getValue({"/Haupt/Posten", {1, 2}}), "own");
    EXPECT_EQ(state.getValue({"/Haupt/Posten/Teil", {1, 2, 1}}), "X");
    // The 3 of Zeile[3] is a row, so it shows up in getMaxRow and does not raise getMaxIndex(2),
    // which stays at the 2 of Posten[2].
    EXPECT_THAT((std::vector{state.getMaxIndex(0), state.getMaxIndex(1), state.getMaxIndex(2), state.getMaxIndex(9)}),
                ElementsAre(0, 1, 2, 1));
    EXPECT_EQ(state.getMaxRow(), 3);
  });
  EXPECT_THAT(run.ergebnis.findings, IsEmpty());
}

TEST(Validation, ModeAndRuleKindDecideWhatRunsAndWhatIsReported) {
  struct Case {
    PruefModus modus;
    Regelart regelart;
    std::string text;
    bool rulesRun;
    std::size_t findings;
  };
  // The empty text causes one formal error. pruefModus decides whether the rules run: after that
  // error regelnWennFormalKorrekt stops them and regelnImmer does not. regelart does not stop
  // them; it filters the report, so with hinweise or keine the error is missing from the result
  // although it occurred.
  for (const Case& c : std::vector<Case>{
           {PruefModus::nurFormal, Regelart::alle, "a", false, 0},
           {PruefModus::regelnWennFormalKorrekt, Regelart::alle, "a", true, 0},
           {PruefModus::regelnWennFormalKorrekt, Regelart::fehler, "", false, 1},
           {PruefModus::regelnImmer, Regelart::alle, "", true, 1},
           {PruefModus::regelnImmer, Regelart::hinweise, "", true, 0},
           {PruefModus::regelnImmer, Regelart::keine, "", true, 0},
       }) {
    RuleRun run;
    run.parameter.pruefModus = c.modus;
    run.parameter.regelart = c.regelart;
    bool ran = false;
    run({{"/Haupt/Text", c.text}}, [&](RuntimeController&) { ran = true; });
    EXPECT_EQ(ran, c.rulesRun);
    EXPECT_EQ(run.ergebnis.findings.size(), c.findings);
  }
}

TEST(Validation, ATestIdNumberIsReportedButKeptAndDoesNotStopTheRules) {
  // Static storage is needed because the constexpr field table holds the address of the format.
  static constexpr FormatBeschreibung format = VordefiniertBeschreibung{11, 11, "IDNr"};
  static constexpr FeldTabelle felder[] = {{.uniqueName = "IdNr", .pfad = "/Haupt/IdNr", .format = &format}};
  const TestRuleSet ruleSet(kTestContainer, felder);
  RuleRun run{.meta = &ruleSet, .parameter = {.pruefModus = PruefModus::regelnWennFormalKorrekt}};
  // The mode runs rules only after a clean formal check, so inspect reaching its callback proves
  // that the finding for a test number does not count as a formal error.
  inspect(run, {{"/Haupt/IdNr", "02476291358"}}, [](const RunState& state) {
    EXPECT_EQ(state.getValue({"IdNr", {1, 1}}), "02476291358");
  });
  EXPECT_THAT(run.ergebnis.keys(), ElementsAre("testIDNummer"));
}

TEST(FormalCheck, CountsALineBreakAsOneCharacter) {
  static constexpr FormatBeschreibung format = TextBeschreibung{.maxLaenge = 3, .zeilenumbruchErlaubt = true};
  static constexpr FeldTabelle felder[] = {{.uniqueName = "Brief", .pfad = "/Haupt/Brief", .format = &format}};
  const TestRuleSet ruleSet(kTestContainer, felder);
  RuleRun run{.meta = &ruleSet};
  // The value has four bytes, but CR LF counts as one character and fits maxLaenge 3. It is stored
  // as a single LF, so rules see one form of line break.
  inspect(run, {{"/Haupt/Brief", "a\r\nb"}}, [](const RunState& state) {
    EXPECT_EQ(state.getText({"Brief", {1, 1}}), "a\nb");
  });
}

TEST(Validation, LogsOnlyWhatIsWanted) {
  RuleRun run;
  run({{"/Haupt/Text", ""}});
  EXPECT_THAT(run.logger.lines, Contains(HasSubstr("info: Feld </Haupt/Text> hat formalen Fehler feldLeer: ")));
  // The measured time differs from run to run, hence a pattern for the number.
  EXPECT_THAT(run.logger.lines, Contains(ContainsRegex("^trace: Die formale Pruefung benoetigt : [0-9]+ microsec$")));

  RuleRun quiet;
  quiet.logger.enabled = false;
  quiet({{"/Haupt/Text", ""}});
  // Turning the logger off removes the lines about the finding and the timing, but the start line
  // is still written.
  EXPECT_THAT(quiet.logger.lines, ElementsAre("info: Starte alleRegeln"));
}

// Builds the identifier of a Lohn whose Person is not given by number: kSemanticIndex holds the
// place of the middle index, and the key says which Person is meant.
Id lohnOf(std::string key) {
  return {"Lohn", {1, kSemanticIndex, 1}, kNoRootIndex, {}, SemanticIndexSpec(std::move(key))};
}

TEST(SemanticIndex, SelectsARepetitionByItsKey) {
  RuleRun run;
  const Werte werte = {{"/Haupt/Auswahl", "A"},
                       {"/Haupt/Person[1]/Rolle", "B"},
                       {"/Haupt/Person[1]/Lohn", "bad"},
                       {"/Haupt/Person[2]/Rolle", "A"},
                       {"/Haupt/Person[2]/Lohn", "2,00"}};
  inspect(run, werte, [](const RunState& state) {
    // Rolle is "A" in Person[2], so the key resolves to index 2 and yields "2,00". The next check
    // takes the same key from the value of the field Auswahl instead of a literal.
    EXPECT_EQ(state.getValue(lohnOf("A")), "2,00");
    EXPECT_EQ(
        state.getValue({"Lohn", {1, kSemanticIndex, 1}, kNoRootIndex, {}, SemanticIndexSpec(Id("Auswahl", {1, 1}))}),
        "2,00");
    // No Person has the key CC, so the placeholder becomes kUnknownIndex. Such an occurrence still
    // counts as valid below, because the two roles were entered correctly and CC is simply absent;
    // key B is invalid because it leads to Person[1], whose Lohn "bad" was refused.
    EXPECT_EQ(state.resolveIdentifier(lohnOf("CC")), Id("Lohn", {1, kUnknownIndex, 1}));
    EXPECT_TRUE(isValidOccurrence(lohnOf("A"), state, false));
    EXPECT_FALSE(isValidOccurrence(lohnOf("B"), state, false));
    EXPECT_TRUE(isValidOccurrence(lohnOf("CC"), state, false));
  });

  // The key that is not found may be the one that is misspelt.
  inspect(run, {{"/Haupt/Person/Rolle", "C"}},
          [](const RunState& state) { EXPECT_FALSE(isValidOccurrence(lohnOf("CC"), state, false)); });
}

constexpr FormatBeschreibung kNummerFormat = ZahlBeschreibung{
    .mitVorzeichen = true, .nullErlaubt = true, .vorkommastellen = 5, .nachkommastellen = 2, .nachkommastellenBis = 2};
// sValue is the default that the key takes when Rolle is not entered.
constexpr FormatBeschreibung kVorgabeFormat = EnumerationBeschreibung{.werte = kAuswahlWerte, .sValue = "B"};
constexpr ContainerTabelle kContainer[] = {
    {.pfad = "/Konto", .maxOccurs = 3, .indexFelder = "Nummer"},
    {.pfad = "/Partner", .maxOccurs = 2, .indexFelder = "Rolle"},
    {.pfad = "/Frei", .maxUSB = 9},
};
constexpr FeldTabelle kFelder[] = {
    {.uniqueName = "Nummer", .pfad = "/Konto/Nummer", .format = &kNummerFormat, .indexField = true},
    {.uniqueName = "Rolle", .pfad = "/Partner/Rolle", .format = &kVorgabeFormat, .indexField = true},
    {.uniqueName = "Name", .pfad = "/Partner/Name", .format = &kTextFormat},
    {.uniqueName = "Text", .pfad = "/Frei/Text", .format = &kTextFormat},
};

TEST(SemanticIndex, IgnoresZerosInNumbersAndGivesASingleRepetitionTheDefaultKey) {
  const TestRuleSet ruleSet(kContainer, kFelder);
  RuleRun run{.meta = &ruleSet};
  // Keys that are numbers match by value: "0012,5" finds "12,50" and "-070" finds "-70,00", but
  // "-7" finds nothing, since the zero before the comma counts. Partner[2] has no Rolle, and as
  // the single repetition it answers to the default "B".
  inspect(run, {{"/Konto[2]/Nummer", "12,50"}, {"/Konto[3]/Nummer", "-70,00"}, {"/Partner[2]/Name", "a"}},
          [](const RunState& state) {
            EXPECT_EQ(state.semanticKeyIndex("Konto", "0012,5"), 2);
            EXPECT_EQ(state.semanticKeyIndex("Konto", "-070"), 3);
            EXPECT_EQ(state.semanticKeyIndex("Konto", "-7"), kUnknownIndex);
            EXPECT_EQ(state.semanticKeyIndex("Partner", "B"), 2);
          });
  // With two repetitions lacking a Rolle, the default would fit both, so neither is chosen.
  inspect(run, {{"/Partner[1]/Name", "a"}, {"/Partner[2]/Name", "b"}},
          [](const RunState& state) { EXPECT_EQ(state.semanticKeyIndex("Partner", "B"), kUnknownIndex); });
}

TEST(SubAreas, AreNumberedWithoutGapsAndBack) {
  const TestRuleSet ruleSet(kContainer, kFelder);
  RuleRun run{.meta = &ruleSet};
  // The entered numbers 3, 7 and 8 become 1, 2 and 3 inside. 8 gets its number although its value
  // is refused, yet getTopLevelCount gives 2. An internal number that nothing was assigned to,
  // such as 5, has the external text "0".
  inspect(run, {{"3:/Frei/Text", "a"}, {"7:/Frei/Text", "b"}, {"8:/Frei/Text", ""}}, [](const RunState& state) {
    EXPECT_EQ(state.getValue({"Text", {1, 1}, 2}), "b");
    EXPECT_TRUE(state.isInvalid({"Text", {1, 1}, 3}, false));
    EXPECT_EQ(state.toExternalIdentifier({"Text", {1, 1}, 2}), identifierOf("7:/Frei/Text"));
    EXPECT_EQ(state.getUsbRegistry().externalText(5), "0");
    EXPECT_EQ(state.getTopLevelCount(), 2);
  });
}

TEST(SubAreas, FollowTheirIndexFieldAcrossRepetitions) {
  static constexpr ContainerTabelle container[] = {
      {.pfad = "/A", .maxOccurs = 2, .maxUSB = 9, .usbIndexFeld = "/A/Nr"}};
  static constexpr FeldTabelle felder[] = {{.uniqueName = "Nr", .pfad = "/A/Nr", .format = &kAnzahlFormat},
                                           {.uniqueName = "T", .pfad = "/A/T", .format = &kTextFormat}};
  const TestRuleSet ruleSet(container, felder);
  RuleRun run{.meta = &ruleSet};
  // The value of Nr, not the entered number, ties sub-areas together across repetitions. Nr "40"
  // is sub-area 1 in the first A, so entry 5 of A[2], also "40", becomes sub-area 1 there. Going
  // back, the repetition matters: for A[2] it gives 5 again. externalText returns the value of the
  // index field, here "50".
  inspect(run, {{"1:/A/Nr", "40"}, {"2:/A/Nr", "50"}, {"5:/A[2]/Nr", "40"}, {"5:/A[2]/T", "a"}},
          [](const RunState& state) {
            EXPECT_FALSE(state.getUsbRegistry().hasConflict());
            EXPECT_EQ(state.getValue({"T", {2, 1}, 1}), "a");
            EXPECT_EQ(state.toExternalIdentifier({"T", {2, 1}, 1}).getRootIndex(), 5);
            EXPECT_EQ(state.getUsbRegistry().externalText(2), "50");
          });
  // The mapping needs exactly one distinct key per sub-area: two sub-areas sharing "4" conflict,
  // and so does one that has data but no Nr.
  for (const Werte& werte : {Werte{{"1:/A/Nr", "4"}, {"2:/A/Nr", "4"}}, Werte{{"1:/A/T", "a"}}}) {
    inspect(run, werte, [](const RunState& state) { EXPECT_TRUE(state.getUsbRegistry().hasConflict()); });
  }
}

}  // namespace
}  // namespace sivrelrules_54_0::test
