/*
 * Runs the preparation of the print variables on small declarations and checks which variables
 * come out with which text. Most tests list cases for expectPrepared, which builds a Render per
 * case, calls fixate and merges the exports into the globals before comparing. The others call the
 * export methods of BaseFixation2 directly, with one map of class variables as input and another
 * that collects the exports. Failing input is covered in three forms: a variable left unset, a
 * logged message and an exception.
 */
#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "comp/norvtav2/print/fixations/BaseFixation2.h"
#include "comp/norvtav2/print/fixations/UStK71Vorbereitung.h"
#include "host/include/print/PrintException.h"
#include "tests/comp/norvtav2/print/PrintFixture.h"

namespace norv::test {
namespace {

using businesslogic::BaseFixation2;

// Class variables shared by the cases. The feldid entries hold the path of a field and not its
// value: feldid.stpfl1.nachname is /N/N1, so a case supplies that surname under /N/N1.
const Texts kKlassenVariablen{
    {"1031_kurz", "Kurz."},
    {"1031_lang", "Eins. Zwei. Drei."},
    {"1030_kurz", "Papier."},
    {"1030_lang", "Papier mit Bescheid."},
    {"1030_unterschriftlinie", "Linie"},
    {"block103031_beschreibung_zusatz", "Zusatz"},
    {"mitwirkung.berater", "Berater"},
    {"mitwirkung.telefon.feldid", "/USt2A/Mitwirk/Kontakt/E3002505"},
    {"mitwirkung.telefon.prefixWennNumerisch", "Telefon: "},
    {"prefix.steuernummer", "StNr "},
    {"prefix.ordnungsbegriff", "OB "},
    {"feldid.stpfl1.nachname", "/N/N1"},
    {"feldid.stpfl1.vorname", "/N/V1"},
    {"feldid.stpfl2.nachname", "/N/N2"},
    {"feldid.stpfl2.vorname", "/N/V2"},
};

/// One run of the preparation. `expected` is looked up among the global variables afterwards.
struct Case {
  Werte werte;
  iface::Steuerfall steuerfall;
  Texts klassenVariablen;
  Texts globals;
  // Called after the other inputs are in place, for settings that have no member here, such as a
  // different Empfaenger id.
  std::function<void(Render&)> adjust;
  const iface::ITaxFunctions* functions = &kTaxFunctions;
  Texts expected;
  // Left empty, the log isn't checked at all; it doesn't demand a silent run.
  std::string logged;
};

void expectPrepared(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // The distance from the first element is the index, so a failure names its case, counted from
    // 0.
    SCOPED_TRACE(util::concat("case ", &c - cases.data()));
    Werte werte{{"/Vorsatz/Zeitraum", "2024"}, {"/Vorsatz/OrdNrArt", "S"}, {"/Vorsatz/StNr", "9181081508155"}};
    // The case's values go behind the defaults, and cases rely on the later entry winning: a
    // second /Vorsatz/StNr of 123 replaces the default number.
    werte.insert(werte.end(), c.werte.begin(), c.werte.end());
    Render render(werte, &k71(), c.functions);
    render.parameter.steuerfall = c.steuerfall;
    // Id F together with 9181 leads to the office name Musterstadt Nord. The case that changes the
    // id to L gets the bare number instead.
    render.block->setEmpfaengerId("F");
    render.block->setEmpfaenger("9181");
    define(render.globals, c.globals);
    if (c.adjust) c.adjust(render);
    SimplyTypedMap klassenVariablen, exports;
    define(klassenVariablen, kKlassenVariablen);
    define(klassenVariablen, c.klassenVariablen);

    const CapturedLog log;
    ustk71::UStK71Vorbereitung().fixate(render.state, {}, klassenVariablen, exports);
    // Merged so that one lookup finds exported variables as well as those a case has preset and
    // expects to be kept, such as betriebsmodus in the last case of ModesAndMarkers.
    render.globals.addModifyEntries(exports);
    expectTexts(render.globals, c.expected);
    if (!c.logged.empty()) {
      EXPECT_THAT(log.lines, Contains(HasSubstr(c.logged)));
    }
  }
}

const iface::Steuerfall kAuthenticated{.mitSendAuthVersendet = true};
constexpr const char* kBerater = "/USt2A/Mitwirk/Mitwirk_Erkl/E3002602";
constexpr const char* kNachname = "/USt2A/Mitwirk/Bearb/E3002501";
constexpr const char* kTelefon = "/USt2A/Mitwirk/Kontakt/E3002505";

void wantNotice(Render& render) { render.block->setBescheid("1"); }

// The adviser's data has two possible places. In the fourth case, signed and without a notice, the
// surname moves from export.mitwirkung.nachname to the same name with .ende, and
// export.mitwirkung.ende becomes ja. With ohneDokumenttyp the type is empty and the surname stays
// in the first place, although that case is signed too.
TEST(Vorbereitung, DocumentTypeDecidesAdviserAndSignatureBlocks) {
  // The telephone prefix is added only to a numeric value. Blanks don't spoil that, so " 0123 "
  // gets it and keeps its blanks, while the slash in "0123/4" does. For FZDoMStB the long text is
  // split into sentences: "Eins. Zwei. Drei." fills the variables .1 to .3, the unnumbered one
  // holds just "-", and .4 stays unset.
  expectPrepared({
      {.werte = {{kBerater, "01"}, {kNachname, "Muster"}, {kTelefon, " 0123 "}},
       .expected = {{"export.dokument.typ", "KE"},
                    {"export.steuerfall.istSigniert", "nein"},
                    {"export.mitwirkung.berater", kUnset},
                    {"export.mitwirkung.nachname", "Muster"},
                    {"export.mitwirkung.aufbereiteteTelefonNr", "Telefon:  0123 "},
                    {"export.mitwirkung.ende", kUnset},
                    {"export.block103031.beschreibung", "Papier."},
                    {"export.block103031.beschreibung.zusatz", "Zusatz"},
                    {"export.block1030.unterschriftlinie", "Linie"}}},
      {.werte = {{kBerater, "1"}, {"/A/0100076", "1"}},
       .expected = {{"export.dokument.typ", "FZD"},
                    {"export.mitwirkung.berater", "Berater"},
                    {"export.mitwirkung.ende", "ja"},
                    {"export.block103031.beschreibung", "Papier mit Bescheid."},
                    {"export.block103031.beschreibung.zusatz", ""}}},
      {.steuerfall = kAuthenticated,
       .adjust = wantNotice,
       .expected = {{"export.dokument.typ", "FZDoMStB"},
                    {"export.steuerfall.istSigniert", "ja"},
                    {"export.mitwirkung.ende", kUnset},
                    {"export.block103031.beschreibung", "-"},
                    {"export.block103031.beschreibung.1", "Eins."},
                    {"export.block103031.beschreibung.3", "Drei."},
                    {"export.block103031.beschreibung.4", kUnset},
                    {"export.block1030.unterschriftlinie", kUnset}}},
      {.werte = {{kNachname, "Muster"}, {kTelefon, "0123/4"}},
       .steuerfall = kAuthenticated,
       .expected = {{"export.mitwirkung.nachname", kUnset},
                    {"export.mitwirkung.nachname.ende", "Muster"},
                    {"export.mitwirkung.aufbereiteteTelefonNr.ende", "0123/4"},
                    {"export.mitwirkung.ende", "ja"}}},
      {.werte = {{kBerater, "1"}, {kNachname, "Muster"}},
       .steuerfall = kAuthenticated,
       .adjust = [](Render& render) { render.parameter.ohneDokumenttyp = true; },
       .expected = {{"export.dokument.typ", ""},
                    {"export.mitwirkung.nachname", "Muster"},
                    {"export.block103031.beschreibung", "Kurz."}}},
  });
}

// With OrdNrArt O the default tax number is still in the declaration but isn't printed. The key
// area then gets a single blank, and a text in ordnungsbegriff.text.stb_erste_seite_druck replaces
// X1 on the first page only.
TEST(Vorbereitung, TaxNumberOrWhatStandsInForIt) {
  const auto pages = [](std::string first, std::string keyArea, std::string further) {
    return Texts{{"steuernummer_oder_ordnungsbegriff_seite1", first},
                 {"steuernummer_oder_ordnungsbegriff_seite1_sb", keyArea},
                 {"steuernummer_oder_ordnungsbegriff_seite2ff", further}};
  };
  const auto everywhere = [&](std::string text) { return pages(text, text, text); };
  const Werte neu{{"/Vorsatz/OrdNrArt", "O"}, {"/Vorsatz/Ordnungsbegriff", "X1"}};
  // 9181081508155 is printed as 181/815/08155. If the conversion fails, as for 123, or there are
  // no tax functions, the raw number follows the prefix. An Aktenzeichen of 4711 becomes 47/11,
  // but a missing one, like the unknown kind B, leaves all three variables unset and logs why.
  expectPrepared({
      {.expected = everywhere("StNr 181/815/08155")},
      {.werte = {{"/Vorsatz/StNr", "123"}}, .expected = everywhere("StNr 123")},
      {.functions = nullptr, .expected = everywhere("StNr 9181081508155")},
      {.werte = neu, .expected = pages("OB X1", " ", "OB X1")},
      {.werte = neu,
       .klassenVariablen = {{"ordnungsbegriff.text.stb_erste_seite_druck", "siehe"}},
       .expected = pages("OB siehe", " ", "OB X1")},
      {.werte = {{"/Vorsatz/OrdNrArt", "A"}, {"/Vorsatz/Aktenzeichen", "4711"}},
       .expected = everywhere("Aktenzeichen: 47/11")},
      {.werte = {{"/Vorsatz/OrdNrArt", "A"}}, .expected = everywhere(kUnset), .logged = "4: convertToBescheidEWAz: "},
      {.werte = {{"/Vorsatz/OrdNrArt", "B"}}, .expected = everywhere(kUnset), .logged = "4: Weder Steuernummer"},
  });
}

// A missing norv.betriebsmodus means client, whereas "x" is no number, is logged as 0 and gives
// unbekannt. Likewise a missing norv.print.modus gives UNKNOWN and an unsupported 7 gives
// UNGUELTIG. Values already among the globals take precedence: the last case stays server and
// signed, though its other input would lead to client and nein.
TEST(Vorbereitung, ModesAndMarkers) {
  const std::string modus = "export.norvprint.betriebsmodus", testfall = "export.steuerfall.istTestfall";
  expectPrepared({
      {.expected = {{modus, "client"}, {testfall, "nein"}, {"export.druckmodus", "UNKNOWN"}},
       .logged = "3: Betriebsmodus per Variable norv.betriebsmodus NICHT angegeben"},
      {.steuerfall = {.testmerker = "000000000"},
       .globals = {{"norv.betriebsmodus", "1"}, {"norv.print.modus", "2"}},
       .expected = {{modus, "server"}, {testfall, "nein"}, {"export.druckmodus.hinweis", " "}}},
      {.steuerfall = {.testmerker = "000000001"},
       .globals = {{"norv.betriebsmodus", "x"}, {"norv.print.modus", "7"}},
       .expected = {{modus, "unbekannt"}, {testfall, "ja"}, {"export.druckmodus", "UNGUELTIG"}},
       .logged = "4: Unbekannter Betriebsmodus von norvprint: 0"},
      {.globals = {{modus, "server"}, {"export.steuerfall.istSigniert", "ja"}},
       .expected = {{modus, "server"}, {"export.steuerfall.istSigniert", "ja"}}},
  });
}

// The transmission time is cut into date and time, so 20250305134507 gives 05.03.2025 and
// 13:45:07. Text that doesn't fit, such as "gestern", leaves both unset. A one-digit year has no
// two-digit short form, hence the empty text for 7.
TEST(Vorbereitung, FactsAboutTheCase) {
  const std::string datum = "export.meta.datenuebermittlung.datum", zeit = "export.meta.datenuebermittlung.zeit";
  // The file name is made of year, dateinamenteil, tax number and the ids, each id after an
  // underscore. Slashes become underscores so that the number adds no directory: 7 and "/../x"
  // give 7_.._x, followed by _Preview in a preview.
  expectPrepared({
      {.werte = {{"/Vorsatz/ID", "11"}, {"/Vorsatz/IDEhefrau", "22"}},
       .steuerfall = {.hashcode = "abc", .uebermittlungszeitpunkt = "20250305134507", .dateinamenteil = "USt"},
       .globals = {{"norv.print.norvPrintVersion", "1, 2"}},
       .adjust = [](Render& render) { render.block->setCopyright("(c)"); },
       .expected = {{datum, "05.03.2025"},
                    {zeit, "13:45:07"},
                    {"export.meta.ausfertigungsdatum", "05.03.2025"},
                    {"export.hashcode", "abc"},
                    {"export.meta.copyright", "(c)"},
                    {"export.meta.fusstext", kUnset},
                    {"export.meta.finanzamtname", "Musterstadt Nord"},
                    {"export.meta.veranlagungszeitraum.kurzform", "24"},
                    {"export.meta.programmversion", "gedruckt mit NoRV-Print 1/pruvan_2024 43.2.4"},
                    {"norvprint.output.filename", "2024USt9181081508155_11_22.pdf"}}},
      {.werte = {{"/Vorsatz/Zeitraum", "7"}, {"/Vorsatz/StNr", "/../x"}},
       .adjust = [](Render& render) { render.parameter.vorschau = true; },
       .expected = {{"export.meta.veranlagungszeitraum.kurzform", ""},
                    {"norvprint.output.filename", "7_.._x_Preview.pdf"}}},
      {.steuerfall = {.uebermittlungszeitpunkt = "gestern"},
       .expected = {{datum, kUnset}, {zeit, kUnset}},
       .logged = "4: Uebermittlungszeitpunkt \"gestern\""},
      {.adjust = [](Render& render) { render.block->setEmpfaengerId("L"); },
       .expected = {{"export.meta.finanzamtname", "9181"}},
       .logged = "4: Kann Namen fuer Finanzamt mit Nr=9181"},
  });
}

// One of surname and first name is enough for a person. If the first person has neither, the
// variable stays unset with a message, unless stpfl.name.optional is ja, which gives an empty text
// without a name.
TEST(Vorbereitung, NamesAndListedFields) {
  const std::string namen = "export.steuernamen";
  // The last case exports listed fields under the prefix followed by the path, so f and /N/N1 make
  // f/N/N1. An optional field that isn't in the declaration is left out.
  expectPrepared({
      {.werte = {{"/N/N1", "A"}, {"/N/V1", "B"}, {"/N/N2", "C"}, {"/N/V2", "D"}}, .expected = {{namen, "A B und C D"}}},
      {.werte = {{"/N/V1", "B"}, {"/N/V2", "D"}}, .expected = {{namen, "B und D"}}},
      {.werte = {{"/N/N2", "C"}}, .expected = {{namen, kUnset}}, .logged = "Entweder >/N/N1< oder >/N/V1<"},
      {.klassenVariablen = {{"stpfl.name.optional", "ja"}}, .expected = {{namen, ""}}},
      {.werte = {{"/N/N1", "A"}, {"/N/V1", "B"}},
       .klassenVariablen = {{"feldvariablen.feldids", "/N/N1"},
                            {"feldvariablen.feldids.optional", "/N/N2,/N/V1"},
                            {"prefix.feldvariablen", "f"}},
       .expected = {{"f/N/N1", "A"}, {"f/N/V1", "B"}, {"f/N/N2", kUnset}}},
  });
}

TEST(Vorbereitung, ExportsNothingWithoutADeclarationOrItsYear) {
  SimplyTypedMap none, exports;
  FormatState withoutData;
  withoutData.addService(DataSetServiceNoRVDataImpl::getDataSetServiceName(),
                         makeObject<DataSetServiceNoRVDataImpl>(nullptr));
  // A service without a declaration makes this class return quietly, while the base class throws
  // for the same state.
  ustk71::UStK71Vorbereitung().fixate(withoutData, {}, none, exports);
  EXPECT_THROW(BaseFixation2().fixate(withoutData, {}, none, exports), PrintException);

  Render render(Werte{{"/Vorsatz/Zeitraum", "20x4"}});
  EXPECT_THROW(ustk71::UStK71Vorbereitung().fixate(render.state, {}, none, exports), boost::bad_lexical_cast);
  // Nothing may be written before the year has been converted. The map is shared with the calls
  // above, so this covers them as well.
  EXPECT_EQ(exports.getSize(), 0U);
}

TEST(BaseFixation2, DebugVariablesRunUpToTheFirstGapInADebugPrint) {
  // Gives three kinds of answer by name: nothing for D.4, a plain field without the property D for
  // D.2, and a field with that property for the rest.
  struct DebugService : DataSetServiceNoRVDataImpl {
    using DataSetServiceNoRVDataImpl::DataSetServiceNoRVDataImpl;
    BaseIntrusivePtr<DataField> findDataField(std::string_view name) const override {
      if (name == "D.4") return nullptr;
      if (name == "D.2") return makeObject<DataField>(DataField::Facts{});
      return makeObject<DataItemDataField>(DataField::Facts{.wert = "wert"},
                                           std::vector<DataItemProperty>{{.name = "D", .text = std::string(name)}});
    }
  };
  Render render;
  FormatState state;
  state.addService(DebugService::getDataSetServiceName(), makeObject<DebugService>(&render.daten));
  FormatStateVariables& globals = state.createGlobalScope();
  SimplyTypedMap exports;

  // Without norv.print.modus the call exports nothing; with 3 it counts up from D.1. D.2 is passed
  // over without ending the run, the null for D.4 ends it, and so D.5 stays unset although the
  // service would answer for it.
  BaseFixation2().exportFeldwerte(state, exports, "D");
  EXPECT_EQ(exports.getSize(), 0U);
  globals.setIntVariable("norv.print.modus", 3);
  BaseFixation2().exportFeldwerte(state, exports, "D");
  expectTexts(exports, {{"D.1", "wert"}, {"D.2", kUnset}, {"D.3", "wert"}, {"D.5", kUnset}});
}

TEST(BaseFixation2, PeriodAndTaxNumber) {
  const BaseFixation2 base;
  SimplyTypedMap klassenVariablen, exports;
  const Texts periods{
      {"", "Kalenderjahr 2024"}, {"03", "März 2024"}, {"41", "1. Kalendervierteljahr 2024"}, {"13", " 2024"}};
  // The code also serves as the name of the exported variable, so the same map is both input and
  // expectation. 41 is the first quarter, while 13 is neither month nor quarter and leaves the
  // name before " 2024" empty.
  for (const auto& [code, text] : periods) base.exportVeranlagungszeitraum(exports, code, "2024", code);
  expectTexts(exports, periods);
  EXPECT_THROW(base.exportVeranlagungszeitraum(exports, "v", "2024", "Q1"), boost::bad_lexical_cast);

  define(klassenVariablen, kKlassenVariablen);
  EXPECT_TRUE(base.exportSteuernummer(&kTaxFunctions, "9181081508155", klassenVariablen, exports, "gut"));
  // Here a failed conversion returns false and exports nothing; the raw number that the
  // preparation prints in this case isn't supplied by this call.
  EXPECT_FALSE(base.exportSteuernummer(&kTaxFunctions, "1", klassenVariablen, exports, "schlecht"));
  expectTexts(exports, {{"gut", "StNr 181/815/08155"}, {"schlecht", kUnset}});
  EXPECT_EQ(base.stripCheckPrefix("checkust"), "ust");
}

TEST(BaseFixation2, Senders) {
  Render render({{"/A/Vor", "Erika"},
                 {"/A/Nach", "Beispiel"},
                 {"/A/Str", "Weg"},
                 {"/A/Nr", "1"},
                 {"/A/Fach", "77"},
                 {"/A/Plz", "81234"},
                 {"/A/Ort", "Ulm"},
                 {"/A/Tel", "0123"},
                 {"/A/Mail", "e@b.example"}});
  const BaseFixation2 base;
  SimplyTypedMap klassenVariablen, exports;
  define(klassenVariablen, {{"absender.prefix.telefonnr", "Tel. "}, {"absender.prefix.email", "E-Mail "}});

  // The members name fields, not values: Vor is found as /A/Vor. Titel has no field and drops out
  // of the name. Street and post box are both given, and the street wins.
  BaseFixation2::Absender absender{1, "Von", {"Titel", "Vor", "Nach"}, "Str", "Nr", "Plz", "Ort", "Fach", "Tel"};
  EXPECT_TRUE(
      base.exportAbsender(render.state, klassenVariablen, exports, absender, BaseFixation2::NameOrder::surnameFirst));
  // Assigning a new value clears the members not listed, so no street is left from the first
  // sender and the post box takes its line. Fax names no field, so the telephone line is omitted,
  // prefix included.
  absender = {.nummer = 2, .namen = {"Vor", "Nach"}, .postfach = "Fach", .telefon = "Fax", .email = "Mail"};
  EXPECT_TRUE(base.exportAbsenderAusDaten(render.state, klassenVariablen, exports, absender));
  expectTexts(exports, {{"export.absender.1.ueberschrift", "Von"},
                        {"export.absender.1.name", "Beispiel Erika"},
                        {"export.absender.1.strasseMitHausNr", "Weg 1"},
                        {"export.absender.1.plzort", "81234 Ulm"},
                        {"export.absender.1.telefonnr", "Tel. 0123"},
                        {"export.absender.1.email", kUnset},
                        {"export.absender.2.name", "Erika Beispiel"},
                        {"export.absender.2.strasseMitHausNr", "Postfach 77"},
                        {"export.absender.2.telefonnr", kUnset},
                        {"export.absender.2.email", "E-Mail e@b.example"}});

  // With no stores the short form reports false rather than throwing.
  FormatState empty;
  EXPECT_FALSE(base.exportAbsenderKurz(empty, klassenVariablen, exports, absender));
}

}  // namespace
}  // namespace norv::test
