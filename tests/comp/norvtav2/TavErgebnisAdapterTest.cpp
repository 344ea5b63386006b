/*
 * Checks how a finding of the rule set becomes a result entry. The adapter gets the identifier of
 * a field and gathers what helps a user find it: form line, private number, and the index fields
 * of the containers around it with their values in the block. It also counts the findings and
 * drops some of them for test cases.
 */
#include <gmock/gmock.h>

#include "comp/norvtav2/steps/TavErgebnisAdapter.h"
#include "tests/support/PluginFakes.h"
#include "tests/support/TestRuleSet.h"

namespace norv::tav2 {
namespace {

using namespace test;
using rules::test::kTextFormat;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pair;

constexpr std::string_view kRollen[] = {"A", "B"};
// The default "A" stands in when a person's Rolle is not filled; Bank below has no such default.
constexpr rules::FormatBeschreibung kRolle =
    rules::EnumerationBeschreibung{.werte = kRollen, .oberflaechenwerte = kRollen, .sValue = "A"};

constexpr rules::ContainerTabelle kContainer[] = {
    {.pfad = "/Person", .maxOccurs = 3, .indexFelder = "Rolle"},
    {.pfad = "/Person/Konto", .maxOccurs = 3, .indexFelder = "Bank"},
};
constexpr rules::FeldTabelle kFelder[] = {
    {.uniqueName = "Rolle", .pfad = "/Person/Rolle", .format = &kRolle, .vordruckZeilennummer = "0"},
    {.uniqueName = "Bank", .pfad = "/Person/Konto/Bank", .format = &kTextFormat},
    {.uniqueName = "Zins", .pfad = "/Person/Konto/Zins", .format = &kTextFormat, .vordruckZeilennummer = "17"},
};

class Findings : public testing::Test {
 protected:
  Findings() { block->addPrivateKennnummer(identifierOf("/Person[2]/Konto[3]/Zins[4]"), "mine"); }

  // Each call adds an error to the shared results, so the entry just made is the last one.
  iface::ResultEntry entryFor(std::string_view field, const rules::DatenartKopf& kopf = rules::test::kTestKopf) {
    const rules::test::TestRuleSet meta(kContainer, kFelder, kopf);
    const auto identifier = identifierOf(field);
    TavErgebnisAdapter({}, *block, meta, results).addFehler("/Person/R_1", "30001", &identifier, "Falsch");
    return results.errors.back();
  }

  std::unique_ptr<TAVEErklDaten> block = makeBlock({{"/Person[2]/Rolle", "B"}, {"/Person[2]/Konto[3]/Bank", "Post"}});
  FakeResults results;
};

// The outer numbers are the last and first index, 4 and 2. Context runs from the outer container
// to the inner one, with the values of Person[2] and its Konto[3].
TEST_F(Findings, CarryAllThatIsKnownOfTheField) {
  EXPECT_THAT(entryFor("/Person[2]/Konto[3]/Zins[4]"), FieldsAre("T1", "/Person[2]/Konto[3]/Zins[4]", "4", "2", "17",
                                                                 ElementsAre(Pair("Rolle", "B"), Pair("Bank", "Post")),
                                                                 "", "mine", "/Person/R_1", "30001", "Falsch"));
}

TEST_F(Findings, LeaveOutWhatIsNotKnown) {
  // Person[1] has no Rolle, so the default "A" is shown. Bank has neither value nor default and is
  // left out.
  EXPECT_THAT(entryFor("/Person/Konto/Zins").context, ElementsAre(Pair("Rolle", "A")));
  // The unknown container does not end the search: Person[2] above it still gives "B", while
  // /Person/Fremd/Konto is in no table and adds nothing.
  EXPECT_THAT(entryFor("/Person[2]/Fremd/Konto/Zins").context, ElementsAre(Pair("Rolle", "B")));
  // The finding is about the container itself, and its own index field is not part of its context.
  EXPECT_THAT(entryFor("/Person[2]").context, ElementsAre());
  // A line number of "0" in the table counts as none.
  EXPECT_EQ(entryFor("/Person/Rolle").formLine, "");
  EXPECT_EQ(entryFor("/Fremd/X").formLine, "");
  // Negative indices are reported as 0.
  EXPECT_EQ(entryFor("/Person[-5]/Rolle").firstIndex, "0");
  EXPECT_EQ(entryFor("7:/Person/Rolle").rootIndex, "7");

  // Without vetrixDV an entry names the field by its unique name and not by its indexed path.
  rules::DatenartKopf withPlainNames = rules::test::kTestKopf;
  withPlainNames.vetrixDV = false;
  EXPECT_EQ(entryFor("/Person[2]/Rolle", withPlainNames).field, "Rolle");
}

// A finding is dropped only if it is an error, carries the code testIDNummer and belongs to a test
// case. The hint with the same code stays in both rounds, and an info counts as neither error nor
// hint.
TEST_F(Findings, AboutTestNumbersAreDroppedOnlyAsErrorsOfATestCase) {
  const auto field = identifierOf("/Haupt/Text");
  for (const bool testCase : {false, true}) {
    // Both rounds use the fixture's results, so they are emptied before the sizes are compared.
    results = {};
    TavErgebnisAdapter adapter({.testCase = testCase}, *block, rules::test::testRuleSet(), results);
    adapter.addFehler("formalePruefung", "testIDNummer", &field, "");
    adapter.addFehler("formalePruefung", "other", nullptr, "");
    adapter.addHinweis("formalePruefung", "testIDNummer", &field, "");
    adapter.addInfo("formalePruefung", "other", &field, "");

    EXPECT_EQ(adapter.getFehlerAnzahl(), testCase ? 1 : 2);
    EXPECT_EQ(results.errors.size(), testCase ? 1 : 2);
    EXPECT_EQ(adapter.getHinweisAnzahl(), 1);
    EXPECT_EQ(results.hints.size(), 1);
  }
}

}  // namespace
}  // namespace norv::tav2
