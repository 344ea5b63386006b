/*
 * Checks the step that hands a block to the rule set's validator. From options and settings it
 * derives the test date and the conditions that the rules may ask, and it turns exceptions and
 * findings into result codes. The fake validator's run hook sees what it is handed, so the tests
 * look at the arguments as well as at the code.
 */
#include <gmock/gmock.h>

#include "comp/norvtav2/steps/TavValidator.h"
#include "rules/ValidationParameters.h"
#include "tests/support/PluginFakes.h"
#include "tests/support/TestRuleSet.h"

namespace norv::tav2 {
namespace {

using namespace test;

// The fixture itself plays the settings. The factory lambda captures nothing, so it finds the
// running test through the static pointer.
class Validation : public testing::Test, public iface::ISettings {
 protected:
  Validation() {
    current_ = this;
    iface::setFactory<ISettings>([](iface::IHostObject*) { return current_; });
  }
  // Without this the factory would go on handing out a fixture that no longer exists.
  ~Validation() override { iface::setFactory<ISettings>(nullptr); }

  std::optional<std::string> getText(std::string_view) const override { return testDate; }
  std::optional<bool> getBool(std::string_view) const override { return {}; }

  ResultCode run(const ProcessingOptions& options = {}) {
    // 4711 is the manufacturer number that the tests of the release date compare with.
    return TavValidator(validator, {4711}).process(options, *makeBlock(), kContext, results);
  }

  std::optional<std::string> testDate;
  FakeValidator validator{rules::test::testRuleSet()};
  FakeResults results;

 private:
  static inline const ISettings* current_ = nullptr;
};

// Eight digits give a date, fourteen a date with time, and nothing else is accepted.
TEST_F(Validation, ReadsTheTestDateStrictly) {
  rules::DateTime seen;
  validator.run = [&](auto&, auto&, const auto& parameters) { seen = parameters.pruefDatum; };
  using boost::posix_time::time_duration;

  testDate = "20240229";
  EXPECT_EQ(run({.testCase = true}), 0);
  EXPECT_TRUE(seen == rules::DateTime({2024, 2, 29}));
  testDate = "20251231235958";
  EXPECT_EQ(run({.testCase = true}), 0);
  EXPECT_TRUE(seen == rules::DateTime({2025, 12, 31}, time_duration(23, 59, 58)));

  // These fail by length, by a day, month, year or hour that does not exist, or by a sign among
  // the digits. 20230229 is refused where 20240229 passed, as 2023 is no leap year.
  for (const char* text : {"2024", "20230229", "20241301", "00000101", "2024+101", "202401011", "20240101240000"}) {
    testDate = text;
    EXPECT_EQ(run({.testCase = true}), 610001861) << text;
  }
}

// The check applies unless releaseDateRelevant is set. It is then lifted for everyone, or with
// releaseDateByManufacturer just for the numbers given to the step.
TEST_F(Validation, LiftsTheReleaseDateChecksAsTheOptionsSay) {
  bool applies = false;
  validator.run = [&](const auto& conditions, auto&, auto&) {
    applies = conditions.at("NORV_DV_Freigabedatum_pruefen")->isErfuellt(nullptr, TAVIdentifier(), {}, {}, nullptr);
  };
  const struct {
    bool relevant, byManufacturer;
    const char* manufacturer;
    bool applies;
  } cases[] = {{false, true, "4711", true},
               {true, false, "1", false},
               {true, true, "1", true},
               {true, true, "04711", false},
               {true, true, "x", true}};
  for (const auto& row : cases) {
    run({.releaseDateRelevant = row.relevant,
         .releaseDateByManufacturer = row.byManufacturer,
         .transferData = {.herstellerId = row.manufacturer}});
    EXPECT_EQ(applies, row.applies) << row.manufacturer;
  }
}

// No exception leaves the step; its text goes to the log because the code alone does not tell the
// cause.
TEST_F(Validation, EndsWithACodeWhenTheRuleSetThrows) {
  CapturedLog log(LogLevel::error);
  validator.run = [](auto&, auto&, auto&) { throw std::logic_error("kaputt"); };
  EXPECT_EQ(run(), 610001032);
  EXPECT_THAT(log.lines, testing::ElementsAre("4: Aufruf des Validators scheiterte: kaputt"));
}

// The version has to begin with "1.", so neither "1" nor "10.1" qualifies. Otherwise each of the
// two empty Posten is an error of its own.
TEST_F(Validation, AllowsEmptyContextsOnlyInSchemasOfVersion1) {
  for (const auto& [version, code] : {std::pair{"1.3", 0}, {"1", 610001002}, {"2.0", 610001002}, {"10.1", 610001002}}) {
    rules::DatenartKopf kopf = rules::test::kTestKopf;
    kopf.eXMLSchemaSpecificationVersion = version;
    const rules::test::TestRuleSet meta(rules::test::kTestContainer, rules::test::kTestFelder, kopf);
    const auto block = makeBlock({{"/Haupt/Posten", ""}, {"/Haupt/Posten[2]", ""}, {"/Haupt/Text", "a"}});
    results = {};
    EXPECT_EQ(TavValidator(FakeValidator(meta)).process({}, *block, kContext, results), code) << version;
    EXPECT_EQ(results.errors.size(), code == 0 ? 0 : 2) << version;
  }
}

}  // namespace
}  // namespace norv::tav2
