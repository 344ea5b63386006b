/*
 * Runs small templates through the print engine and compares the texts it puts on the page, which
 * pages() returns joined by bars in drawing order. Each test builds a Template from markup strings
 * and passes it on with the field values, given as path, text and, where needed, indices. A class
 * that a template calls by name must be registered at factory_ before pages() runs.
 */
#include "host/include/print/FormatConditionalAssignmentPredicate.h"
#include "tests/host/print/EngineFixture.h"

namespace norv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using RunningData = EngineTest;

// A heading appears only if something below it is drawn. Block "empty" has one field without a
// value and one with an empty text, and block "silent" has a field with a value but no vorlageRef,
// so both vanish. The second note has only a valueless field after it and is dropped as well.
TEST_F(RunningData, LeavesOutWhatHasNothingToShow) {
  const std::string note = "<statischerinhalt titel='note' vorlageRef='titel'/>";
  const Template t{.laufdaten = block("A", block("empty", feld("/F/none") + feld("/F/blank")) +
                                               block("silent", "<feld id='/F/b'/>") +
                                               block("B", note + feld("/F/a") + note + feld("/F/none"))) +
                                feld("/F/b")};
  // The values are passed with b before a, but the output follows the template.
  EXPECT_THAT(pages(t, {{"/F/b", "2"}, {"/F/a", "1"}, {"/F/blank", ""}}), ElementsAre("A|B|note|1|2"));
}

// The second index is the number of the G repetition and the third that of H, so {1, 10, 2}
// belongs to H2 inside G10. Repetitions are sorted as numbers, 2, 3, 10, and G3 exists through its
// H value alone. "/F/GG/a" must not be taken for a child of "/F/G" because of the common prefix.
TEST_F(RunningData, KeepsEachValueInItsOwnRepetitionAndLosesNoSurplus) {
  const Template t{.laufdaten = "<wiederholungsblock kontext='/F/G' max='2' titel='G${nr}' vorlageRef='titel'>" +
                                feld("/F/G/a") +
                                "<wiederholungsblock kontext='/F/G/H' titel='H${nr}' vorlageRef='titel'>" +
                                feld("/F/G/H/b") + "</wiederholungsblock></wiederholungsblock>",
                   .pageHeight = "200"};
  EXPECT_THAT(pages(t, {{"/F/G/a", "ten", {1, 10}},
                        {"/F/G/a", "two", {1, 2}},
                        {"/F/G/a", "twin", {1, 2, 2}},
                        {"/F/G/H/b", "y", {1, 10, 2}},
                        {"/F/G/H/b", "x", {1, 3, 1}},
                        {"/F/GG/a", "other", {1, 4}}}),
              ElementsAre("G2|two|twin|G3|H1|x|G10|ten|H2|y"));
  // Three repetitions exceed max='2': the excess is logged, yet G10 is still printed.
  EXPECT_THAT(log_, HasSubstr("/F/G wiederholt sich oefter als 2 mal"));
}

// Variables are resolved at the place of use: g refers to label, which the first field overrides,
// so the same g gives "[my own]" there and "[global]" in the second field. Line breaks and outer
// blanks of the override are folded, and an unknown variable becomes empty. The inserted value is
// not scanned again, so placeholders in it stay as text.
TEST_F(RunningData, ExpandsTheTemplatesVariablesButNeverAValue) {
  const Template t{.fixierungen =
                       "<globalevariablen><variable varname='g' varstringwert='[${label}]'/>"
                       "<variable varname='label' varstringwert='global'/></globalevariablen>",
                   .laufdaten =
                       "<feld id='/F/a' vorlageRef='v'><textvariable varname='label'> my\n own </textvariable>"
                       "</feld><feld id='/F/b' vorlageRef='v'/>",
                   .vorlagen = "<vorlage id='v'><DruckText inhalt='${g}${unknown} ${wert}'/></vorlage>"};
  EXPECT_THAT(pages(t, {{"/F/a", "${g} ${haru.seitennummer}"}, {"/F/b", "$ ${"}}),
              ElementsAre("[my own] ${g} ${haru.seitennummer}|[global] $ ${"));
}

TEST_F(RunningData, DrawsTheFirstAlternativeWhoseConditionHolds) {
  struct IsCurrent : FormatConditionalAssignmentPredicate {
    bool evaluate(FormatState& state, FormatContext&) const override {
      std::string wanted;
      // A missing parameter makes the condition false instead of comparing with an empty text.
      return getParameter("wanted", wanted) &&
             DataSetServiceNoRVDataImpl::of(state)->getCurrentDataItem()->getWertText() == wanted;
    }
  };
  registerClass<IsCurrent>(factory_, "IsCurrent");

  // The expected texts belong to field a with value 9 and no marked, then field b with value 10
  // and marked='1'. The comparison with 9.5 is numeric, since as text "10" would be smaller. An
  // empty operand is not taken as 0, or '${marked}' below 1 would hold for a. With 'lokal' the
  // lock set in the first block does not reach the second.
  const std::pair<std::string, std::string> cases[] = {
      {"'Bedingung_istWahr'", "yes|yes"},
      {"'Bedingung_istGesetzt' varname='marked'", "no|yes"},
      {"'Bedingung_variablenWert' varname='wert' varstringwert='9'", "yes|no"},
      {"'Bedingung_variablenWert' varname='wert' varstringwert='9' negiert='ja'", "no|yes"},
      {"'Bedingung_einmaligWahr' sperrVariable='done'", "yes|no"},
      {"'Bedingung_einmaligWahr' sperrVariable='done' sperrBereich='lokal'", "yes|yes"},
      {"'Bedingung_arithmetisch' wert1='${wert}' operation='groesser' wert2='9.5'", "no|yes"},
      {"'Bedingung_arithmetisch' wert1='${marked}' operation='kleiner' wert2='1'", "no|no"},
      {"'IsCurrent' wanted='${marked}0'", "no|yes"},
  };
  for (const auto& [condition, expected] : cases) {
    // The second alternative holds unconditionally, so "no" means that the condition under test
    // was false.
    const Template t{
        .laufdaten =
            "<block><feld id='/F/a' vorlageRef='v'/></block>"
            "<block><feld id='/F/b' vorlageRef='v' marked='1'/></block>",
        .vorlagen = "<bedingtevorlage id='v'><alternativen><alternative><bedingung auswerten=" + condition +
                    "/><vorlage><DruckText inhalt='yes'/></vorlage></alternative><alternative>"
                    "<bedingung auswerten='Bedingung_istWahr'/><vorlage><DruckText inhalt='no'/></vorlage>"
                    "</alternative></alternativen></bedingtevorlage>"};
    EXPECT_THAT(pages(t, {{"/F/a", "9"}, {"/F/b", "10"}}), ElementsAre(expected)) << condition;
  }
}

// The first run shows the defaults without a fixation, the second what the running data sees after
// one. The fixation exports under a name that exportvariablen does not list, and the title still
// finds it.
TEST_F(RunningData, SeesAllThatTheFixationHasDone) {
  struct Fixation : FormatFixationExternalClass {
    void fixate(FormatState& state, const std::vector<std::string>&, const SimplyTypedMap& own,
                SimplyTypedMap& exports) override {
      std::string prefix;
      own.getStringVariable("prefix", prefix);
      exportDataField(state, "a", exports, "unlisted", true, prefix);
      // This call empties kz in the second run, where the first printed 177.
      getDataSetService(state)->getPrintDaten()->setOhneMetaInfo(1);
    }
    void finishFixation() override {}
  };
  registerClass<Fixation>(factory_, "Fixation");
  Template t{.laufdaten = "<feld id='/F/a' vorlageRef='titel' titel='${unlisted} kz=${kz} mode=${norv.print.modus}'/>"};
  EXPECT_THAT(pages(t, {{"/F/a", "${x}"}}), ElementsAre("kz=177 mode=2"));

  t.fixierungen =
      "<fixierungsklasse klassenname='Fixation' exportvariablen='listed'>"
      "<variable varname='prefix' varstringwert='Tel. '/></fixierungsklasse>";
  // The preview flag changes the printed mode from 2 to 1.
  daten_.parameter.vorschau = true;
  EXPECT_THAT(pages(t, {{"/F/a", "${x}"}}), ElementsAre("Tel. ${x} kz= mode=1"));
}

// Each event goes to b and then to a before the next event starts, for endings too, and "unused"
// is not called. Form E and the first block have nothing to show and raise no event, but E still
// counts, so F is number 2.
TEST_F(RunningData, CallsTheAttendantsInTheirListedOrderAndNotForEmptyElements) {
  // Static, because a member function of a local class cannot use an automatic variable of the
  // enclosing function. It outlives the test run and is therefore cleared before use.
  static std::string trace;
  struct Tracer : IteratorAttendant {
    void note(const std::string& event) { trace += getName() + ":" + event + " "; }
    void beginVordruck(FormatState&, const Instance& form, int number) override {
      note(form.getTemplate().getConfigObject().getNameAttribute() + std::to_string(number));
    }
    void beginScope(FormatState&, const Instance&) override { note("{"); }
    void endScope(FormatState&, const Instance&) override { note("}"); }
    void beginMehrfachangabe(FormatState&, const Instance& row) override {
      // Counts the members of the template, not those with a value: the row gives 2 although
      // /F/none is empty.
      note("row" + std::to_string(dynamic_cast<const FormatTemplateGroup&>(row.getTemplate()).getMembers().size()));
    }
    void beginFeld(FormatState&, const Instance&, const DataField& field) override {
      const DataItem& item = dynamic_cast<const DataItemDataField&>(field).getEigenschaften();
      note(item.find("wert")->text + "@" + std::to_string(item.find("index1")->intValue));
    }
  };
  registerClass<Tracer>(factory_, "Tracer");
  trace.clear();
  const Template t{.laufdaten =
                       "<vordruck name='E'/><vordruck name='F'><block><feld id='/F/none'/></block><block>"
                       "<mehrfachangabe><angabe id='/F/G/a'/><angabe id='/F/none'/></mehrfachangabe>"
                       "</block></vordruck>",
                   .komponenten =
                       "<komponente name='a' klassenname='Tracer'/><komponente name='b' klassenname='Tracer'/>"
                       "<komponente name='unused' klassenname='Tracer'/>",
                   .attendants = "b,a"};
  pages(t, {{"/F/G/a", "x", {2, 5}}});
  EXPECT_EQ(trace, "b:F2 a:F2 b:{ a:{ b:row2 a:row2 b:x@5 a:x@5 b:} a:} ");
}

TEST_F(RunningData, LetsTheFirstFieldCompleteTheHeadingsAboveIt) {
  // Takes the place of the engine's Publisher by being registered under that name. It remembers
  // the context that defines block.text and, at a field, appends the field's value to that
  // variable. The expected "N:${name}" shows that the heading is expanded after this has happened,
  // and that the appended value is not expanded itself.
  struct Completer : Publisher {
    void registerContext(FormatState&, const BaseIntrusivePtr<FormatContext>& context) override {
      if (context->hasEntry("block.text")) pending = context;
    }
    void beginFeld(FormatState& state, const Instance& instance, const DataField& field) override {
      Publisher::beginFeld(state, instance, field);
      std::string text;
      pending->getStringVariable("block.text", text);
      pending->setStringVariable("block.text", text + field.getWertText());
    }
    // Holds a counted reference, so the context stays alive between the two callbacks.
    BaseIntrusivePtr<FormatContext> pending;
  };
  registerClass<Completer>(factory_, "Publisher");
  const Template t{.laufdaten = "<block name='N' block.text='${name}:' titel='${block.text}' vorlageRef='titel'>" +
                                feld("/F/a") + "</block>"};
  EXPECT_THAT(pages(t, {{"/F/a", "${name}"}}), ElementsAre("N:${name}|${name}"));
}

}  // namespace
}  // namespace norv::test
