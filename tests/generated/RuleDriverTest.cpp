// The driver, which decides what runs and in which order, and the frame in which each rule runs.

#include <stdexcept>

#include <gmock/gmock.h>

#include "generated/Meta_norv_k71_2024.h"
#include "generated/Rule.h"
#include "rules/IValidatorIntern.h"
#include "rules/ValidationCommand.h"
#include "tests/generated/Findings.h"

namespace norv_k71_2024::test {
namespace {

using testing::ElementsAre;

// The rules' names without "mvk_" and "USt_".
const std::string kRootErrors =
    "30096 30094 30087 30088 2020_30938 2020_30939 30093 30760 30449 30225 30313 30070 30915 30620 30673_UN 30545_UN "
    "2020_31001_FV Vorsatzdaten_AbsName_Pflichtfeld_norv Vorsatzdaten_AbsStr_Pflichtfeld_norv "
    "Vorsatzdaten_AbsOrt_Pflichtfeld_norv Vorsatzdaten_Unterfallart_Pflichtfeld Vorsatzdaten_Vorgang_Pflichtfeld "
    "Vorsatzdaten_Zeitraum_Pflichtfeld Vorsatzdaten_Copyright_Pflichtfeld Vorsatzdaten_OrdNrArt_Pflichtfeld "
    "Bundesfinanzamtsnummer_Pflicht Rueckuebermittlung_Bescheid_Pflichtfeld ";
// These lists give the exact order of execution, so moving a rule in the driver means moving it
// here. Each list ends with a blank, so that lists can be joined with +; words() drops the empty
// pieces.
const std::string kUSt2AErrors =
    "30092 30095 30675 30081 30086 2022_30011 30917 2021_30944 30700 30705 30710 30720 30725 30730 30735 30740 30745 "
    "30755 30639 30649 30640 30641 30650 30651 30642 30652 30643 30644 30653 30654 30091 30655 30142 30232 30314 "
    "30364 30900 30345 30415 30804 30346 30416 30805 30115 30120 30656 30658 30669 30670 30342 30392 30800 30131 "
    "30354 30404 30801 30125 30660 30661 30671 30672 30356 30406 30802 30137 30139 30147 30358 30408 30803 30809 "
    "30812 30813 2021_30940 30150 30240 30317 30367 30901 2021_30942 30160 30170 30250 30260 30321 30331 30371 30381 "
    "30902 30903 30452 30460 30470 30480 30630 30632 30634 30905 30907 30909 30912 30913 30914 30180 30270 30490 "
    "30190 30280 30500 30146 30283 30503 30193 30311 30540 30636 30910 30638 30911 ";
const std::string kUNErrors =
    "30610_UN 30612_UN 30613_UN 30614_UN 30615_UN 30616_UN 30617_UN 30674_UN 30680_UN 30685_UN 30686_UN 30348_UN "
    "30418_UN 30950_UN ";
const std::string kFVErrors = "2020_31002_FV 2020_31003_FV 2020_31004_FV 2020_31000_FV ";
// These rules run only if the section has a value, such as Zeitraum. The rules that demand such
// values are in the root list, because they have to run for an empty declaration too.
const std::string kVorsatzErrors =
    "Vorsatzdaten_ID_nicht_erlaubt Vorsatzdaten_IDEhefrau_nicht_erlaubt Vorsatzdaten_Zeitraum_VZ "
    "Vorsatzdaten_OrdNrArt_NeuaufnahmeStNr Vorsatzdaten_OrdNrArt_Steuernummer "
    "Rueckuebermittlung_Bescheid_nicht_gewuenscht ";
const std::string kRootHints = "30089 ";
const std::string kUSt2AHints =
    "2024_30002 30097 30676 2019_30098 2020_30937 2021_30945 30916 2019_30946 30807 30810 30811 2021_30941 2024_30815 "
    "2024_30948 2024_30949 2024_30951 2022_30312 2021_30943 30925 30926 30927 30928 30929 30930 30932 30931 30933 "
    "30934 30935 30936 ";
const std::string kUNHints = "30684_UN ";

// Reads the timing lines, which give the index in brackets unless it is 1. That of the root list is 0.
Texts rulesRun(const Declaration& declaration, Regelart regelart) {
  // A fresh object for each call keeps the lines of earlier runs out of the log.
  Validation validation;
  validation.parameter.regelart = regelart;
  // Validation switches its logger off, and the names can only be read from the log, so this has
  // to come before the run. The findings themselves are of no interest here.
  validation.logger.enabled = true;
  validation.findings(declaration);
  Texts names;
  for (std::string_view line : validation.logger.lines) {
    constexpr std::string_view kTiming = "trace: mvk_", kUSt = "USt_";
    if (!line.starts_with(kTiming)) continue;
    line.remove_prefix(kTiming.size());
    // "trace: mvk_USt_30096(0):" becomes "30096(0)". Names without "USt_", such as those of the
    // Vorsatzdaten, only lose the first prefix.
    if (line.starts_with(kUSt)) line.remove_prefix(kUSt.size());
    // The name is copied into a string of its own, since `line` points into the logger, which ends
    // with this function.
    names.emplace_back(line.substr(0, line.find(':')));
  }
  return names;
}

// Builds the names as rulesRun() reads them: a root rule "30096" becomes "30096(0)", while the
// rules of the sections stay as they are.
Texts inOrder(const std::string& root, const std::string& sections) {
  Texts names = words(root);
  for (std::string& name : names) name += "(0)";
  for (const std::string& name : words(sections)) names.push_back(name);
  return names;
}

TEST(RuleDriver, RunsTheRulesOfTheRequestedKindInTheirOrder) {
  const Declaration full = fullDeclaration();
  EXPECT_EQ(rulesRun(full, Regelart::fehler),
            inOrder(kRootErrors, kUSt2AErrors + kUNErrors + kFVErrors + kVorsatzErrors));
  EXPECT_EQ(rulesRun(full, Regelart::hinweise), inOrder(kRootHints, kUSt2AHints + kUNHints));
  EXPECT_EQ(rulesRun(full, Regelart::keine), Texts());
  // Errors and hints alternate by section: the hints of a section come before the errors of the
  // next one, not after all errors.
  EXPECT_EQ(rulesRun(full, Regelart::alle),
            inOrder(kRootErrors + kRootHints,
                    kUSt2AErrors + kUSt2AHints + kUNErrors + kUNHints + kFVErrors + kVorsatzErrors));
  // The cast makes a kind that the driver does not know, which it must refuse instead of running
  // nothing.
  EXPECT_THAT([&] { rulesRun(full, static_cast<Regelart>(4)); },
              testing::ThrowsMessage<std::runtime_error>("Regelart 4 wird nicht unterstuetzt."));
}

TEST(RuleDriver, RunsASectionsRulesOnlyIfItHasAValidValue) {
  const auto rulesFor = [](std::string_view values) { return rulesRun(changed({}, values), Regelart::fehler); };
  // Without any value the root rules still run, since they are the ones that notice what is
  // missing.
  EXPECT_EQ(rulesFor(""), inOrder(kRootErrors, ""));
  EXPECT_EQ(rulesFor("E3000901 E3300301"), inOrder(kRootErrors, kUSt2AErrors + kFVErrors));
  // E3300301 is present but "x" is not valid for it, so the FV rules stay out, unlike in the case
  // above.
  EXPECT_EQ(rulesFor("E3201101 Zeitraum E3300301=x"), inOrder(kRootErrors, kUNErrors + kVorsatzErrors));
}

TEST(RuleDriver, AsksAnEmptyDeclarationForWhatEveryDeclarationNeeds) {
  Validation validation;
  // This day lies within 2024, while Validation otherwise sets one in 2025.
  validation.parameter.pruefDatum = DateTime(Date(2024, 7, 1));
  // ElementsAre compares the order and the number as well, so an additional finding for an empty
  // declaration fails the test.
  EXPECT_THAT(validation.summary({}),
              ElementsAre("30094 E3001101", "30093 E3002203", "30070 E3011101", "30915 E3011301", "30620 E3011401",
                          "10100 AbsName", "10110 AbsStr", "10130 AbsOrt", "10425 Unterfallart", "10427 Vorgang",
                          "109000004 Zeitraum", "10435 Copyright", "10423 OrdNrArt", "10436 Bundesfinanzamtsnummer",
                          "10438 Bescheid"));
}

// No rule of the declaration throws for values that passed the formal check, so this takes one of its own, and a
// rule after it that always fires.
template <class Exception>
std::vector<Finding> findingsOfRuleThatThrowsInTheThirdRepetition(const Exception& exception) {
  // Both rules are static because the member functions of a local class cannot use the automatic
  // variables of the function around it. The exception reaches them through the constructor for
  // the same reason.
  static constexpr Rule rule{
      .id = "/FV/Probe", .severity = Severity::hint, .number = "1", .field = fields::E3300204, .message = "Zwei"};
  static constexpr Rule next{
      .id = "/FV/Danach", .severity = Severity::error, .number = "2", .field = fields::E3300204, .message = "Danach"};
  const struct Rules : IValidatorIntern {
    explicit Rules(const Exception& exception) : exception(exception) {}
    void prepare(RuntimeController&) const override {}
    void alleRegeln(RuntimeController& controller, const ValidationParameters&) const override {
      rule.checkEachRepetition(controller, {1}, [this](const Position& at) {
        // This throws a copy of the static type, so the template parameter is what keeps a
        // range_error from being cut down to its base class.
        if (at.number(fields::E3300204) == 3) throw exception;
        // True for the second and the fourth repetition. The fourth is never reported, because the
        // exception in the third ends the rule.
        return at.number(fields::E3300204) > 1;
      });
      next.check(controller, [](const Position&) { return true; });
    }
    const Exception& exception;
  } rules(exception);
  const FakeDaten daten(changed({}, "E3300204=1 E3300204[2]=2 E3300204[3]=3 E3300204[4]=4").werte());
  FakeErgebnis ergebnis;
  FakeLogger logger;
  // The command is built directly, not through the factory, so that it runs these two rules, but
  // with the real metadata.
  ValidationCommand(&rules, {}, getMetaInstanz()->getMetaDataValidierung(), &logger).execute(&daten, {}, &ergebnis);
  return ergebnis.findings;
}

// A range_error is a runtime_error, and an invalid_argument is not. The finding from before the
// exception is kept, and the one for the exception has the rule's severity and a path without the
// index of the third repetition.
TEST(RuleFrame, TurnsARuntimeErrorIntoAFindingAndLetsOtherExceptionsEndTheRun) {
  EXPECT_THAT(
      findingsOfRuleThatThrowsInTheThirdRepetition(std::range_error("zu gross")),
      ElementsAre(Finding{Severity::hint, "/FV/Probe", "1", "/FV/Aufst_aller_vertr_Unt/Einz[2]/E3300204", "Zwei"},
                  Finding{Severity::hint, "/FV/Probe", "1", "/FV/Aufst_aller_vertr_Unt/Einz/E3300204",
                          "Es trat ein Fehler beim Auswerten der Datenprüfung auf: zu gross"},
                  Finding{Severity::error, "/FV/Danach", "2", "/FV/Aufst_aller_vertr_Unt/Einz/E3300204", "Danach"}));
  EXPECT_THROW(findingsOfRuleThatThrowsInTheThirdRepetition(std::invalid_argument("falsch")), std::invalid_argument);
}

TEST(RuleFrame, ExpandsTheTextOfAnErrorAndReportsItAsItStandsWhereItCannot) {
  // A doubled dollar sign becomes a single one, and a reference to a field becomes its path
  // between dollar signs. The last two texts only look like references, so they must come out
  // unchanged rather than cause another error.
  const std::pair<const char*, const char*> cases[] = {
      {"5 $$ zu viel", "5 $ zu viel"},
      {"$E3300204@-2@1@1@1$ zu gross", "$/FV/Aufst_aller_vertr_Unt/Einz/E3300204$ zu gross"},
      {"5$ statt 7$", "5$ statt 7$"},
      {"$#7$", "$#7$"},
  };
  for (const auto& [text, reported] : cases) {
    const std::vector<Finding> findings = findingsOfRuleThatThrowsInTheThirdRepetition(std::runtime_error(text));
    // One finding each from the second repetition, the exception and the next rule. The assertion
    // guards the indices below.
    ASSERT_EQ(findings.size(), 3) << text;
    EXPECT_EQ(findings[1].message, concat("Es trat ein Fehler beim Auswerten der Datenprüfung auf: ", reported));
    EXPECT_EQ(findings[2].origin, "/FV/Danach");
  }
}

}  // namespace
}  // namespace norv_k71_2024::test
