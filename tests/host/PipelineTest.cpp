// An envelope's way through the built library: read, process, write.

#include <fstream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "tests/host/LoadedPlugin.h"
#include "tests/support/PdfText.h"
#include "tests/support/TemporaryDirectory.h"

namespace norv::test {
namespace {

using testing::MatchesRegex;

// The code of a check that found at least one error. Hints found beside it do not change it, as
// ReportsFindingsWithAllThatLocatesThem shows.
constexpr ResultCode kErrors = 610001002;
constexpr ResultCode kHints = 610001003;

/// The small firm with some edits, and all that is to come of it.
struct Case {
  Edits edits;
  // Zero is success, so a row that gives nothing but edits demands a clean pass: code 0, no log
  // line, no finding.
  ResultCode code = 0;
  /// How each warning and error in the log begins.
  std::vector<std::string> log;
  // In the order of keysOf: numbers from the header checks first, then the keys of the findings.
  std::vector<std::string> keys;
  // Goes into the transfer data of the filing's options, not into the envelope's Hersteller
  // element.
  std::string manufacturer;
};

class Pipeline : public LoadedPlugin {
 protected:
  // Checks each row with a filing of its own on the fixture's one session. Log lines are compared
  // by their beginnings, but their number and order must match, and an empty list demands an empty
  // log. An extra warning therefore fails a row just as a missing one does.
  void expect(const std::vector<Case>& cases) {
    for (const Case& row : cases) {
      SCOPED_TRACE(testing::PrintToString(row.edits) + row.manufacturer);
      log_.lines.clear();
      Filing filing(smallFirmEnvelope(row.edits));
      filing.getOptions().transferData.herstellerId = row.manufacturer;
      EXPECT_EQ(session_.check(filing), row.code);
      EXPECT_EQ(keysOf(filing), row.keys);
      std::vector<testing::Matcher<std::string>> lines;
      for (const std::string& start : row.log) lines.push_back(StartsWith(start));
      EXPECT_THAT(log_.lines, ElementsAreArray(lines));
    }
  }

  // Checks a sound envelope for which a PDF was requested, without ever printing it. The log is
  // cleared first, so that the caller can compare the lines of this one check.
  ResultCode checkBeforePrinting(const std::string& pdf) {
    log_.lines.clear();
    Filing filing(smallFirmEnvelope());
    filing.requestPrint(pdf);
    return session_.check(filing);
  }
};

// Both arguments go in as they are, so that tests can put white space around the id and the
// number.
Edits::value_type recipient(const std::string& kind, const std::string& text) {
  return {"Empfaenger", "<Empfaenger id='" + kind + "'>" + text + "</Empfaenger>"};
}

// The % stands for the edited element itself: here Hersteller stays and Zusatz follows it. In the
// same way "%%" doubles an element, and "%" in front of new text appends a sibling.
Edits infos(int count, const std::string& text) {
  std::string all;
  for (int i = 0; i < count; ++i) all += "<Info>" + text + "</Info>";
  return {{"Hersteller", "%<Zusatz>" + all + "</Zusatz>"}};
}

// Replaces Bescheid by up to three siblings. An empty argument leaves its element out altogether
// instead of writing an empty one, so returnChannel("1", "") holds Bescheid alone.
Edits returnChannel(const std::string& bescheid, const std::string& kind, const std::string& key = "") {
  const auto element = [](const std::string& name, const std::string& text) {
    return text.empty() ? "" : '<' + name + '>' + text + "</" + name + '>';
  };
  return {{"Bescheid", element("Bescheid", bescheid) + element("ArtRueckuebermittlung", kind) +
                           element("SchluesselRueckuebermittlung", key)}};
}

const std::string kPublicKey = "MCowBQYDK2VwAyEAE5RjOtllW8c6JCmei9W0KWy3WXiPW5KSkrUhEU+Z96Y=";
const std::string kNoValidKey =
    "4: Das Element <SchluesselRueckuebermittlung> enthaelt keinen gueltigen oeffentlichen Schluessel";

TEST_F(Pipeline, RefusesAnEnvelopeItCannotRead) {
  // Where one edit gives two log lines, both are expected in this order. None of these rows has a
  // finding: an envelope refused while reading does not get as far as the checks.
  expect({
      {{{"Sivrel", "<Sivrel>"}}, 610301006, {"4: Fehler beim Lesen der XML-Daten: "}},
      {{{"DatenTeil", ""}}, 610301252, {"4: Keinen DatenTeil in den XML-Daten gefunden"}},
      {{{"Nutzdatenblock", ""}}, 610301006, {"4: Kein Nutzdatenblock in den XML-Daten gefunden"}},
      {{{"Nutzdaten", "%%"}}, 610301109, {"4: Mehrere Nutzdaten-Elemente innerhalb des 1. Nutzdatenblocks gefunden"}},
      {{{"Nutzdatenblock", "%<Nutzdatenblock/>%"}},
       610301006,
       {"4: Kein Nutzdaten-Element innerhalb des 2. Nutzdatenblock gefunden"}},
      {{{"K71", "<K71><A/></K71>"}},
       610301006,
       {"4: Das Einlesen durch den TAV-Reader hat 1 Fehler geliefert: ",
        "4: Einlesefehler: Code VersionNotSet; Text \"The version information for the model is not set.\""}},
      {{{"K71", "%%"}},
       610301006,
       {"4: TAV  ", "4: XMLException aufgetreten, Nachricht: Fehler beim Parsen des eXMLs: "}},
      {{{"Nutzdaten", "<Nutzdaten/>"}},
       610001001,
       {"4: Laufzeitfehler aufgetreten, Nachricht: Die uebergebenen Nutzdaten duerfen nicht leer sein"}},
  });

  std::string latin1 = smallFirmEnvelope();
  // Only the declared encoding changes, the bytes stay as they were, so it is the declaration that
  // gets refused.
  Filing filing(latin1.replace(latin1.find("UTF-8"), 5, "ISO-8859-1"));
  EXPECT_EQ(session_.read(filing), 610301006);
  // Nothing was read that a later call could take for a declaration.
  EXPECT_EQ(session_.process(filing), 610001017);
  // Calling on after a failed read is allowed: process and write both answer with the code for an
  // inconsistent state.
  EXPECT_EQ(session_.write(filing), 610001017);
  // The log was not cleared between the three calls, so only its last line belongs to write.
  EXPECT_EQ(log_.lines.back(), "4: Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor");
}

TEST_F(Pipeline, RefusesASecondBlockAndWhatOnlyItMayInsert) {
  // The line for one field that the sender filled although it is marked as inserted.
  const auto inserted = [](const std::string& path) {
    return "4: Nutzdaten enthalten das Feld \"" + path + "\" mit dem Eingefuegt-Kennzeichen \"J\" oder \"P\"";
  };
  // A second block is refused by its code alone, without a log line. Nine Info elements pass and
  // ten do not. "#" may begin an Info but "#!" may not, since the library begins its own mapping
  // text with it, see WritesTheHeaderBackWithItsMappingText. In the last row both fields are
  // reported in one run, Bundesfinanzamtsnummer first although TeleNummer comes first in the
  // envelope.
  expect({
      {{{"Nutzdatenblock", "%%"}}, 610301110},
      {{{"NutzdatenTicket", "<NutzdatenTicket>../a</NutzdatenTicket>"}}},
      {infos(1, "#")},
      {infos(1, "#!"),
       610301006,
       {"4: In einem NutzdatenHeader beginnt der Inhalt eines Zusatz/Info-Elements mit der Zeichenfolge \"#!\"."}},
      {infos(9, "x")},
      {infos(10, "x"),
       610301200,
       {"4: Fuer diese Datenartversion sind hoechstens 9 Elemente im Zusatz-Info-Element erlaubt"}},
      {{{"Copyright", "%<TeleNummer>ABC</TeleNummer><Bundesfinanzamtsnummer>9181</Bundesfinanzamtsnummer>"}},
       610301106,
       {inserted("/Vorsatz/Bundesfinanzamtsnummer"), inserted("/Vorsatz/TeleNummer")}},
  });
}

TEST_F(Pipeline, RefusesDataReturnValuesRatherThanDroppingThem) {
  // Puts attributes into the start tag of an element and keeps the rest. For K71, substr(4) drops
  // "<K71", and what followed it, other attributes included, goes behind the new ones.
  const auto with = [](const std::string& name, const std::string& attributes) -> Edits::value_type {
    const std::string element = elementOf(smallFirmEnvelope(), name);
    return {name, '<' + name + ' ' + attributes + element.substr(name.size() + 1)};
  };
  const std::vector<std::string> refused = {
      "4: Fuer diese Kombination von Datenart und Testmerker duerfen keine KIVO-bezogenen Angaben gemacht werden"};
  // The attributes are tried on the root of the declaration as well as on single fields, and the
  // answer has to be the same.
  expect({
      {{with("K71", "kivoId='k1'")}, 610301170, refused},
      {{with("K71", "verifikationsId='v1'")}, 610301170, refused},
      {{with("E3002203", "referenzId='r1'")}, 610301170, refused},
      {{with("Best_Art", "referenzId='r1'")}, 610301170, refused},
      // Empty, they hold nothing that could be lost.
      {{with("K71", "kivoId='' verifikationsId=''"), with("E3002203", "referenzId=''")}},
  });
}

TEST_F(Pipeline, WantsTheTaxNumbersOwnOfficeAsRecipient) {
  const std::string unknownOffice = "4: Empfaenger im NutzdatenHeader enthaelt ungueltige Bundesfinanzamtnummer";
  // White space around the id and the number does not count. A wrong office or the id "L" is a
  // finding of the header checks and leaves the log empty, while the id "X" ends the check with a
  // code and a log line of its own. 9981 agrees with the start of the tax number beside it and is
  // still refused: matching is not enough, the office has to be known too.
  expect({
      {{recipient(" F ", "\n 9181\t")}},
      {{recipient("F", "9182")}, kErrors, {}, {"10010"}},
      {{recipient("L", "9181")}, kErrors, {}, {"10422"}},
      // 10436: the recipient is where the field "Bundesfinanzamtsnummer" comes from.
      {{recipient("F", "")}, kErrors, {}, {"10422", "10010", "10436"}},
      {{{"NutzdatenHeader", ""}}, kErrors, {}, {"10422", "10436"}},
      {{recipient("X", "9181")},
       610001869,
       {"4: Als Empfaenger id im NutzdatenHeader ist der Wert 'F' (fuer Finanzamtsnummer) anzugeben"}},
      {{recipient("F", "9981"), {"StNr", "<StNr>9981081508155</StNr>"}}, 610001038, {unknownOffice}},
      {{recipient("F", "Amt"), kNewTaxpayer[0], kNewTaxpayer[1]}, 610001038, {unknownOffice}},
  });
}

TEST_F(Pipeline, ChecksTheReturnChannelAndItsKey) {
  // Logged beside finding 10150. Bescheid "1" needs INTERNET and "2" needs the element to be
  // missing, so both directions are tried below.
  const std::string inconsistent =
      "4: Falls eine Bescheidabholung gewünscht ist, darf das Element <ArtRueckuebermittlung> nur den Wert "
      "\"INTERNET\" enthalten, andernfalls darf es nicht angegeben werden";
  const auto withKey = [](const std::string& key) { return returnChannel("1", "INTERNET", key); };
  // The key has 60 characters. Cut to 40, or changed to 59 + 5 = 64, it is still a multiple of 4,
  // so it can be decoded and fails the key check instead. With "AAA" it has 63 and fails in
  // decoding, which gives the same code but another line. "PK" and the key "10001" pass or fail
  // with the manufacturer alone. With Bescheid "2" the key is not looked at: its mere presence is
  // finding 10437.
  expect({
      {returnChannel("1", "INTERNET")},
      {returnChannel("1", ""), kErrors, {inconsistent}, {"10150"}},
      {returnChannel("2", "INTERNET"), kErrors, {inconsistent}, {"10150"}},
      {returnChannel("1", "PK"), kErrors, {inconsistent}, {"10150"}, "201"},
      {returnChannel("1", "PK"), 0, {}, {}, "00200"},

      {withKey(kPublicKey)},
      {withKey(kPublicKey.substr(0, 40)), 610001048, {kNoValidKey}},
      {withKey(kPublicKey.substr(0, kPublicKey.size() - 1) + "AAAAA"), 610001048, {kNoValidKey}},
      // A character outside the alphabet is decoded all the same; the key check refuses what comes of it.
      {withKey("abc#defg"), 610001048, {kNoValidKey}},
      {withKey(kPublicKey + "AAA"),
       610001048,
       {"4: Die Daten im Element <SchluesselRueckuebermittlung> liegen nicht in einer gueltigen Base64-Kodierung vor: "
        "Invalid source, size is not a multiple of 4"}},
      {returnChannel("2", "", "no key at all"), kErrors, {}, {"10437"}},

      {withKey("10001"), 0, {}, {}, "10002"},
      {withKey("10001"), 610001048, {kNoValidKey}, {}, "10003"},
      {withKey("10003"), 610001048, {kNoValidKey}, {}, "10002"},
  });
}

TEST_F(Pipeline, MakesSureThatThePdfCanBeWrittenAndLeavesNoTrace) {
  const TemporaryDirectory folder;
  std::ofstream(folder / "older.pdf") << "older";
  EXPECT_EQ(checkBeforePrinting(folder / "new.pdf"), 0);
  EXPECT_EQ(checkBeforePrinting(folder / "older.pdf"), 0);
  // The check of new.pdf may not leave an empty file behind, and the one of older.pdf may not
  // truncate what is there.
  EXPECT_THAT(folder.list(), ElementsAre("older.pdf"));
  EXPECT_EQ(contentOf(folder / "older.pdf"), "older");

  // The folder "no" does not exist, so the file cannot be created. A locked file below gives the
  // same code and differs in its log line.
  EXPECT_EQ(checkBeforePrinting(folder / "no/new.pdf"), 610501004);
  EXPECT_THAT(log_.lines,
              ElementsAre("4: PDF-Datei fuer Ausdruck kann nicht angelegt werden: " + folder / "no/new.pdf"));
  EXPECT_EQ(checkBeforePrinting(""), 610001032);

  // Plays a viewer that has the PDF open. flock binds a lock to the open file, not to the process,
  // so this shared lock can stand in the library's way although both run in one process.
  const int viewer = ::open((folder / "older.pdf").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(viewer, LOCK_SH), 0);
  EXPECT_EQ(checkBeforePrinting(folder / "older.pdf"), 610501004);
  EXPECT_THAT(log_.lines, ElementsAre(StartsWith("4: PDF-Datei fuer Ausdruck kann nicht beschrieben werden: ")));
  ::close(viewer);
}

TEST_F(Pipeline, ReportsFindingsWithAllThatLocatesThem) {
  Filing filing(smallFirmEnvelope({kWithHint, {"Abz_VoSt", "%<Ig_Erw/>"}}));
  EXPECT_EQ(session_.check(filing), kErrors);
  // Joins the whole finding into one string, so that a single comparison covers each part and a
  // mismatch shows them together. A part without a value leaves two bars side by side, as the form
  // line of the first finding does.
  const auto describe = [](const host::Finding& f) {
    return util::concat(f.severity == host::Severity::hint ? "hint" : "error", '|', f.ticket, '|', f.field, '|',
                        f.lastIndex, '|', f.firstIndex, '|', f.formLine, '|', f.origin, '|', f.key, '|', f.message);
  };
  const auto& findings = filing.getResults().findings;
  // An ASSERT, because the lines below index the first two findings. The formal error comes before
  // the hint.
  ASSERT_THAT(keysOf(filing), ElementsAre("kontextLeer", "30097"));
  EXPECT_EQ(describe(findings[0]),
            "error|1|/USt2A[1]/Ig_Erw[1]||1||formalePruefung|kontextLeer|Der Kontext '/USt2A[1]/Ig_Erw[1]' ist leer.");
  EXPECT_EQ(describe(findings[1]),
            "hint|1|/USt2A[1]/Allg[1]/Unternehmen[1]/Adr[1]/E3001203[1]|1|1|8|/USt2A/Allg/Unternehmen/Adr/USt_30097|"
            "30097|Es wurde eine Straße eingegeben, aber keine Hausnummer. Bitte die Hausnummer ergänzen.");
}

TEST_F(Pipeline, TakesATestDateOnlyForATestCase) {
  // The first of January 2025 is the first date tried that passes without a hint. The same date
  // without the test marker is refused, and a malformed date has a code of its own.
  const struct {
    std::string date;
    bool testCase;
    ResultCode code;
  } rows[] = {{"20241231", true, kHints},  // the year is not over
              {"20250101", true, 0},
              {"20250101", false, 610001019},
              {"2025", true, 610001861}};
  for (const auto& [date, testCase, code] : rows) {
    Filing filing(smallFirmEnvelope());
    if (testCase) filing.markAsTestCase();
    // The test date is a setting of the session, so each row needs a new one; the loaded plug-in
    // is shared.
    EXPECT_EQ(Session(plugin_, {.testDate = date}).check(filing), code) << date;
  }
}

TEST_F(Pipeline, WritesTheHeaderBackWithItsMappingText) {
  // Drops ProduktName and puts an escaped character and an XML comment into DatenLieferant.
  // Written back, the escape has to survive, while the comment vanishes and the text around it
  // closes up to "A &amp; B".
  Filing filing(smallFirmEnvelope(
      {{"ProduktName", ""},
       {"Hersteller", "%<DatenLieferant>A &amp; <!-- c -->B</DatenLieferant><Zusatz><Info>i</Info></Zusatz>"}}));
  ASSERT_EQ(session_.check(filing), 0);
  ASSERT_EQ(session_.write(filing), 0);
  std::string written = filing.getOutputXml();
  // Takes out the line breaks and tabs of the layout, so that the header can be compared as one
  // string. The spaces between attributes stay.
  std::erase_if(written, [](char c) { return c == '\r' || c == '\n' || c == '\t'; });
  EXPECT_THAT(written,
              StartsWith("<Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>1</NutzdatenTicket>"
                         "<Empfaenger id=\"F\">9181</Empfaenger><Hersteller><ProduktVersion>1.0</ProduktVersion>"
                         "</Hersteller><DatenLieferant>A &amp; B</DatenLieferant><Zusatz><Info>i</Info>"
                         "<Info>#!K71_2024_7.0</Info></Zusatz></NutzdatenHeader><Nutzdaten><K71 "));
  EXPECT_THAT(written, testing::EndsWith("</K71></Nutzdaten></Nutzdatenblock>"));
}

TEST_F(Pipeline, KeepsTheBlocksInTheirNamespaceWhenTheEnvelopeUsesAPrefix) {
  const std::string uri = "\"http://www.norv.example/sivrelxml/schema/v11\"";
  const std::string before = "<s:Sivrel xmlns:s=" + uri + "><s:DatenTeil>";
  // The wrapper binds the namespace to the prefix s alone. The block declares it again as its
  // default, and without that declaration its unprefixed elements would be in no namespace.
  const std::string start = "<Nutzdatenblock xmlns=" + uri + '>';
  const std::string small = smallFirmEnvelope();
  Filing filing(before + start + elementOf(small, "NutzdatenHeader") + elementOf(small, "Nutzdaten") +
                "</Nutzdatenblock></s:DatenTeil></s:Sivrel>");
  ASSERT_EQ(session_.check(filing), 0);
  ASSERT_EQ(session_.write(filing), 0);
  // Compares the text and not just the meaning: prefix, wrapper and the block's own xmlns have to
  // come back as they were.
  EXPECT_THAT(filing.getOutputEnvelope(), StartsWith(before + start));
}

TEST_F(Pipeline, WritesEveryValueBackAndAddsOnlyTheTeleNummer) {
  Filing filing(example("full.xml"));
  ASSERT_EQ(session_.check(filing), 0);
  ASSERT_EQ(session_.write(filing), 0);
  const std::string& teleNumber = filing.getResults().teleNumber;
  // Three characters without 0 and O: 7KX fits, 70X does not.
  EXPECT_THAT(teleNumber, MatchesRegex("[1-9A-NP-Z]{3}"));

  std::string expected = elementOf(example("full.xml"), "K71");
  // Removes the layout from the example, from each line break up to the next tag: "\n  <StNr>"
  // becomes "<StNr>". A line break inside a value would be lost as well, so the example must not
  // hold one.
  for (std::size_t at = 0; (at = expected.find('\n', at)) != expected.npos;) {
    expected.erase(at, expected.find('<', at) - at);
  }
  // The one addition that is allowed, at the place where it is expected. Since the whole K71
  // element is compared, any other change to a value, its order or its escaping fails the test.
  expected.insert(expected.find("<OrdNrArt>"), "<TeleNummer>" + teleNumber + "</TeleNummer>");
  EXPECT_EQ(elementOf(filing.getOutputXml(), "K71"), expected);
}

TEST_F(Pipeline, GivesANewTaxpayerAnOrderKeyOnceTheDeclarationCanBeSent) {
  Edits edits = kNewTaxpayer;
  edits.push_back({"E3000901", "<E3000901>Müller GmbH &amp; Co KG</E3000901>"});
  Filing filing(smallFirmEnvelope(edits));
  ASSERT_EQ(session_.check(filing), 0);
  ASSERT_EQ(session_.write(filing), 0);
  // Made of the recipient's office 9181, MLLR out of "Müller", 24 and the tele number. With the
  // tele number 7KX it would be 9181MLLR247KX.
  const std::string key = "9181MLLR24" + filing.getResults().teleNumber;
  EXPECT_EQ(filing.getResults().orderKey, key);
  EXPECT_THAT(filing.getOutputXml(), HasSubstr("<Ordnungsbegriff>" + key + "</Ordnungsbegriff>"));

  Filing notSent(smallFirmEnvelope(edits));
  // Without sending, the check succeeds just the same but gives no order key.
  notSent.getOptions().send = false;
  EXPECT_EQ(session_.check(notSent), 0);
  EXPECT_EQ(notSent.getResults().orderKey, "");

  edits.push_back(kWithError);
  Filing faulty(smallFirmEnvelope(edits));
  EXPECT_EQ(session_.check(faulty), kErrors);
  EXPECT_EQ(faulty.getResults().orderKey, "");
  // The tele number does not wait for a faultless declaration, unlike the order key.
  EXPECT_NE(faulty.getResults().teleNumber, "");
}

TEST_F(Pipeline, ReadsTheRecipientWithoutItsWhiteSpaceToTheEnd) {
  const TemporaryDirectory directory;
  Edits edits = kNewTaxpayer;
  edits.push_back(recipient(" F ", "\n  9181\n"));
  Filing filing(smallFirmEnvelope(edits));
  filing.requestPrint(directory / "out.pdf");
  ASSERT_EQ(session_.check(filing), 0);
  // Only the beginning is compared, as the tele number follows it.
  EXPECT_THAT(filing.getResults().orderKey, StartsWith("9181RKBS24"));
  ASSERT_EQ(session_.print(filing), 0);
  // The print has to use the trimmed number too, here together with the name that belongs to it.
  EXPECT_THAT(pdfPages(directory / "out.pdf").front(), HasSubstr("9181 (Bayern)"));
}

TEST_F(Pipeline, WritesNothingOfAPayloadWithAnUnknownFieldOrAGap) {
  // The first payload has a field that the form does not know, the second an empty Allg in front
  // of the filled one.
  for (const Edits& edits : {Edits{{"Copyright", "%<Unbekannt>1</Unbekannt>"}}, Edits{{"Allg", "<Allg/>%"}}}) {
    Filing filing(smallFirmEnvelope(edits));
    EXPECT_EQ(session_.check(filing), kErrors);
    // An error found by check does not stop write as such, see HostileInputTest. These payloads
    // do, and then the output has to stay empty rather than hold a part.
    EXPECT_EQ(session_.write(filing), 610001032);
    EXPECT_THAT(log_.lines, Contains(StartsWith("4: Fehler beim Erstellen der Nutzdaten: ")));
    EXPECT_EQ(filing.getOutputXml(), "");
    log_.lines.clear();
  }
}

TEST_F(Pipeline, ReportsItsProgressBlockByBlock) {
  // Declared before the session, whose callback writes to it by reference.
  std::string seen;
  Session session(plugin_, {.onProgress = [&](iface::ProgressPhase phase, std::size_t done, std::size_t total) {
                    seen += util::concat(static_cast<int>(phase), ':', done, '/', total, ' ');
                  }});
  for (const Edits& edits : {Edits{}, infos(1, "#!"), Edits{{"Nutzdatenblock", "%%"}}}) {
    Filing filing(smallFirmEnvelope(edits));
    session.check(filing);
    session.write(filing);
    seen += '\n';
  }
  // Each entry is phase:done/total, and each phase starts at 0. With two blocks phase 30 is
  // missing, as that envelope is refused as a whole, yet phases 10 and 20 still count up to 2.
  EXPECT_EQ(seen,
            "10:0/1 10:1/1 30:0/1 30:1/1 20:0/1 20:1/1 \n"
            "10:0/1 10:1/1 30:0/1 30:1/1 20:0/1 20:1/1 \n"  // a refused block is done as well
            "10:0/2 10:1/2 10:2/2 20:0/2 20:1/2 20:2/2 \n");
}

TEST_F(Pipeline, DoesWhatItCanWithoutTheHostsServices) {
  // Each of these takes one service away until the end of the test.
  const ScopedFactory<iface::ISettings> noSettings(nullptr);
  const ScopedFactory<iface::IFileSystemObject> noFiles(nullptr);
  const ScopedFactory<iface::IProgressReporter> noProgress(nullptr);
  const ScopedFactory<iface::IPublicKeyCheck> noKeyCheck(nullptr);
  const ScopedFactory<iface::IHersteller> noManufacturers(nullptr);
  // Without the services the plain envelope still passes. A key that cannot be checked gets a
  // warning and no error, but "10001" with manufacturer 10002, which
  // ChecksTheReturnChannelAndItsKey sees accepted, is now refused.
  expect({
      {},
      {returnChannel("1", "INTERNET", "sechs6"),
       0,
       {"3: Das Element <SchluesselRueckuebermittlung> kann mit der vorliegenden Version des NoRV-Kerns nicht "
        "geprueft werden"}},
      {returnChannel("1", "INTERNET", "10001"), 610001048, {kNoValidKey}, {}, "10002"},
  });

  EXPECT_EQ(checkBeforePrinting("a.pdf"), 610001032);
  EXPECT_THAT(log_.lines, ElementsAre("4: Factory fuer Dateisystemobjekt kann nicht instanziiert werden"));
  // A factory that exists but returns nothing is a case apart from a missing one: same code, other
  // log line.
  const ScopedFactory<iface::IFileSystemObject> noFile(
      [](iface::IHostObject*) { return std::unique_ptr<iface::IFileSystemObject>(); });
  EXPECT_EQ(checkBeforePrinting("a.pdf"), 610001032);
  EXPECT_THAT(log_.lines, ElementsAre("4: Dateisystemobjekt kann nicht instanziiert werden"));

  // From here on nothing can be logged, so the rows expect an empty log. The code for the missing
  // DatenTeil has to come all the same.
  const ScopedFactory<iface::IHostLogger> noLogger(nullptr);
  expect({{}, {{{"DatenTeil", ""}}, 610301252}});
}

}  // namespace
}  // namespace norv::test
