/*
 * Checks which print conditions hold for given global variables and a given current field. The
 * conditions are made by name after registerPrintClasses, so their registration is exercised too.
 * holding prepares a Render, runs evaluate for each listed name against that one state and returns
 * the names that hold, which the tests compare as a set. The tests on negation and on missing
 * stores call evaluate directly, since they need a state that holding would not give them.
 */
#include <set>

#include "comp/norvtav2/print/PrintExceptions.h"
#include "comp/norvtav2/print/UStK71PrintClasses.h"
#include "host/include/print/FormatConditionalAssignmentPredicate.h"
#include "tests/comp/norvtav2/print/PrintFixture.h"

namespace norv::test {
namespace {

using Names = std::set<std::string>;

/// Creates the condition as the engine does, by its name.
bool evaluate(const std::string& name, FormatState& state, AttributeMap parameters = {}) {
  // A new factory and a new condition per call, so no parameters carry over from one evaluation to
  // the next.
  ObjectFactory factory;
  ustk71::registerPrintClasses(factory);
  const auto object = factory.create("Bedingung_" + name);
  // The cast to a reference throws std::bad_cast if the name yields some other class, so a wrong
  // registration can't pass for a plain false.
  auto& condition = dynamic_cast<FormatConditionalAssignmentPredicate&>(*object);
  condition.setParameters(std::move(parameters));
  FormatContext context;
  return condition.evaluate(state, context);
}

Names holding(const Names& conditions, const Texts& globals, DataField::Facts field = {}) {
  Render render;
  define(render.globals, globals);
  render.state.openScope();
  render.service->setCurrentDataItem(makeObject<DataItemDataField>(std::move(field), std::vector<DataItemProperty>()));
  Names result;
  for (const std::string& name : conditions) {
    if (evaluate(name, render.state)) result.insert(name);
  }
  return result;
}

// Some rows differ in a single input. Client, mode 1, signed and unsent is istVorschau for KE but
// not for FZD, and the same KE row under server isn't one either.
TEST(Bedingungen, OnTheKindOfPrint) {
  const Names all{"nichtFuerFABestimmt", "istVorschau", "mitSendAuthVersendet", "istFZDoderKEeU"};
  const struct {
    std::string betriebsmodus, typ, modus, signiert;
    bool sent;
    Names expected;
  } cases[] = {
      {"client", "FZDoMStB", "2", "ja", true, {"nichtFuerFABestimmt", "mitSendAuthVersendet", "istFZDoderKEeU"}},
      {"client", "KE", "2", "nein", true, {}},
      {"client", "FZD", "2", "ja", false, {"istFZDoderKEeU"}},
      {"client", "FZD", "1", "ja", false, {"istFZDoderKEeU"}},
      {"client", "KE", "1", "ja", false, {"istVorschau"}},
      {"unbekannt", "KEeU", "", "nein", false, {"istVorschau", "istFZDoderKEeU"}},
      {"server", "KE", "1", "ja", false, {}},
      {"server", "KE", "2", "ja", false, {}},
  };
  for (const auto& c : cases) {
    Texts globals{{"export.norvprint.betriebsmodus", c.betriebsmodus},
                  {"export.dokument.typ", c.typ},
                  {"norv.print.modus", c.modus},
                  {"export.steuerfall.istSigniert", c.signiert}};
    // The date is left empty because its presence is enough: the first row still expects
    // mitSendAuthVersendet.
    if (c.sent) globals["export.meta.datenuebermittlung.datum"] = "";
    EXPECT_EQ(holding(all, globals), c.expected) << c.betriebsmodus << ' ' << c.typ << ' ' << c.modus;
  }
}

TEST(Bedingungen, OnTheCurrentField) {
  const Names all{"hatKennzahl",
                  "hatKennzahl_istErstesFeld",
                  "hatKennzahl_istSachbereichswechsel",
                  "hatKennzahl_keinSachbereichswechsel",
                  "hatMZI_1",
                  "hatMZI_1_istSachbereichswechsel",
                  "hatUSB",
                  "hatUSB_hatKennzahl",
                  "hatUSB_hatMZI_1_istSachbereichswechsel"};
  const DataField::Facts full{.sachbereich = "11", .kennzahl = "177", .mzi = 1, .untersachbereich = 2};

  // Field number 1 has no letzterSachbereich to compare with and counts as a change, so the
  // condition for no change is the one name that fails.
  Names first = all;
  first.erase("hatKennzahl_keinSachbereichswechsel");
  EXPECT_EQ(holding(all, {{"kontext.feldMitKennzahl.nummer", "1"}}, full), first);
  // The stored 11 equals the field's own Sachbereich, so the conditions that want a change drop
  // out.
  EXPECT_EQ(holding(all, {{"kontext.feldMitKennzahl.nummer", "2"}, {"kontext.letzterSachbereich", "11"}}, full),
            (Names{"hatKennzahl", "hatKennzahl_keinSachbereichswechsel", "hatMZI_1", "hatUSB", "hatUSB_hatKennzahl"}));
  // 12 against 11 is a change. With FZDoMStB the hatUSB conditions fail although untersachbereich
  // is 2.
  EXPECT_EQ(
      holding(all, {{"export.dokument.typ", "FZDoMStB"}, {"kontext.letzterSachbereich", "12"}}, full),
      (Names{"hatKennzahl", "hatKennzahl_istSachbereichswechsel", "hatMZI_1", "hatMZI_1_istSachbereichswechsel"}));
  EXPECT_EQ(holding(all, {{"kontext.feldMitKennzahl.nummer", "1"}}, {.sachbereich = "11", .mzi = 2}), Names());
}

TEST(Bedingungen, NegiertTurnsTheAnswerRoundButNotAFailure) {
  Render render;
  render.globals.setStringVariable("export.dokument.typ", "KE");
  // KE gives false, which negiert turns into true. The value is accepted in upper case as well.
  EXPECT_TRUE(evaluate("istFZDoderKEeU", render.state, {{"negiert", "JA"}}));
  EXPECT_FALSE(evaluate("istFZDoderKEeU", render.state, {{"negiert", "nein"}}));
  render.globals.setStringVariable("export.dokument.typ", "KEeU");
  EXPECT_FALSE(evaluate("istFZDoderKEeU", render.state, {{"negiert", "ja"}}));
  // With no stores the question can't be answered, and the result stays false despite negiert;
  // turning it round would make a failure look like a yes.
  FormatState empty;
  EXPECT_FALSE(evaluate("istFZDoderKEeU", empty, {{"negiert", "ja"}}));
}

TEST(Bedingungen, WithoutStoresOrField) {
  FormatState empty;
  EXPECT_THROW(evaluate("istVorschau", empty), PrintException);
  EXPECT_THROW(evaluate("nichtFuerFABestimmt", empty), PrintException);
  for (const char* name : {"hatKennzahl", "hatMZI_1", "hatUSB", "hatUSB_hatKennzahl", "hatHilfsspalte"}) {
    EXPECT_FALSE(evaluate(name, empty)) << name;
  }

  Render render;
  EXPECT_FALSE(evaluate("hatKennzahl", render.state));
  // The value of getLine is pinned along with the exception type, so a change of either fails
  // here.
  EXPECT_THAT([&] { evaluate("hatUSB", render.state); },
              testing::Throws<IllegalStateException>(testing::Property(&PrintException::getLine, 56)));
  // FZD settles the answer before the point that threw above is reached, so the otherwise
  // unchanged state now gives false.
  render.globals.setStringVariable("export.dokument.typ", "FZD");
  EXPECT_FALSE(evaluate("hatUSB", render.state));
}

}  // namespace
}  // namespace norv::test
