// What the steps do under options, and in years, that this declaration does not have.

#include <gmock/gmock.h>

#include "comp/norvtav2/declaration/UStK71ProcessingSteps.h"
#include "comp/norvtav2/steps/BlockChecks.h"
#include "comp/norvtav2/steps/Enrichments.h"
#include "comp/norvtav2/steps/EnvelopeChecks.h"
#include "comp/norvtav2/steps/HeaderDataChecks.h"
#include "tests/support/PluginFakes.h"
#include "tests/support/TestRuleSet.h"

namespace norv::tav2 {
namespace {

using namespace test;
using iface::OptionList;
using testing::ElementsAre;
using testing::Pair;

// ElementsAre fixes the order as well: isBetaVersion comes first with "false", although the caller
// passes it last with "true". A caller's own entry for that name thus neither wins nor shows up a
// second time.
TEST(Options, AreReadFromTheTable) {
  EXPECT_THAT(makeOptionTable({{"a", "1"}, {"isBetaVersion", "true"}}),
              ElementsAre(Pair("isBetaVersion", "false"), Pair("a", "1")));

  // Each entry aims at one reading rule: "-1" is no valid count, "n" occurs twice and the first
  // value wins, and an empty validReceiver falls back to 'F'.
  const DataProcessingInfo info({{"allowMultipleData", "-1"}, {"n", "7"}, {"n", "8"}, {"validReceiver", ""}});
  EXPECT_THROW(info.getAllowMultipleData(), std::bad_cast);
  EXPECT_EQ(info.getValidReceiver(), 'F');
  bool found = false;
  EXPECT_EQ(info.getIntOption("n", found), 7);
  EXPECT_TRUE(found);
  // The typed getter throws for "-1", but this general one answers 0. The flag is still true from
  // the call before, so the next line shows that a failed read clears it.
  EXPECT_EQ(info.getIntOption("allowMultipleData", found), 0);
  EXPECT_FALSE(found);
}

// With a limit of 2, one ticket may contain a slash, but two or more must be distinct and free of
// slashes. An empty list is refused too.
TEST(SeveralBlocks, AreLimitedAndNeedTicketsThatCanNameFiles) {
  ProcessingSteps checks;
  checks.add<CheckMaxNumSammeldaten>(DataProcessingInfo(OptionList{{"allowMultipleData", "2"}}));
  checks.add<CheckNutzdatenTickets>();
  const std::pair<std::vector<std::string>, ResultCode> cases[] = {
      {{"a/b"}, 0},
      {{"a", "b"}, 0},
      {{}, 610001032},
      {{"a", "a"}, 610001865},
      {{"a", "b/c"}, 610301107},
      {{"a", "b", "c"}, 610301115},
  };
  // The tickets "a", "b" and "c" break no ticket rule, so the last row can fail only by its number
  // of blocks.
  for (const auto& [tickets, expected] : cases) {
    FakeRequest request(tickets);
    FakeResults results;
    EXPECT_EQ(checks.process(request, kContext, results), expected) << testing::PrintToString(tickets);
  }
}

// "C" wants kind L with CS, "O" kind L with OP, "L" kind L with a known state, and "F" kind F with
// a known office number. A wrong kind gives 610001869 even when the recipient itself is known, as
// for F, L, 9181; an unknown state or office has a code of its own. "X" and "?" let even empty
// values pass.
TEST(CheckEmpfaenger, WantsTheKindOfRecipientThatTheOptionNames) {
  const struct {
    const char *expectedKind, *kind, *recipient;
    ResultCode code;
  } cases[] = {
      {"C", "L", "CS", 0},
      {"C", "L", "OP", 610001869},
      {"C", "F", "CS", 610001869},
      {"O", "L", "OP", 0},
      {"O", "L", "CS", 610001869},
      {"L", "F", "BY", 610001869},
      {"L", "L", "BY", 0},
      {"L", "L", "XX", 610001528},
      {"F", "L", "9181", 610001869},
      {"F", "F", "9181", 0},
      {"F", "F", "9182", 610001038},
      {"F", "F", "9181x", 610001038},
      {"X", "", "", 0},
      {"?", "", "", 0},
  };
  for (const auto& row : cases) {
    const CheckEmpfaenger check(DataProcessingInfo(OptionList{{"validReceiver", row.expectedKind}}));
    EXPECT_EQ(check.check(row.recipient, row.kind, kDefinitions), row.code)
        << row.expectedKind << ' ' << row.kind << ' ' << row.recipient;
  }
}

// The field must be filled when the transmission is authenticated and empty when it is not. A lone
// space counts as not filled, hence 10442 for it.
TEST(CheckAuthentification, WantsTheFieldExactlyInAnAuthenticatedTransmission) {
  const auto errorNumbers = [](bool authenticated, const char* value) {
    FakeResults results;
    const ResultCode code = CheckAuthentification({"/A/X", {1, 1}})
                                .process({.transferData = {.authenticated = authenticated}},
                                         *makeBlock({{"/A/X", value}}), kContext, results);
    // The return code must agree with the result list: 610001002 as soon as an error was reported,
    // otherwise 0. The caller then needs to compare only the error numbers.
    EXPECT_EQ(code, results.hasErrors() ? 610001002 : 0);
    return results.errorNumbers;
  };
  EXPECT_THAT(errorNumbers(true, "X"), ElementsAre());
  EXPECT_THAT(errorNumbers(true, " "), ElementsAre(10442));
  EXPECT_THAT(errorNumbers(false, "X"), ElementsAre(10441));
  EXPECT_THAT(errorNumbers(false, ""), ElementsAre());
}

// The same block passes first, so the refusal can come only from the one value set in between.
TEST(CheckKivoDaten, RefusesAnyReturnData) {
  FakeResults results;
  const auto block = makeBlock();
  EXPECT_EQ(CheckKivoDaten().process({}, *block, kContext, results), 0);
  block->getKivoDaten().setVerifikationsId("v");
  EXPECT_EQ(CheckKivoDaten().process({}, *block, kContext, results), 610301170);
}

// The step reads the recipient of block 0 and writes the result into the request's own transfer
// header, which is why the request is not const here.
TEST(AnreichernEmpfaenger, AddressesTheStateOfTheFirstRecipient) {
  const auto addressed = [](const char* kind, const char* recipient) {
    FakeRequest request({"T1"});
    request.blocks->getNutzdatenblock(0).setEmpfaengerId(kind);
    request.blocks->getNutzdatenblock(0).setEmpfaenger(recipient);
    FakeResults results;
    EXPECT_EQ(AnreichernEmpfaenger().process(request, kContext, results), 0);
    return request.options.transferHeader.empfaengerId + ':' + request.options.transferHeader.empfaenger;
  };
  // Office 9181 belongs to BY, so kind F turns into L. Blanks and line breaks around both values
  // are ignored, while a recipient that already has kind L is taken over as it stands.
  EXPECT_EQ(addressed("F", "9181"), "L:BY");
  EXPECT_EQ(addressed("F ", "\n  9181\n"), "L:BY");
  EXPECT_EQ(addressed("L", "CS"), "L:CS");

  // A request whose list has no block offers no first recipient, and the step ends with a code
  // instead of reading block 0.
  FakeRequest withoutBlocks;
  FakeResults results;
  EXPECT_EQ(AnreichernEmpfaenger().process(withoutBlocks, kContext, results), 610001032);
}

// The text is added to the block's additional infos. It holds the appVersion "3" and ends in
// "_branch"; the value "0.9" of branchUrsprung does not appear in it.
TEST(AnreichernMappingInfos, NamesTheRuleSet) {
  rules::DatenartKopf kopf = rules::test::kTestKopf;
  kopf.vzBasiert = false;
  kopf.appVersion = "3";
  kopf.branchUrsprung = "0.9";
  const auto block = makeBlock();
  FakeResults results;
  AnreichernMappingInfos(rules::test::TestRuleSet({}, {}, kopf)).process({}, *block, kContext, results);
  EXPECT_THAT(block->getZusatzInfos(), ElementsAre("#!T1_3_1.0_branch"));

  kopf.eXMLSchemaSpecificationVersion = "";
  // Only the constructor runs here, so an empty schema version is refused when the step list is
  // built and not at the first block.
  EXPECT_THROW(AnreichernMappingInfos(rules::test::TestRuleSet({}, {}, kopf)), std::runtime_error);
}

// Which steps are added is decided in the constructor of the step list, so counting them is enough
// and no block has to be processed.
TEST(UStK71ProcessingSteps, DependOnTheYear) {
  using rules::test::kJaFormat;
  static constexpr rules::ContainerTabelle kContainer[] = {{.pfad = "/A"}};
  static constexpr rules::FeldTabelle kFelder[] = {
      {"E3000013", "/A/E3000013", &kJaFormat},
      {"Bundesfinanzamtsnummer", "/A/Bundesfinanzamtsnummer", &kJaFormat},
      {"Informationsteil", "/A/Informationsteil", &kJaFormat},
      {"HinweisUStBescheid", "/A/HinweisUStBescheid", &kJaFormat},
  };
  const struct { int year, authentications, fixedContents; } cases[] = {{2020, 0, 0}, {2021, 1, 0}, {2022, 0, 2}};
  for (const auto& row : cases) {
    // Header and tables are the same in each round except for vz, so a different count can come
    // only from the year: 2021 adds the authentication check, 2022 drops it and adds two fixed
    // contents.
    rules::DatenartKopf kopf = rules::test::kTestKopf;
    kopf.vz = row.year;
    const rules::test::TestRuleSet meta(kContainer, kFelder, kopf);
    const FakeValidator validator(meta);
    const ustk71::UStK71ProcessingSteps steps(validator, DataProcessingInfo({}));
    EXPECT_EQ(steps.countSteps(typeid(CheckAuthentification).name()), row.authentications) << row.year;
    EXPECT_EQ(steps.countSteps(typeid(AnreichernFixedContent).name()), row.fixedContents) << row.year;
  }
}

}  // namespace
}  // namespace norv::tav2
