// What scripts rely on. The program runs in a shell, in an empty folder of its own.

#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "tests/support/Examples.h"
#include "tests/support/PdfText.h"
#include "tests/support/TemporaryDirectory.h"

namespace norv::test {
namespace {

using Json = nlohmann::ordered_json;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

// Every test starts with four inputs: one accepted, one accepted with a hint, one rejected with a
// hint and an error, and one that is not well-formed XML. A test calls norv() and then looks at
// out_, err_ or reports(), which hold the last run only.
class CommandLine : public testing::Test {
 protected:
  CommandLine() {
    put("good", smallFirmEnvelope());
    put("hint", smallFirmEnvelope({kWithHint}));
    put("wrong", smallFirmEnvelope({kWithHint, kWithError}));
    put("broken", "<Sivrel>");
  }

  // The temporary stream is closed at the end of the statement, so the content is on disk before
  // the program starts. A file of that name is replaced.
  void put(const std::string& name, const std::string& content) { std::ofstream(folder_ / name) << content; }

  /// The exit status. `before` is run by the same shell.
  int norv(const std::string& arguments, const std::string& before = "") {
    // The parentheses keep a limit or variable set by `before` from outliving the run. A
    // redirection within `arguments` applies to the program alone and wins over the outer ones,
    // which is how tests feed standard input or merge the streams. The echo stands outside, so
    // outputOf() gets nothing but the status.
    const std::string status = outputOf("cd '" + folder_ / "" + "'; (" + before + " '" NORV_PROGRAM "' " + arguments +
                                        ") >'" + streams_ / "out" + "' 2>'" + streams_ / "err" + "'; echo $?");
    out_ = contentOf(streams_ / "out");
    err_ = contentOf(streams_ / "err");
    return std::stoi(status);
  }

  std::vector<Json> reports() const {
    std::vector<Json> all;
    std::istringstream lines(out_);
    // Json::parse throws on an incomplete document, so a report that is spread over several lines
    // fails the test.
    for (std::string line; std::getline(lines, line);) all.push_back(Json::parse(line));
    return all;
  }

  TemporaryDirectory folder_;
  // Kept apart from folder_, so that neither a shell pattern nor folder_.list() meets the captured
  // output.
  TemporaryDirectory streams_;
  std::string out_;
  std::string err_;
};

TEST_F(CommandLine, ExitsWithTheWorstStatus) {
  // 0 means accepted, with or without hints, 1 rejected, and 2 that something could not be done,
  // wrong usage included. The highest wins wherever it occurs: "good wrong hint" gives 1 although
  // the last file is accepted. /dev/full can be opened but refuses each write, so a result that
  // cannot be delivered counts as 2.
  const std::pair<std::string, int> rows[] = {
      {"process good hint", 0},
      {"process good wrong hint", 1},
      {"process broken wrong good", 2},
      {"process missing", 2},
      {"process .", 2},
      {"process good >/dev/full", 2},
      {"process good --test-date 20250101", 2},
      {"process good --test-date 20250101 --test-case", 0},
      {"--help", 0},
      {"process --help", 0},
      {"", 2},
      {"process", 2},
      {"process good --unknown", 2},
      {"process good --rules some", 2},
      {"process good --log-level 5", 2},
      {"process good --manufacturer-id x", 2},
      {"process good hint --out a.xml", 2},
      {"process good hint --pdf a.pdf", 2},
      {"process good --preview", 2},
      {"schema none.xsd", 2},
      {"select-list", 2},
      {"select-list E3002203", 2},
  };
  for (const auto& [arguments, status] : rows) {
    EXPECT_EQ(norv(arguments), status) << arguments;
    // Standard error is used exactly when the status is 2; a rejected file is an ordinary result
    // and leaves it empty.
    EXPECT_EQ(err_.empty(), status != 2) << arguments << ": " << err_;
  }
}

TEST_F(CommandLine, ReportsEachFileInOrderAsOneLineOfJson) {
  put("new", smallFirmEnvelope(kNewTaxpayer));
  put("header", smallFirmEnvelope({{"Empfaenger", "<Empfaenger id='F'>9182</Empfaenger>"}}));
  // The shell feeds "hint" to standard input, which the program reads where "-" stands among the
  // files. The failures of the first two must not keep the later ones from being reported.
  EXPECT_EQ(norv("process --json broken missing - header new <hint"), 2);
  const std::vector<Json> all = reports();
  ASSERT_EQ(all.size(), 5);
  EXPECT_EQ(all[0], Json::parse(R"({"file": "broken", "code": 610301006, "name": "NORV_IO_PARSE_FEHLER",
                                    "findings": [], "errorNumbers": [], "teleNumber": "", "orderKey": ""})"));
  EXPECT_EQ(all[1]["name"], "NORV_GLOBAL_DATEI_NICHT_GEFUNDEN");
  EXPECT_EQ(all[2]["file"], "-");
  EXPECT_EQ(all[2]["code"], 610001003);
  EXPECT_EQ(all[2]["findings"], Json::parse(R"([{
      "severity": "hint", "origin": "/USt2A/Allg/Unternehmen/Adr/USt_30097", "key": "30097",
      "field": "/USt2A[1]/Allg[1]/Unternehmen[1]/Adr[1]/E3001203[1]", "line": "8",
      "message": "Es wurde eine Straße eingegeben, aber keine Hausnummer. Bitte die Hausnummer ergänzen."}])"));
  // An error in the header shows up as a bare number here, whereas a broken rule becomes a finding
  // with key, field and message.
  EXPECT_EQ(all[3]["errorNumbers"], Json::array({10010}));
  // The TeleNummer is not known beforehand, so the order key is compared with the one in the same
  // report.
  EXPECT_EQ(all[4]["orderKey"], "9181RKBS24" + all[4]["teleNumber"].get<std::string>());
}

TEST_F(CommandLine, KeepsItsLinesWhateverBytesComeIn) {
  // The name holds a byte that is not UTF-8, a quote, a line feed and an escape character. The
  // content is a UTF-16 byte order mark, one whole character and half of another; its length is
  // given because the literal contains a zero byte.
  put("a\xff\"\n\x1b", std::string("\xff\xfe<\0\x80", 5));
  put("a2", smallFirmEnvelope({{"Copyright", "%<Größe>\"&#10;</Größe>"}}));
  // In the C locale the shell sorts by bytes, so "a2" comes before the name with 0xFF, and the
  // reports can be told apart by position.
  EXPECT_EQ(norv("process --json a*", "LC_ALL=C;"), 2);
  ASSERT_EQ(reports().size(), 2);
  EXPECT_THAT(reports()[0]["findings"][0]["message"].get<std::string>(), HasSubstr("Größe"));
  // JSON has to be valid UTF-8, so the stray byte becomes U+FFFD, while the quote and the control
  // characters are escaped and come back unchanged.
  EXPECT_EQ(reports()[1]["file"], "a\uFFFD\"\n\x1b");

  EXPECT_EQ(norv("process a?\\\"*", "LC_ALL=C;"), 2);
  // In plain text the line feed and the escape character each become a blank, so a file name
  // cannot start a line of its own. The 0xFF byte passes through.
  EXPECT_EQ(out_, "a\xff\"  : failed: NORV_IO_PARSE_FEHLER (610301006)\n");
}

TEST_F(CommandLine, TellsPeopleWhatIsWrong) {
  put("header", smallFirmEnvelope({{"Empfaenger", "<Empfaenger id='L'>9181</Empfaenger>"}}));
  // Merging the streams lets the pattern fix the place of the error line too, directly before the
  // result of the file it belongs to. MatchesRegex must match the whole output, so an extra line
  // also fails.
  norv("process hint header broken 2>&1");
  EXPECT_THAT(out_, MatchesRegex("hint: hint 30097, form line 8, /USt2A[^ ]*/E3001203.1.: Es wurde [^\n]*\n"
                                 "hint: accepted with hints: NORV_GLOBAL_HINWEISE .610001003.\n"
                                 "header: error 10422: [^\n]*kein Finanzamt[^\n]*\n"
                                 "header: rejected: NORV_GLOBAL_PRUEF_FEHLER .610001002.\n"
                                 "error: Fehler beim Lesen der XML-Daten: [^\n]*\n"
                                 "broken: failed: NORV_IO_PARSE_FEHLER .610301006.\n"));
}

TEST_F(CommandLine, PassesItsOptionsOn) {
  // Collects error numbers and finding keys of the first report in one list; dump() turns the
  // numbers into text. The exit status is ignored, and err_ stays available for the log checks
  // below.
  const auto keys = [&](const std::string& arguments) {
    norv("process --json " + arguments);
    const Json report = reports().at(0);
    std::vector<std::string> all;
    for (const Json& number : report["errorNumbers"]) all.push_back(number.dump());
    for (const Json& finding : report["findings"]) all.push_back(finding["key"]);
    return all;
  };
  EXPECT_THAT(keys("wrong"), testing::UnorderedElementsAre("30093", "30097"));
  EXPECT_THAT(keys("wrong --rules errors"), ElementsAre("30093"));
  EXPECT_THAT(keys("wrong --rules hints"), ElementsAre("30097"));
  // The key shows that the date has reached the rules.
  EXPECT_THAT(keys("good --test-case --test-date 20240601"), ElementsAre("30089"));
  put("pk", smallFirmEnvelope({{"Bescheid", "%<ArtRueckuebermittlung>PK</ArtRueckuebermittlung>"}}));
  EXPECT_THAT(keys("pk"), ElementsAre("10150"));
  EXPECT_THAT(keys("pk --manufacturer-id 200"), ElementsAre());

  // A lower level writes more. Each step expects one line that its level lets through and the
  // absence of one that belongs to a lower level.
  keys("good --log-level 2");
  EXPECT_THAT(err_, AllOf(HasSubstr("Lese DatenTeil..."), Not(HasSubstr("Beginne Verarbeitung"))));
  keys("good --log-level 1");
  EXPECT_THAT(err_, AllOf(HasSubstr("Beginne Verarbeitung"), Not(HasSubstr("Ergebnis des eXML-Readers"))));
  keys("good --log-level 0");
  EXPECT_THAT(err_, AllOf(HasSubstr("TAV  Ergebnis des eXML-Readers"), Not(HasSubstr("Buchbinderei"))));
}

TEST_F(CommandLine, ReplacesOnlyTheDataPartOfAnAcceptedEnvelope) {
  // Read before the run, because --out names the input file itself: the program must have read all
  // of it before replacing it.
  const std::string input = contentOf(folder_ / "hint");
  ASSERT_EQ(norv("process hint --json --out hint"), 0);
  const std::string output = contentOf(folder_ / "hint");
  // Everything up to the data part, and below from its end tag on, must be the same byte for byte,
  // white space included.
  EXPECT_THAT(output, testing::StartsWith(input.substr(0, input.find("<DatenTeil>")) + "<DatenTeil><Nutzdatenblock>"));
  EXPECT_THAT(output, testing::EndsWith(input.substr(input.find("</DatenTeil>"))));
  EXPECT_THAT(output, HasSubstr("<TeleNummer>" + reports().at(0)["teleNumber"].get<std::string>() + '<'));
  // xmllint parses the result anew, so it must be well-formed, and local-name() finds K71 whatever
  // its namespace prefix is.
  EXPECT_EQ(outputOf("xmllint --xpath 'count(//*[local-name()=\"K71\"])' '" + folder_ / "hint" + "'"), "1\n");
}

TEST_F(CommandLine, LeavesOlderFilesIntactAndNoNewOnesWhenItFails) {
  put("older", "older");
  put("kivo", smallFirmEnvelope({{"E3002203", "<E3002203 referenzId='r1'>2</E3002203>"}}));
  // Limits a written file to one block, so that output breaks off in the middle as on a full disk.
  // The signal for exceeding the limit ends a process by default; status 2 with a message
  // therefore also shows that the program survives it.
  const std::string fullDisk = "ulimit -f 1;";
  // Where two targets are given, trouble with one must not leave the other behind: with a broken
  // template, "new" must not appear although the envelope itself is accepted.
  const struct {
    std::string arguments;
    int status;
    std::string before;
  } rows[] = {
      {"wrong --out older --pdf new", 1},
      {"wrong --out new --pdf older", 1},
      {"broken --out older --pdf new --preview", 2},
      {"kivo --out new --pdf new.pdf", 2},
      {"good --out older", 2, fullDisk},
      {"good --out new", 2, fullDisk},
      {"good --out missing/new", 2},
      {"good --pdf older", 2, fullDisk},
      {"good --pdf missing/new", 2},
      {"good --out new --pdf older --template broken", 2},
      {"good --pdf new --template missing", 2},
  };
  // Taken once, before the first row. As the list covers the whole folder, a forgotten temporary
  // file is noticed too.
  const std::vector<std::string> names = folder_.list();
  for (const auto& [arguments, status, before] : rows) {
    EXPECT_EQ(norv("process " + arguments, before), status) << arguments;
    EXPECT_EQ(err_.empty(), status != 2) << arguments;
    EXPECT_EQ(contentOf(folder_ / "older"), "older") << arguments;
    EXPECT_EQ(folder_.list(), names) << arguments;
  }
}

TEST_F(CommandLine, PrintsAsItIsAsked) {
  const auto print = [&](const std::string& arguments, int status = 0) {
    // Without this the PDF of an earlier call could satisfy the next expectation.
    std::filesystem::remove(folder_ / "a.pdf");
    EXPECT_EQ(norv("process --pdf a.pdf " + arguments), status) << arguments;
    EXPECT_EQ(err_, "") << arguments;
    std::string text;
    for (const std::string& page : pdfPages(folder_ / "a.pdf")) text += page;
    return text;
  };
  EXPECT_THAT(print("hint"),
              AllOf(HasSubstr("181/815/08155"), HasSubstr("9181 (Bayern)"), HasSubstr("28.167,50"),
                    Not(HasSubstr("Vorschau")), Not(HasSubstr("Testfall")), Not(HasSubstr("Bearbeitungshinweis"))));
  // A rejected envelope is printed as a preview although the status stays 1; without --preview it
  // gives no PDF, as the test above shows.
  EXPECT_THAT(print("wrong --preview", 1), HasSubstr("Vorschau"));
  EXPECT_THAT(print("good --test-case --footer 'Für die Akten'"),
              AllOf(HasSubstr("*** Testfall ***"), HasSubstr("Für die Akten")));
  EXPECT_THAT(print("good --unauthenticated"), HasSubstr("Bearbeitungshinweis"));

  // The user's template is the shipped one with a single placeholder replaced by fixed text. If
  // that placeholder is no longer in it, replace() throws and the test fails here.
  std::string own = contentOf(NORV_SOURCE_DIR "/data/2024_k71.xml");
  const std::string officeName = "${export.meta.finanzamtname}";
  put("own.xml", own.replace(own.find(officeName), officeName.size(), "Eigene Vorlage"));
  EXPECT_THAT(print("good --template own.xml"), HasSubstr("Eigene Vorlage"));
}

TEST_F(CommandLine, DescribesThePlugin) {
  EXPECT_EQ(norv("info"), 0);
  EXPECT_THAT(out_, AllOf(HasSubstr("2025, 43, 2, 4"), HasSubstr("norv_plugin_get_selectlistservice_ust_k71"),
                          HasSubstr("Veranlagungszeitraum: 2024"), HasSubstr("allowPrinting: true")));
  EXPECT_EQ(norv("schema K71-2024-Nutzdaten.xsd"), 0);
  // The schema must come out unchanged, without even an added line end.
  EXPECT_EQ(out_, contentOf(NORV_SOURCE_DIR "/data/K71-2024-Nutzdaten.xsd"));
}

}  // namespace
}  // namespace norv::test
