/*
 * Provokes prints that must fail and checks how they do. Most expectations go through
 * expectFailure(), which compares the result code and looks for the reason in the log. FailedPrint
 * puts an older file at the target before each test, and its TearDown() demands that this file is
 * intact and alone in the folder. A test that adds files has to remove them before it ends. The
 * last test covers the opposite case, a successful print that replaces an older file.
 */
#include <csignal>
#include <fstream>

#include <sys/resource.h>
#include <sys/stat.h>

#include "host/include/print/PrintException.h"
#include "tests/host/print/EngineFixture.h"
#include "tests/support/HostileXml.h"

namespace norv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr ResultCode kBadPath = 610501004, kBadTemplate = 610501007, kNoPreparation = 610501009, kAborted = 610501010;

class FailedPrint : public EngineTest {
 protected:
  FailedPrint() { std::ofstream(daten_.file) << "older"; }

  // Runs after the test body but before folder_ is destroyed, so one look covers all prints of the
  // test, their temporary files included.
  void TearDown() override {
    EXPECT_THAT(folder_.list(), ElementsAre("out.pdf"));
    EXPECT_EQ(outputOf("cat " + folder_ / "out.pdf"), "older");
  }

  void expectFailure(const std::string& xml, ResultCode code, const std::string& reason) {
    EXPECT_EQ(print(xml), code) << reason;
    EXPECT_THAT(log_, HasSubstr(reason));
  }
};

/// A template that draws the vorlage "v" with that content once.
std::string drawing(const std::string& content, const std::string& moreVorlagen = "",
                    const std::string& variables = "") {
  // The trigger in laufdaten draws "v" once and gives it the variables. Extra vorlagen go beside
  // "v", not into it, and parts not named here keep their defaults.
  return Template{.laufdaten = "<vorlagentrigger vorlageRef='v'>" + variables + "</vorlagentrigger>",
                  .vorlagen = "<vorlage id='v'>" + content + "</vorlage>" + moreVorlagen}
      .toXml();
}

TEST_F(FailedPrint, NamesWhatIsWrongWithTheTemplate) {
  // Each reason has to occur somewhere in the log. Numbers such as "Zeile 2" follow from the line
  // breaks in Template::toXml(). The vorlage "unused" is never drawn, and its unknown condition
  // must still be found, so checking cannot wait until something is printed.
  const std::pair<std::string, std::string> cases[] = {
      {"", "Zeile 1: "},
      {"no/such/file.xml", "Zeile 1: "},
      {Template{}.toXml().substr(0, 200), "Zeile 1: "},
      {"<?xml version='1.0' encoding='none'?><norvprint/>", "Zeile 1: "},
      {"<html/>", "Erwartet wird <norvprint>"},
      {"<norvprint/>", "PDF-Konfiguration"},
      {Template{.laufdaten = "<feld id='/F/none' vorlageRef='w'/>"}.toXml(), "Zeile 2: <feld>: Die Vorlage \"w\""},
      {Template{.laufdaten = "<fled/>"}.toXml(), "<fled>"},
      {Template{.laufdaten = "<wiederholungsblock/>"}.toXml(), "Kontext"},
      {Template{.vorlagen = "<vorlage id='wert'/>"}.toXml(), "doppelt"},
      {Template{.vorlagen = "<vorlage id='unused'><bedingung auswerten='B'/></vorlage>"}.toXml(),
       "\"B\" ist unbekannt"},
      {Template{.fixierungen = "<fixierungsklasse klassenname='Publisher'/>"}.toXml(), "nicht verwendbar"},
      {Template{.komponenten = "<komponente name='k' klassenname='K'/>"}.toXml(), "\"K\" ist unbekannt"},
      {Template{.attendants = "P,Q"}.toXml(), "Komponente \"Q\""},
      {Template{.registrations = "<registrierklasse klassenname='R' elementname='r'/>"}.toXml(), "\"R\" ist unbekannt"},
      {Template{.pageHeight = "0"}.toXml(), "hoehe=\"0\""},
      {drawing("<Bild/>"), "Zeile 3: <Bild>"},
      {drawing("<DruckText xpos='nan'/>"), "xpos=\"nan\""},
      {drawing("<DruckText fontgroesse='0'/>"), "fontgroesse=\"0\""},
      {drawing("<DruckText ausrichtung='oben'/>"), "ausrichtung=\"oben\""},
      {drawing("<DruckText inhalt='${a'/>"), "Klammer"},
      {drawing("<DruckText istStatischeAusgabe='ja' druckbereich='x'/>"), "Druckbereich"},
      {drawing("<DruckSpalte name='c'/>"), "keiner Tabellenzeile"},
      {drawing("<TabellenZeile><DruckSpalte name='c'/></TabellenZeile>"), "name=\"c\""},
      {drawing("<alternativen><alternative/></alternativen>"), "eine Bedingung und eine Vorlage"},
      {drawing("<vorlage vorlageRef='v'/>"), "enthalten sich selbst"},
      {drawing("<DruckText inhalt='${a}'/>", "", "<variable varname='a'>${a}</variable>"), "enthaelt sich selbst"},
  };
  for (const auto& [xml, reason] : cases) expectFailure(xml, kBadTemplate, reason);
  for (const HostileXml& hostile : hostileXml()) {
    // Of the shared list's own reasons just "DTD" is asked for; otherwise it is enough that the
    // log speaks of the Druckvorlage.
    expectFailure(hostile.document, kBadTemplate, hostile.reason == "DTD" ? "DTD" : "Druckvorlage");
  }
}

TEST_F(FailedPrint, StopsATemplateThatMultipliesItself) {
  // Each level refers ten times to the one below, so v12 leads to 10^12 uses of v0 from a short
  // text. As v0 is empty, no page ever fills up, and the work itself has to be limited.
  std::string vorlagen = "<vorlage id='v0'/>", variables;
  for (int level = 1; level <= 12; ++level) {
    const std::string name = "v" + std::to_string(level), inner = "v" + std::to_string(level - 1);
    vorlagen += "<vorlage id='" + name + "'>";
    variables += "<variable varname='" + name + "'>";
    for (int i = 0; i < 10; ++i) {
      vorlagen += "<vorlage vorlageRef='" + inner + "'/>";
      variables += "${" + inner + "}";
    }
    vorlagen += "</vorlage>";
    variables += "</variable>";
  }
  expectFailure(drawing("<vorlage vorlageRef='v12'/>", vorlagen), kAborted, "zu umfangreich");
  expectFailure(drawing("<DruckText inhalt='${v12}'/>", "", variables), kAborted, "zu umfangreich");
  // Here the limit is on pages: with one letter to a line, 20,000 letters at five lines a page
  // would make 4,000 pages.
  expectFailure(drawing("<DruckText breite='1' inhalt='" + std::string(20'000, 'x') + "'/>"), kAborted, "2000 Seiten");
}

TEST_F(FailedPrint, FollowsAPreparationThatGivesUpOrThrows) {
  struct Fixation : FormatFixationExternalClass {
    // The names come from exportvariablen. With a name it returns without setting a variable, and
    // without one it throws, so one class serves both expectations below.
    void fixate(FormatState&, const std::vector<std::string>& names, const SimplyTypedMap&, SimplyTypedMap&) override {
      if (names.empty()) throw PrintException("abort", "source", 1);
    }
    void finishFixation() override {}
  };
  registerClass<Fixation>(factory_, "F");
  expectFailure(Template{.fixierungen = "<fixierungsklasse klassenname='F' exportvariablen='a'/>"}.toXml(),
                kNoPreparation, "F hat keine Variablen geliefert");
  // An exception from a plug-in class is not turned into a result code but reaches the caller of
  // print(); TearDown() shows that the older file survives this way out too.
  EXPECT_THROW(print(Template{.fixierungen = "<fixierungsklasse klassenname='F'/>"}.toXml()), PrintException);
}

TEST_F(FailedPrint, ReportsATargetThatCannotBeWritten) {
  const std::string pipe = folder_ / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // A folder that does not exist, a directory and a pipe. Opening a pipe for writing waits for a
  // reader, so an engine that simply opened its target would hang here.
  for (const std::string& target : {folder_ / "missing/out.pdf", folder_ / ".", pipe}) {
    daten_.file = target;
    expectFailure(Template{}.toXml(), kBadPath, target);
  }
  // TearDown() accepts nothing but out.pdf in the folder.
  std::filesystem::remove(pipe);
}

TEST_F(FailedPrint, NoticesAFullDisk) {
  rlimit usual{};
  ::getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit is lowered, because a lowered hard limit could not be raised again without
  // privileges.
  const rlimit tiny{100, usual.rlim_max};
  // Ignored, the signal no longer ends the test process, and the write that exceeds the limit
  // fails with an error instead.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  ::setrlimit(RLIMIT_FSIZE, &tiny);
  const ResultCode code = print(Template{}.toXml());
  ::setrlimit(RLIMIT_FSIZE, &usual);
  // Limit and handler are restored before the expectation, so a failure message can be written
  // even if the output goes to a file.
  std::signal(SIGXFSZ, handler);
  EXPECT_EQ(code, kBadPath);
}

using Replacing = EngineTest;

TEST_F(Replacing, KeepsThePermissionsOfAnOlderFileAndALinkToIt) {
  namespace fs = std::filesystem;
  const std::string older = folder_ / "private.pdf";
  std::ofstream(older) << "older";
  fs::permissions(older, fs::perms::owner_read | fs::perms::owner_write);
  // The target is a link to a file that only its owner may use. Renaming a new file over the link
  // would replace the link, and a file made with default permissions could be open to others.
  fs::create_symlink(older, daten_.file);

  EXPECT_THAT(pages({.laufdaten = feld("/F/a")}, {{"/F/a", "new"}}), ElementsAre("new"));
  EXPECT_TRUE(fs::is_symlink(daten_.file));
  // status() follows links, so this looks at the real file, while the line above checks the link
  // itself.
  EXPECT_EQ(fs::status(older).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
}  // namespace norv::test
