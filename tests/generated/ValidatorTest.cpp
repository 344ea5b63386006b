/*
 * Exercises the generated validator through its public interface: creation and release,
 * properties, metadata and complete runs over fake data. Values come back as boost::any, so the
 * checks cover their exact types as well as their contents. The metadata is one shared instance
 * that validators hand out by pointer, also when several threads ask at once. The runs with
 * checkAll() look at the keys of formal errors and at what is logged when the data source throws.
 */
#include <array>
#include <map>
#include <memory>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "generated/ERValidator_norv_k71_2024.h"
#include "generated/Meta_norv_k71_2024.h"
#include "tests/support/RuntimeFakes.h"

namespace norv_k71_2024 {
namespace {

using namespace sivrelrules_54_0;
using namespace sivrelrules_54_0::test;
using testing::ElementsAre;

TEST(Validator, AnswersItsPropertiesAsItsMetadataDoes) {
  // The object comes from a factory function and goes back through the matching release function,
  // so that one is the deleter in place of delete.
  const std::unique_ptr<const ERValidator_norv_k71_2024, decltype(&ReleaseERValidator_norv_k71_2024)> validator(
      ErzeugeERValidator_norv_k71_2024(), ReleaseERValidator_norv_k71_2024);
  // Asks the validator and its metadata for the same key, so the two cannot drift apart. any_cast
  // throws if the stored type is not exactly Value, so a string in place of the char ',' would
  // fail too.
  const auto expectProperty = [&]<class Value>(const char* key, const Value& expected) {
    EXPECT_EQ(boost::any_cast<Value>(validator->getWert(key)), expected) << key;
    EXPECT_EQ(boost::any_cast<Value>(validator->getMetaDatenartVZApp()->getWert(key)), expected) << key;
  };
  for (const auto& [key, text] : TextMap{{"Datenart", "K71"},
                                         {"AppVersion", "2024"},
                                         {"Version", "7.0"},
                                         {"Anwendung", "norv"},
                                         {"BranchUrsprung", ""},
                                         {"VZ", "2024"}}) {
    expectProperty(key.c_str(), text);
  }
  expectProperty("Dezimaltrenner", ',');
  expectProperty("VZbasiert", true);
  expectProperty("VETRIXDV", true);
  EXPECT_EQ(validator->getMetaDatenartVZApp()->getName(), "norv_K71_2024_54.0.1");
  // Keys are case-sensitive: "VZ" is answered above, "vz" throws.
  EXPECT_THAT([&] { validator->getWert("vz"); },
              testing::ThrowsMessage<std::runtime_error>("Der Schlüssel wird nicht unterstützt!"));
  // Releasing a null pointer has to be harmless, as with delete.
  ReleaseERValidator_norv_k71_2024(nullptr);
}

TEST(Validator, HandsOutLimitsAndSubAreaCodesWithTheTypesOfTheirKeys) {
  using namespace std::string_literals;
  using Kennzahl = std::pair<std::string, std::string>;
  const std::unique_ptr<const ERValidator_norv_k71_2024, decltype(&ReleaseERValidator_norv_k71_2024)> validator(
      ErzeugeERValidator_norv_k71_2024(), ReleaseERValidator_norv_k71_2024);
  const IMetaDatenartVZApp& meta = *validator->getMetaDatenartVZApp();
  const auto& einzeln =
      *boost::any_cast<const IMetaContainer*>(meta.getWertParams("MetaContainer", {"/FV/Aufst_aller_vertr_Unt/Einz"s}));
  const auto& betrag = *boost::any_cast<const IMetaFeld*>(meta.getWertParams("MetaFeld", {"E3300204"s}));
  const auto& berichtigt = *boost::any_cast<const IMetaFeld*>(meta.getWertParams("MetaFeld", {"E3000601"s}));

  // Both ways of asking must agree: getWert() is read by reference, getWertParams() without
  // parameters by value. The type is taken from the expected value, hence 99L and not 99, as an
  // int would not match a stored long.
  const auto expectValue = [](const auto& entity, const char* key, const auto& expected) {
    using Value = std::decay_t<decltype(expected)>;
    EXPECT_EQ(boost::any_cast<const Value&>(entity.getWert(key)), expected) << key;
    EXPECT_EQ(boost::any_cast<Value>(entity.getWertParams(key, {})), expected) << key;
  };
  expectValue(einzeln, "MaxIndex", 99L);
  // One limit for each level of the path: FV and Aufst_aller_vertr_Unt occur once, Einz up to 99
  // times. The field below adds a fourth entry, 1.
  expectValue(einzeln, "MaxIndices", std::vector<long>{1, 1, 99});
  expectValue(betrag, "MaxZeile", 1L);
  expectValue(betrag, "MaxIndices", std::vector<long>{1, 1, 99, 1});
  expectValue(berichtigt, "SbKz", std::map<std::vector<long>, Kennzahl>{{{1, 1, 1}, {"11", "110"}}});
  EXPECT_EQ(berichtigt.getSbKzEintrag(std::vector<long>{1, 1, 1}, ""), Kennzahl("11", "110"));
  // The codes belong to the exact indices {1, 1, 1}; for others the answer is an empty text, not
  // an exception.
  EXPECT_EQ(berichtigt.getSbKzZweitwert(std::vector<long>{1, 2, 1}, ""), "");
  // The declaration has no sub-areas, and no level whose index counts as 1 for the codes.
  EXPECT_TRUE(einzeln.getWert("MaxUSB").empty());
  EXPECT_TRUE(betrag.getWert("SbKzRepetition1").empty());
}

TEST(Validator, SharesOneMetadataAmongThreads) {
  const ERValidator_norv_k71_2024 validator;
  std::array<const IMetaDatenartVZApp*, 8> seen{};
  {
    // The inner scope ends before the results are read: the destructors of the jthreads join them,
    // so every slot of seen is written by then. Each thread writes only its own slot, which needs
    // no lock.
    std::vector<std::jthread> threads;
    for (auto& meta : seen) threads.emplace_back([&] { meta = validator.getMetaDatenartVZApp(); });
  }
  EXPECT_THAT(seen, testing::Each(getMetaInstanz()));
}

TEST(Validator, ChecksValuesAgainstTheDeclarationsTables) {
  const std::string kGroup = "/FV/Aufst_aller_vertr_Unt/Einz";
  const struct {
    std::string field;
    std::string value;
    std::vector<std::string> keys;
  } cases[] = {
      {"/Vorsatz/AbsName", "Œuvre & Söhne § 5 €", {}},
      {"/Vorsatz/AbsName", "a¤", {"ZeichenNichtImZeichensatz"}},
      {"/Vorsatz/AbsName", "a\tb", {"ZeichenNichtImZeichensatz"}},
      {"/Vorsatz/Vorgang", "1", {"stringFalschesMuster"}},
      {"/USt2A/Kleinuntern/Tabelle/E3002301", "22000", {}},
      {"/USt2A/Kleinuntern/Tabelle/E3002301", "22001", {"zahlZuGross"}},
      {kGroup + "[99]/E3300204", "-1", {}},
      {kGroup + "[100]/E3300204", "-1", {"zuGrosseKontextnummer"}},
  };
  const ERValidator_norv_k71_2024 validator;
  for (const auto& c : cases) {
    const FakeDaten daten(Werte{{c.field, c.value}});
    FakeErgebnis ergebnis;
    FakeLogger logger;
    // Each run holds a single field. Checking formally only keeps out findings about everything
    // else the declaration lacks.
    validator.checkAll(&daten, {}, &ergebnis, {.pruefModus = PruefModus::nurFormal}, &logger);
    EXPECT_EQ(ergebnis.keys(), c.keys) << c.field << " = " << c.value;
  }
}

// Runs checkAll() on data whose iterator throws the given exception, expects the same type to come
// out again, and returns the error lines logged on the way.
template <class Exception>
std::vector<std::string> logOfRunThatThrows(const Exception& exception, bool logEnabled) {
  struct BrokenDaten : FakeDaten {
    std::unique_ptr<IDatenIterator> getIterator() const override { std::rethrow_exception(failure); }
    std::exception_ptr failure;
  } daten;
  // An exception_ptr can carry any type, including a plain int, and rethrows it with that type.
  daten.failure = std::make_exception_ptr(exception);
  FakeErgebnis ergebnis;
  FakeLogger logger;
  logger.enabled = logEnabled;
  EXPECT_THROW(ERValidator_norv_k71_2024().checkAll(&daten, {}, &ergebnis, {}, &logger), Exception);
  // Drops the lines of other levels, so the tests do not depend on what else a run logs.
  std::erase_if(logger.lines, [](const std::string& line) { return !line.starts_with("error: "); });
  return logger.lines;
}

// An exception derived from std::exception is logged with its text; the int 42 has none and gets
// the general message. With logging off nothing is written, but the helper still expects the
// exception to pass.
TEST(Validator, LogsAnExceptionAndLetsItPass) {
  EXPECT_THAT(logOfRunThatThrows(std::length_error("full"), true),
              ElementsAre("error: Unerwarteter Fehler in Validator_norv_k71_2024::checkAll(): full"));
  EXPECT_THAT(logOfRunThatThrows(42, true),
              ElementsAre("error: Unbekannte exception in Validator_norv_k71_2024::checkAll()."));
  EXPECT_THAT(logOfRunThatThrows(std::length_error("full"), false), testing::IsEmpty());
}

}  // namespace
}  // namespace norv_k71_2024
