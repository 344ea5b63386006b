// Realistic declarations with a few changes, and everything that is then found, in its order.

#include <gmock/gmock.h>

#include "tests/generated/Findings.h"

namespace norv_k71_2024::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

// One row of a test table. In changes, a leading minus takes a field out, Name=value sets it, and
// [n] picks a repetition. In findings, "hint" marks the milder severity, "formal" marks a value
// that breaks its field's format, and a bare number is an error of a rule.
struct Case {
  std::string_view changes;
  Texts findings;
};

// Takes each case from the unchanged declaration, so the changes of one row do not reach the next.
// The Validation is shared by all rows, so a row also fails if findings of an earlier one are left
// in it. The comparison covers the whole list: a finding too many, one missing or a different
// order fails the row.
void expectFindings(const Declaration& declaration, std::initializer_list<Case> cases) {
  Validation validation;
  for (const Case& c : cases) {
    // The change comes after enriched(), so it can contradict amounts that are already there.
    // Enriching afterwards would work on the changed declaration and could hide the contradiction
    // the row is about.
    EXPECT_EQ(validation.summary(changed(enriched(declaration), c.changes)), c.findings) << c.changes;
  }
}

// The other tests start from these three declarations, so this one has to hold first: a finding in
// an unchanged declaration would turn up in the rows built on it as well.
TEST(Rules, FindNothingInConsistentDeclarations) {
  for (const Declaration& declaration : {nilReturn(), smallFirm(), fullDeclaration()}) {
    EXPECT_EQ(Validation().findings(enriched(declaration)), std::vector<Finding>());
  }
}

// Some rules depend on a second field. Without StNr the nil return gets 10433, but with OrdNrArt=O
// the number has to be absent, and leaving it in gives 10434. A missing Zeitraum (109000004) is
// told apart from one that is not 2024 (109000005), tried with the year before and the year after.
// AbsPlz is the one header field here that may be taken out without a finding.
TEST(Rules, CheckTheHeader) {
  expectFindings(nilReturn(), {
                                  {"-Bundesfinanzamtsnummer", {"10436 Bundesfinanzamtsnummer"}},
                                  {"-AbsName", {"10100 AbsName"}},
                                  {"-AbsStr", {"10110 AbsStr"}},
                                  {"-AbsOrt", {"10130 AbsOrt"}},
                                  {"-AbsPlz", {}},
                                  {"-Unterfallart", {"10425 Unterfallart"}},
                                  {"-Vorgang", {"10427 Vorgang"}},
                                  {"-Copyright", {"10435 Copyright"}},
                                  {"-Zeitraum", {"109000004 Zeitraum"}},
                                  {"Zeitraum=2023", {"109000005 Zeitraum"}},
                                  {"Zeitraum=2025", {"109000005 Zeitraum"}},
                                  {"ID", {"10079 ID"}},
                                  {"IDEhefrau", {"10080 IDEhefrau"}},
                                  {"-OrdNrArt", {"10423 OrdNrArt"}},
                                  {"OrdNrArt=O", {"10434 OrdNrArt"}},
                                  {"OrdNrArt=O -StNr", {}},
                                  {"-StNr", {"10433 StNr"}},
                                  {"-Bescheid AdresseRueckuebermittlung", {"10438 Bescheid"}},
                                  {"AdresseRueckuebermittlung", {"10437 Bescheid"}},
                                  {"SchluesselRueckuebermittlung", {"10437 Bescheid"}},
                                  {"Bescheid=1 AdresseRueckuebermittlung SchluesselRueckuebermittlung", {}},
                              });
}

// A rule over several fields reports one fixed field, whichever of them is missing: taking out
// E3001101, E3001206 or E3001207 gives 30675 at E3001101 each time. With all three gone it is
// 30094 instead, unless E3001403 and E3001404 stand in for them, and one of that pair alone gives
// 30095. Likewise E3002506 needs E3002501, E3002503 and E3002504, and the last rows leave out one
// at a time. E3001801 and the annex with E3300201 require each other, hence 30938 and 30939.
TEST(Rules, CheckTheGeneralData) {
  expectFindings(smallFirm(), {
                                  {"E3000601", {"hint 30002 E3000601"}},
                                  {"-E3000901", {"30096 E3000901"}},
                                  {"-E3001203", {"hint 30097 E3001203"}},
                                  {"-E3001203 E3001204", {"30092 E3001203", "hint 30097 E3001203"}},
                                  {"-E3001101", {"30675 E3001101"}},
                                  {"-E3001206", {"30675 E3001101"}},
                                  {"-E3001207", {"30675 E3001101"}},
                                  {"-E3001101 -E3001206 -E3001207", {"30094 E3001101"}},
                                  {"-E3001101 -E3001206 -E3001207 E3001403 E3001404", {}},
                                  {"E3001403", {"30095 E3001403"}},
                                  {"E3001404", {"30095 E3001403"}},
                                  {"E3001402", {"30087 E3001402"}},
                                  {"E3201101", {"30088 E3001402"}},
                                  {"E3001801", {"30938 E3001801"}},
                                  {"E3300201 E3300202 E3300204=5 E3300301=5", {"30939 E3001801"}},
                                  {"-E3002203", {"30093 E3002203"}},
                                  {"E3002201", {"30917 E3002201"}},
                                  {"E3002202", {"30917 E3002201"}},
                                  {"E3002201 E3002202", {"hint 30937 E3002201"}},
                                  {"E3002506", {"30944 E3002501", "hint 30945 E3002602"}},
                                  {"E3002506 E3002602 E3002503 E3002504", {"30944 E3002501"}},
                                  {"E3002506 E3002602 E3002501 E3002504", {"30944 E3002501"}},
                                  {"E3002506 E3002602 E3002501 E3002503", {"30944 E3002501"}},
                                  {"E3002506 E3002602 E3002501 E3002503 E3002504", {}},
                              });
}

// The second period may start on the last day of the first but not before it: after 01.02-30.06, a
// start on 30.06 passes and one on 29.06 gives 30081. A second period without a first gives 30086.
// A first period that covers the whole year only draws a hint, which disappears once either end is
// a single day short.
TEST(Rules, CheckTheDurationOfTheBusiness) {
  expectFindings(nilReturn(), {
                                  {"E3001501=01.08-31.12", {"30086 E3001501"}},
                                  {"E3001401=01.02-30.06 E3001501=29.06-31.12", {"30081 E3001501"}},
                                  {"E3001401=01.02-30.06 E3001501=30.06-31.12", {}},
                                  {"E3001401=01.01-31.12", {"hint 30676 E3001401"}},
                                  {"E3001401=02.01-31.12", {}},
                                  {"E3001401=01.01-30.12", {}},
                              });
}

// The hint 30089 depends on the day of the check, so each call makes its own Validation and sets
// the date. It is given up to 31.12.2024 and no longer from 01.01.2025. Filling E3001401 answers
// it early, whereas E3001501 alone replaces it with the error 30086.
TEST(Rules, AskForTheDurationUntilTheYearIsOver) {
  const auto findingsOn = [](Date day, std::string_view changes) {
    Validation validation;
    // A late hour on the day makes sure that the time of day does not count: 31.12.2024 at 23:00
    // still belongs to the running year.
    validation.parameter.pruefDatum = DateTime(day, boost::posix_time::hours(23));
    return validation.summary(changed(enriched(nilReturn()), changes));
  };
  EXPECT_THAT(findingsOn({2023, 12, 31}, ""), ElementsAre("hint 30089 E3001401"));
  EXPECT_THAT(findingsOn({2024, 12, 31}, ""), ElementsAre("hint 30089 E3001401"));
  EXPECT_THAT(findingsOn({2025, 1, 1}, ""), ElementsAre());
  EXPECT_THAT(findingsOn({2024, 12, 31}, "E3001401"), ElementsAre());
  EXPECT_THAT(findingsOn({2024, 12, 31}, "E3001501"), ElementsAre("30086 E3001501"));
}

// The rows rest on E3011101 = 18333,73 less E3011301 = 17500,00, which gives E3011401 = 833,73.
// That difference must be right to the cent, so 833,72 and 833,74 both give 30638. Rows that move
// E3011101 therefore move E3011401 by the same amount, which leaves the ten euro tolerance as the
// only thing tested: 18343,73 and 18323,73 pass, one cent further gives 30636. With both E3011101
// and E3011301 gone, 30911 takes the place of 30638. For E3001701, a result of 0,00 is not yet a
// refund, but -0,01 is.
TEST(Rules, FollowAChangedAmountThroughTheComputation) {
  expectFindings(smallFirm(), {
                                  {"E3003304=28167,51", {"30314 E3006001"}},
                                  {"E3006001=29377,49", {"30232 E3009201", "30314 E3006001"}},
                                  {"E3009901=11043,78", {"30240 E3009901", "30632 E3010201"}},
                                  {"-E3006901", {"30367 E3006901", "30460 E3009901"}},
                                  {"-E3011101", {"30070 E3011101", "30638 E3011401"}},
                                  {"-E3011301", {"30915 E3011301", "30638 E3011401"}},
                                  {"-E3011401", {"30620 E3011401"}},
                                  {"-E3011101 -E3011301", {"30070 E3011101", "30915 E3011301", "30911 E3011401"}},
                                  {"E3011401=833,72", {"30638 E3011401"}},
                                  {"E3011401=833,74", {"30638 E3011401"}},
                                  // Line 117 may be ten euros off.
                                  {"E3011101=18343,73 E3011401=843,73", {}},
                                  {"E3011101=18343,74 E3011401=843,74", {"30636 E3011101"}},
                                  {"E3011101=18323,73 E3011401=823,73", {}},
                                  {"E3011101=18323,72 E3011401=823,72", {"30636 E3011101"}},
                                  // Offsetting needs a refund, or a corrected declaration.
                                  {"E3001701", {"30011 E3001701"}},
                                  {"E3001701 E3011301=18333,73 E3011401=0,00", {"30011 E3001701"}},
                                  {"E3001701 E3011301=18333,74 E3011401=-0,01", {}},
                                  {"E3001701 E3000601", {"hint 30002 E3000601"}},
                              });
}

// One cent of either sign is enough to end the nil return. The first four rows change two amounts
// together so that the difference still holds, for example 0,00 - 0,01 = -0,01; otherwise 30638
// would be found too. A missing E3011101 or E3011401 does not count as zero either: 30449 appears
// beside the finding for the missing field.
TEST(Rules, AllowOnlyANilReturnWithoutBasesOfTaxation) {
  expectFindings(nilReturn(), {
                                  {"E3011101=0,01 E3011301=0,01", {"30449 E3002301", "30910 E3011101"}},
                                  {"E3011101=-0,01 E3011301=-0,01", {"30449 E3002301", "30910 E3011101"}},
                                  {"E3011301=0,01 E3011401=-0,01", {"30449 E3002301"}},
                                  {"E3011301=-0,01 E3011401=0,01", {"30449 E3002301"}},
                                  {"-E3011101", {"30449 E3002301", "30070 E3011101"}},
                                  {"-E3011401", {"30449 E3002301", "30620 E3011401"}},
                              });
}

// E3105101 is measured against E3002401 = 9000 as well as the fixed limit: up to 9000 nothing is
// found, from 9001 to 10000 the hint 30811, and from 10001 the error 30809 alone. Without
// E3002401, an amount of 1 already draws the hint. In the last two rows 0 is above -1 and yet
// passes, while -1 above -2 is reported, so zero is left out of the comparison.
TEST(Rules, CheckASmallBusiness) {
  // This change is made before expectFindings() enriches the declaration, so the small business is
  // the consistent starting point and the empty first row expects no findings.
  expectFindings(changed(nilReturn(), "-E3002203 E3002301=18000 E3002401=9000"),
                 {
                     {"", {}},
                     {"E3002203", {"hint 30098 E3002203"}},
                     {"E3002801=0", {"30700 E3002401"}},
                     {"E3001402 E3201101", {"30760 E3002401"}},
                     {"E3105101=9000", {}},
                     {"E3105101=8999", {}},
                     {"E3105101=9001", {"hint 30811 E3105101"}},
                     {"E3105101=10000", {"hint 30811 E3105101"}},
                     {"E3105101=10001", {"30809 E3105101"}},
                     {"E3105101=1 -E3002401", {"hint 30811 E3105101"}},
                     {"E3105101=0 E3002401=-1 E3106101=1", {}},
                     {"E3105101=-1 E3002401=-2 E3106101=1", {"hint 30811 E3105101"}},
                 });
}

// Each limit is tried with the last value that passes and the first that does not. E3105101 and
// E3105102 exclude each other only if both differ from zero: 0 with 1 passes, 1 with 1 gives
// 30813. The hint 30810 wants a positive amount, so the pair of -1 gives 30813 alone. E3105602
// draws 30807 by being there at all, and 30815 on top if it is zero.
TEST(Rules, KeepTheirThresholds) {
  expectFindings(nilReturn(), {
                                  {"E3105101=10000", {"hint 30810 E3105101"}},
                                  {"E3105101=10001", {"30809 E3105101"}},
                                  {"E3105102=10000", {}},
                                  {"E3105102=10001", {"30812 E3105102"}},
                                  {"E3105101=-1 E3105102=-1", {"30813 E3105101"}},
                                  {"E3105101=1 E3105102=1", {"30813 E3105101", "hint 30810 E3105101"}},
                                  {"E3105101=0 E3105102=1", {}},
                                  {"E3105101=-1 E3105102=0", {}},
                                  {"E3105602=0", {"hint 30807 E3105602", "hint 30815 E3105602"}},
                                  {"E3105602=1", {"hint 30807 E3105602"}},
                                  {"E3105602=-1", {"hint 30807 E3105602"}},
                                  {"E3106101=0", {}},
                                  {"E3106101=1", {"30940 E3106101"}},
                                  {"E3007001=0,00", {}},
                                  {"E3007001=0,01", {"30942 E3007001"}},
                              });
  // A base other than zero with a tax of 0,00 draws the hint 30916, whatever its sign. In the
  // fourth row the tax is -0,01, and E3003304 is one cent higher to make up for it; without that
  // the total would no longer match and 30314 would be found. The hint 30946 needs E3005005 and
  // E3005006 as well as E3005801, and ends between 1000 and 1001.
  expectFindings(smallFirm(), {
                                  {"E3005001=500 E3005002=0,00", {"hint 30916 E3005001"}},
                                  {"E3005001=-500 E3005002=0,00 E3106101=500", {"hint 30916 E3005001"}},
                                  {"E3005001=0 E3005002=0,00", {}},
                                  {"E3005001=500 E3005002=-0,01 E3003304=28167,51 E3106101=500", {}},
                                  {"E3005005=3000 E3005006=0,00 E3005801=999", {"hint 30946 E3005801"}},
                                  {"E3005005=3000 E3005006=0,00 E3005801=1000", {"hint 30946 E3005801"}},
                                  {"E3005005=3000 E3005006=0,00 E3005801=1001", {}},
                                  {"E3005005=3000 E3005006=0,00", {}},
                                  {"E3005801=1000", {}},
                              });
}

// E3001402 and E3201101 have to be added together, since either one alone is an error in
// CheckTheGeneralData.
TEST(Rules, CheckTheAnnexUN) {
  const Declaration abroad = changed(nilReturn(), "E3001402 E3201101");
  // With E3201401, the fields E3201501, E3201503 and E3201504 belong together: the last three rows
  // leave out one each, and 30617 is reported at E3201503 every time, even where that field is
  // filled.
  expectFindings(abroad, {
                             {"", {}},
                             {"-E3201101 E3201901", {"30673 E3201101"}},
                             {"E3201301", {"30674 E3201501"}},
                             {"E3201301 E3201501", {"30686 E3201601"}},
                             {"E3201401 E3201501 E3201503 E3201504", {}},
                             {"E3201401 E3201503 E3201504", {"30617 E3201503"}},
                             {"E3201401 E3201501 E3201503", {"30617 E3201503"}},
                             {"E3201401 E3201501 E3201504", {"30617 E3201503"}},
                         });
  // Starts from a complete set of fields and takes them out singly. Four different gaps share the
  // number 30685 and the field E3201501, so the finding does not tell which field is missing.
  // Without E3201302 there is only a hint, until E3201303 is filled and the error 30616 comes
  // before it.
  expectFindings(changed(abroad, "E3201301 E3201501 E3201601 E3201302 E3201403 E3201404"),
                 {
                     {"", {}},
                     {"-E3201301", {"30680 E3201301"}},
                     {"-E3201302", {"hint 30684 E3201302"}},
                     {"-E3201302 E3201303", {"30616 E3201302", "hint 30684 E3201302"}},
                     {"-E3201501", {"30685 E3201501"}},
                     {"-E3201601", {"30685 E3201501"}},
                     {"-E3201403", {"30685 E3201501"}},
                     {"-E3201404", {"30685 E3201501"}},
                 });
  // E3200902 excludes E3201001 and E3201002. The IBANs differ in their country code: those with DE
  // and GB pass without E3201002, whereas CH, AL, MD, MC, ME, MK and SM give 30612. The row that
  // adds E3201002 to the CH number shows that this settles it.
  expectFindings(changed(abroad, "E3200901 E3200904"),
                 {
                     {"E3200902", {}},
                     {"E3200902 E3201001", {"30610 E3200902"}},
                     {"E3200902 E3201002", {"30610 E3200902", "30612 E3201001"}},
                     {"E3200905", {"30615 E3200904"}},
                     {"E3201001=DE89370400440532013000", {}},
                     {"E3201001=GB82WEST12345698765432", {}},
                     {"E3201001=CH9300762011623852957 E3201002", {}},
                     {"E3201001=CH9300762011623852957", {"30612 E3201001"}},
                     {"E3201001=AL47212110090000000235698741", {"30612 E3201001"}},
                     {"E3201001=MD24AG000225100013104168", {"30612 E3201001"}},
                     {"E3201001=MC5811222000010123456789030", {"30612 E3201001"}},
                     {"E3201001=ME25505000012345678951", {"30612 E3201001"}},
                     {"E3201001=MK07250120000058984", {"30612 E3201001"}},
                     {"E3201001=SM86U0322509800000000270100", {"30612 E3201001"}},
                 });
}

// Uses the first, a middle and the last of 99 repetitions. The first is reported without an index,
// the others with theirs. A repetition may be left entirely empty in the middle, as number 7
// shows, provided that the total E3300301 is lowered to fit. A wrong total is reported before the
// gaps in single repetitions.
TEST(Rules, CheckEveryRepetitionOfTheAnnexFV) {
  expectFindings(fullDeclaration(), {
                                        {"-E3300201 -E3300202[50] -E3300201[99]",
                                         {"31000 E3300201", "31000 E3300201[50]", "31000 E3300201[99]"}},
                                        {"-E3300204[99]", {"31002 E3300301", "31000 E3300201[99]"}},
                                        {"E3300204[99]=1991", {"31002 E3300301"}},
                                        {"-E3300203[7]", {}},
                                        {"-E3300201[7] -E3300202[7] -E3300203[7] -E3300204[7] E3300301=147430", {}},
                                    });
  // E3001801 is set beforehand so that filling the annex does not give 30939. A lone E3300203 does
  // not count as an entry and leaves 31001, while a lone E3300201 starts an entry that is then
  // incomplete. Entries need not begin at the first repetition: number 99 alone, with 5 as amount
  // and total, passes. Number 100 is a formal error and is not counted, so the total then stands
  // without entries.
  expectFindings(changed(nilReturn(), "E3001801"),
                 {
                     {"E3300301", {"31001 E3300201", "31004 E3300301"}},
                     {"E3300203", {"31001 E3300201"}},
                     {"E3300201[3]", {"31000 E3300201[3]"}},
                     {"E3300202[3]", {"31000 E3300201[3]"}},
                     {"E3300204[3]", {"31003 E3300301", "31000 E3300201[3]"}},
                     {"E3300201[99] E3300202[99] E3300204[99]=5 E3300301=5", {}},
                     {"E3300204[100]=5 E3300301=5", {"formal E3300204[100]", "31001 E3300201", "31004 E3300301"}},
                 });
}

// Only the formal error may remain, without findings that follow from it. E3006901=x gives neither
// 30367 nor 30460, which its absence would. The unreadable E3001401 beside E3001501 does not give
// 30086, which a missing one would. In the last two rows neither 30088 nor 30087 is found,
// although E3201101 properly filled, or E3001402 without it, would cause them.
TEST(Rules, TakeAValueWithAFormalErrorForNeitherFilledNorEmpty) {
  expectFindings(smallFirm(), {
                                  {"Zeitraum=24", {"formal Zeitraum"}},
                                  {"E3003304=28167.50", {"formal E3003304"}},
                                  {"E3006901=x", {"formal E3006901"}},
                                  {"E3009901=x", {"formal E3009901"}},
                                  {"E3010601=x", {"formal E3010601"}},
                                  {"E3001401=31.02-31.12 E3001501", {"formal E3001401"}},
                                  {"E3001801 E3300201 E3300202 E3300204=x E3300301", {"formal E3300204"}},
                                  // So a section with nothing else is neither there nor missing.
                                  {"E3201101=x", {"formal E3201101"}},
                                  {"E3201101=x E3001402", {"formal E3201101"}},
                              });
}

// The other tests compare shortened texts, so this one checks complete findings: severity, path of
// the rule, its number, path of the field and message.
TEST(Rules, ReportTheirIdTheFieldsPathAndTheirMessage) {
  const auto findings = [](std::string_view changes) {
    return Validation().findings(changed(enriched(nilReturn()), changes));
  };
  // The path of the rule may end in a name that does not contain its number, as here, and the
  // message names fields by their paths between dollar signs.
  EXPECT_THAT(findings("-StNr"),
              ElementsAre(Finding{
                  Severity::error, "/Vorsatz/Vorsatzdaten_OrdNrArt_Steuernummer", "10433", "/Vorsatz/StNr",
                  "Es wurde im Feld $/Vorsatz/OrdNrArt$ angegeben, dass die Steuererklärung mit einer vorhandenen "
                  "Steuernummer abgegeben wird. Diese Steuernummer ist im Feld $/Vorsatz/StNr$ zu erklären."}));
  EXPECT_THAT(
      findings("-E3001203"),
      ElementsAre(Finding{Severity::hint, "/USt2A/Allg/Unternehmen/Adr/USt_30097", "30097",
                          "/USt2A/Allg/Unternehmen/Adr/E3001203",
                          "Es wurde eine Straße eingegeben, aber keine Hausnummer. Bitte die Hausnummer ergänzen."}));
  // at() throws if there is no finding, so the test fails cleanly instead of reading past the end
  // of an empty list.
  EXPECT_THAT(findings("E3105101=10001").at(0).message, EndsWith("erhalten Sie beim BZSt (www.bzst.de)."));
}

}  // namespace
}  // namespace norv_k71_2024::test
