/*
 * Checks the attendants that fill print variables while a template is worked through. They are
 * called at the start and end of scopes and fields, and they write into the innermost scope, an
 * enclosing block's scope or the globals. What they write globally or keep themselves carries over
 * from one field to the next, so the order of calls matters. Other tests cover the texts for keys
 * and the placeholders in a block's text.
 */
#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "comp/norvtav2/print/BlockVariableAttendant.h"
#include "comp/norvtav2/print/KeyTexts.h"
#include "comp/norvtav2/print/PropertyPublisherAttendant.h"
#include "comp/norvtav2/print/UStK71GenericIteratorAttendant.h"
#include "tests/comp/norvtav2/print/PrintFixture.h"
#include "tests/support/TestRuleSet.h"

namespace norv::test {
namespace {

using ustk71::UStK71GenericIteratorAttendant;

// The tests need some element to pass along. It stands before the instance made from it, since
// objects of one file are initialized in the order of their definition.
const XDBase kElement("feld");
const FormatTemplateInstance kInstance(kElement);

TEST(IteratorAttendant, PreparesEachFieldAndSpacesOnlyTheFirstOfABlock) {
  Render render;
  UStK71GenericIteratorAttendant attendant;
  render.globals.setStringVariable("k_kivo_markierung", "*");
  render.state.openScope();
  attendant.beginScope(render.state, kInstance);
  // Each field gets a scope of its own, checked before it is closed. A variable missing there was
  // not set for this field, even if the one before had it.
  const auto expectField = [&](DataField::Facts facts, const Texts& expected) {
    const DataField field(std::move(facts));
    const FormatStateVariables& scope = render.state.openScope(FormatState::ScopeKind::element);
    attendant.beginFeld(render.state, kInstance, field);
    attendant.endFeld(render.state, kInstance, field);
    expectTexts(scope, expected);
    render.state.closeScope();
  };

  // As the first field after beginScope it gets the spacing 5. The number format adds the
  // thousands point, and Sachbereich 11 is printed under the key 99.
  expectField({.wert = "1234", .feldformat = "Zahl", .sachbereich = "11", .kennzahl = "177", .kivoDaten = true},
              {{"druck.wert", "1.234"},
               {"druck.kennzahl", "177"},
               {"druck.kennzahl.wert", "1.234"},
               {"druck.sachbereich", "11"},
               {"druck.sachbereich.schluessel", "99"},
               {"druck.kivomarkierung", "*"},
               {"haru.platzDavor", "5"}});
  // The marker is set to an empty text, while the Kennzahl variable is not set at all. No spacing
  // is set for a second field.
  expectField(
      {.wert = "a", .feldformat = "String"},
      {{"druck.wert", "a"}, {"druck.kennzahl", kUnset}, {"druck.kivomarkierung", ""}, {"haru.platzDavor", kUnset}});
  // These outlive the field scopes: the second field has neither Kennzahl nor Sachbereich, so it
  // neither raises the number nor replaces the 11.
  expectTexts(render.globals, {{"kontext.feldMitKennzahl.nummer", "1"}, {"kontext.letzterSachbereich", "11"}});

  render.globals.setStringVariable("layout.pdf.zeilenabstand.erstesFeldImBlock", "2");
  // This call makes the next field a first one again, now with the spacing 2 set above instead of
  // 5. The count of fields with a Kennzahl is not reset and goes on to 2.
  attendant.beginMZIBereich(render.state, kInstance, 7);
  expectField({.feldformat = "String", .kennzahl = "178"},
              {{"haru.platzDavor", "2"}, {"mzibereich.aktuellerMZI", "7"}, {"kontext.feldMitKennzahl.nummer", "2"}});
}

// A state without global variables is no reason to throw: the field is skipped as a whole, leaving
// even its local scope empty, with one line in the log.
TEST(IteratorAttendant, SetsNothingWithoutGlobalVariables) {
  const CapturedLog log;
  FormatState state;
  const FormatStateVariables& local = state.openScope();
  UStK71GenericIteratorAttendant().beginFeld(state, kInstance, DataField({.wert = "a"}));
  EXPECT_EQ(local.getSize(), 0U);
  EXPECT_THAT(log.lines, ElementsAre("4: Kann auf den Variablenspeicher mit Gueltigkeitsbereich 1 nicht zugreifen - "
                                     "wird ignoriert!"));
}

TEST(IteratorAttendant, MarksARowWhoseFirstPositionIsNoCheckBox) {
  // Builds a row with a single entry. The mark depends on that entry alone: it must stand at
  // position 1 and use a template other than angabe_xfeld. Otherwise the variable is not set.
  const auto mark = [](std::string position, std::string vorlage) {
    XDBase row("mehrfachangabe");
    row.addChild(std::make_shared<XDBase>("angabe"));
    row.getChildren().front()->setAttributeMap({{"position", position}, {"vorlageRef", vorlage}});
    FormatState state;
    const FormatStateVariables& local = state.openScope();
    UStK71GenericIteratorAttendant().beginMehrfachangabe(state, FormatTemplateInstance(row));
    return textOf(local, "mehrfachangabe.hat.hilfsspalte");
  };
  EXPECT_EQ(mark("1", "angabe_text"), "ja");
  EXPECT_EQ(mark("1", "angabe_xfeld"), kUnset);
  EXPECT_EQ(mark("2", "angabe_text"), kUnset);
}

// The key is read as a number, so a plus sign does no harm, but a letter after it or a blank
// before it does. "10" is a number without a text and ends the same way.
TEST(KeyTexts, LegalForms) {
  const auto text = [](std::string key) {
    return BasicIteratorAttendant().getRechtsformText(DataField({.wert = key}));
  };
  for (const char* key : {"23", "+23"}) EXPECT_EQ(text(key), "GmbH u. Co. KG") << key;
  for (const char* key : {"23a", "", "10", " 23"}) EXPECT_EQ(text(key), "Schlüssel unbekannt") << key;
}

// The year limits are tested on both sides: 06 is valid up to 2011, 24 from 2006. The key must
// have both digits, so "3" is unknown where "03" is not.
TEST(KeyTexts, ReligionsByYear) {
  // Key 10 takes its text from a companion field, here 0101035 for 0101015. The second value is a
  // trap: 0101042 is just as far from 0101022 but must not be used.
  const Render render({{"/A/0101035", "Quäker"}, {"/A/0101042", "kein Begleitfeld"}});
  const struct {
    std::string key;
    int year;
    std::string text;
    std::string field = "/A/0101015";
  } cases[] = {
      {"06", 2011, "evangelisch-uniert"},     {"06", 2012, "Schlüssel unbekannt"},
      {"24", 2005, "Schlüssel unbekannt"},    {"24", 2006, "jüdische Gemeinde Hamburg"},
      {"20", 1999, "Schlüssel unbekannt"},    {"03", 2024, "Römisch-katholisch"},
      {"3", 2024, "Schlüssel unbekannt"},     {"10", 2024, "Quäker"},
      {"10", 2024, "Sonstige", "/A/0101022"}, {"10", 2011, "sonstige", "/A/0100402"},
  };
  for (const auto& c : cases) {
    const DataField field({.kennung = c.field, .wert = c.key});
    EXPECT_EQ(BasicIteratorAttendant().replaceReligionsschluessel(render.state, field, c.year), c.text) << c.key;
  }
  // The companion is numbered 20 higher. The block above has no value for it, so key 10 fell back
  // to the general text there.
  EXPECT_EQ(freieReligionField("0100402"), "0100422");
}

// DURCHREICHEN copies each property under its own name; Mapping uses the name of a matching
// variable. There feldformat is left out silently and only the unknown "fremd" is logged.
TEST(PropertyPublisherAttendant, MapsPropertiesOnlyWhenToldTo) {
  const DataItemDataField field({}, {{.name = "wert", .text = "a"},
                                     {.name = "index2", .type = entry_type_t::integer, .intValue = 7},
                                     {.name = "wertlaenge", .type = entry_type_t::unsignedInteger, .unsignedValue = 1},
                                     {.name = "feldformat", .text = "String"},
                                     {.name = "fremd", .text = "b"}});
  const CapturedLog log;
  const auto expectPublished = [&](std::string modus, const Texts& expected) {
    PropertyPublisherAttendant attendant;
    // The mode has to be set before beginIteration, as it is a parameter of the attendant and not
    // part of the state.
    attendant.getParameters()->setStringVariable("exportModus", modus);
    FormatState state;
    const FormatStateVariables& local = state.openScope();
    attendant.beginIteration(state, kInstance);
    attendant.beginFeld(state, kInstance, field);
    expectTexts(local, expected);
    // The size shows that nothing beyond the expected variables was written.
    EXPECT_EQ(local.getSize(), expected.size());
  };
  expectPublished("DURCHREICHEN",
                  {{"wert", "a"}, {"index2", "7"}, {"wertlaenge", "1"}, {"feldformat", "String"}, {"fremd", "b"}});
  expectPublished("Mapping", {{"feld.wert", "a"}, {"feld.index.2", "7"}, {"feld.wert.laenge", "1"}});
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("4: Fehlende Information, worunter die Property [fremd]")));
}

/// The block's text once its first field, in a scope of its own, has begun.
std::string completed(Render& render, std::string_view text, const Texts& blockVariables) {
  BlockVariableAttendant attendant;
  const Variables block(&render.state.openScope());
  define(*block, blockVariables);
  block->setStringVariable("block.text", text);
  // The block's scope is registered before any field is begun, so that the attendant can find the
  // text when a field arrives.
  attendant.registerContext(render.state, block);
  // The second field proves that the text is completed once: placeholders that came in with a
  // value would otherwise be expanded now.
  for (int field = 0; field < 2; ++field) {
    attendant.registerContext(render.state, &render.state.openScope(FormatState::ScopeKind::element));
    attendant.beginFeld(render.state, kInstance, DataField({}));
    // The completed text belongs in the block's scope; a copy in the field's scope would hide it.
    EXPECT_FALSE(render.state.getVariables(variable_scope_t::local)->hasEntry("block.text"));
    render.state.closeScope();
  }
  render.state.closeScope();
  return textOf(*block, "block.text");
}

// Names without a path are looked up in the block's context with its index, so $X.Wert$ reads
// /FV/G[2]/X. A Beteiligter also gets the name stored under /_Beteiligter_/ with his number.
TEST(BlockVariableAttendant, InsertsValuesAndIndicesButNeverExpandsThem) {
  Render render({{"/FV/G[2]/X", "x"},
                 {"/FV/G[2]/Y", "y"},
                 {"/FV/G[2]/Selbst", "$Selbst.Wert$ $#/FV/G$"},
                 {"/FV/G[2]/Beteiligter", "3"},
                 {"/_Beteiligter_/3", "Erika"},
                 {"/Vorsatz/Vorgang", "01"}});
  const Texts variables{{"kontext", "/FV/G"}, {"feld.kennung", "/FV/G/X"}, {"feld.index.1", "2"}};
  // Values and indices are replaced independently, and each kind stops at its first placeholder
  // that cannot be resolved. After $Leer.Wert$ the value of Y stays open but $#/FV$ still becomes
  // 1; after $#/UN$ it is the other way round.
  const Texts cases{
      {"$#/FV/G$. $X.Wert$ und $/FV/G/Y.Wert$!", "2. x und y!"},
      {"$/Vorsatz/Vorgang.Wert$", "Veranlagung"},
      {"$Selbst.Wert$ in $#/FV/G$", "$Selbst.Wert$ $#/FV/G$ in 2"},
      {"$X.Wert$ $Leer.Wert$ $Y.Wert$ $#/FV$", "x $Leer.Wert$ $Y.Wert$ 1"},
      {"$#/FV/G$ $#/UN$ $X.Wert$ $#/FV/G$", "2 $#/UN$ x $#/FV/G$"},
      {"Nr. $Beteiligter.Wert$:", "Nr. 3: (Erika)"},
      {"5 $ je Stück", "5 $ je Stück"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(completed(render, text, variables), expected);
}

// Without vetrixDV the rule set gives the path for a name, vordrucknr the first index and the
// current sub-area the root index, here /Anlage/AnlageBetrag with 2, 1 and root 3.
TEST(BlockVariableAttendant, GoesByFormAndSubAreaWhereFieldsHaveTwoIndices) {
  rules::DatenartKopf kopf = rules::test::kTestKopf;
  kopf.vetrixDV = false;
  const rules::test::TestRuleSet meta(rules::test::kTestContainer, rules::test::kTestFelder, kopf);
  const FakeValidator validator(meta);
  Render render({}, &validator);
  render.block->insertWert(tav2::TAVIdentifier("/Anlage/AnlageBetrag", {2, 1}, 3), "12,00");

  // An unknown name gives an empty text in this mode and does not stop the rest; the index
  // placeholder is left as it is.
  EXPECT_EQ(completed(render, "$AnlageBetrag.Wert$|$Nie.Wert$|$#/Anlage$",
                      {{"vordrucknr", "2"}, {"untersachbereich.aktuellerUSB", "3"}}),
            "12,00||$#/Anlage$");
  // The sub-area is read as a number, and without it the exception of the conversion reaches the
  // caller.
  EXPECT_THROW(completed(render, "$AnlageBetrag.Wert$", {{"vordrucknr", "2"}}), boost::bad_lexical_cast);
}

}  // namespace
}  // namespace norv::test
