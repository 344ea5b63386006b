/*
 * Drives the print service from a list of blocks to the finished file, with the fixture acting as
 * the host's data object and settings. One route uses FakeRenderer, which notes the calls and the
 * template and lets a test choose the result for a block; the other uses the real engine and reads
 * the text of the PDF back. Both end in the fixture's print, which empties the log first, so log
 * expectations concern the latest run. Tests vary a run by changing the fixture's members or the
 * factories beforehand.
 */
#include <algorithm>
#include <fstream>
#include <numeric>

#include "comp/norvtav2/declaration/UStK71DataProcessingService.h"
#include "embedded/PrintTemplate.h"
#include "host/print/PdfRenderer.h"
#include "tests/comp/norvtav2/print/PrintFixture.h"
#include "tests/support/Declarations.h"
#include "tests/support/PdfText.h"
#include "tests/support/TemporaryDirectory.h"
#include "util/Strings.h"

namespace norv::test {
namespace {

using namespace norv_k71_2024::test;
using testing::AllOf;
using testing::StartsWith;

struct FakeFile final : iface::IFileSystemObject {
  void setPath(std::string_view newPath) override { path = newPath; }
  std::string getPath() const override { return path; }
  // The answer is no even for a file that readAll can read; readAll is the one method here that
  // looks at the disk.
  bool exists() const override { return false; }
  bool isWritable() const override { return false; }
  bool create() override { return false; }
  bool remove() override { return false; }
  bool readAll(std::string& content) const override {
    std::ifstream file(path);
    // With a null character as the delimiter, one call takes in all lines of a text file. An empty
    // file counts as a failure, as does one that cannot be opened, because getline then extracts
    // nothing.
    return static_cast<bool>(std::getline(file, content, '\0'));
  }
  std::string path;
};

/// Notes each call as "file index/count", and answers what `result` says for the block.
struct FakeRenderer final : iface::IPdfRenderer {
  ResultCode print(iface::IDataObject&, iface::IPrintDaten& daten, const ObjectFactory&, const iface::OptionList&,
                   std::string_view text, bool severalBlocks, int, int) override {
    EXPECT_EQ(severalBlocks, daten.getBlockAnzahl() > 1);
    // Noted before the result is asked for, so a block that fails or throws is counted too.
    calls.push_back(util::concat(daten.getAusgabeDateiname(), ' ', daten.getBlockIndex(), '/', daten.getBlockAnzahl()));
    // After several blocks this holds the template given for the last one.
    templateText = text;
    return result(daten.getBlockIndex());
  }
  // Receives the block index counted from 0. A test may also let it throw.
  std::function<ResultCode(int)> result = [](int) { return NORV_OK; };
  std::vector<std::string> calls;
  std::string templateText;
};

/// Is the host's data object and its settings.
class PrintRun : public testing::Test, private iface::IDataObject, private iface::ISettings {
 protected:
  PrintRun() {
    // The factory lambda captures nothing, so it reaches the fixture through this static pointer.
    current_ = this;
    iface::setFactory<ISettings>([](iface::IHostObject*) { return current_; });
    iface::setFactory<iface::IFileSystemObject>(
        [](iface::IHostObject*) -> std::unique_ptr<iface::IFileSystemObject> { return std::make_unique<FakeFile>(); });
    parameter_->dateiname = "a.pdf";
  }
  // Without the reset, the settings factory would go on handing out a pointer to a destroyed
  // fixture.
  ~PrintRun() override {
    iface::setFactory<ISettings>(nullptr);
    iface::setFactory<iface::IFileSystemObject>(nullptr);
  }

  ResultCode print(iface::IPdfRenderer& renderer) {
    log_.lines.clear();
    // The service is built anew for each run, so a change to embedded_ counts from the next print
    // on.
    return ustk71::UStK71DataProcessingService(k71(), embedded_, {}, nullptr).print(*this, &kTaxFunctions, renderer);
  }

  ResultCode printTickets(const std::vector<std::string>& tickets) {
    blocks_ = FakeRequest(tickets).blocks;
    renderer_.calls.clear();
    return print(renderer_);
  }

  /// Through the real engine.
  ResultCode printPdf(std::unique_ptr<tav2::TAVDaten> block) {
    block->setEmpfaengerId("F");
    block->setEmpfaenger(std::string(kFinanzamt));
    blocks_ = FakeRequest().blocks;
    blocks_->add(std::move(block));
    // The file goes to the temporary folder, which lets a test list what a run has left there.
    parameter_->dateiname = folder_ / "a.pdf";
    engine::PdfRenderer renderer;
    return print(renderer);
  }

  /// The whole text with a blank between its lines, once what holds for every print has been checked.
  std::string printedText(const Declaration& declaration) {
    EXPECT_EQ(printPdf(makeBlock(declaration.werte())), NORV_OK);
    // Holds for a sound declaration: a line such as "3: " for a field without metadata would fail
    // the test.
    EXPECT_THAT(log_.lines, testing::Each(StartsWith("2: ")));
    const std::vector<std::string> pages = pdfPages(parameter_->dateiname);
    std::string text;
    for (std::size_t i = 0; i < pages.size(); ++i) {
      // Page numbers count from 1. A dollar sign would be a placeholder that was not replaced, so
      // a declaration with one in its values cannot go through this method.
      EXPECT_THAT(pages[i], AllOf(HasSubstr(util::concat("Seite ", i + 1, " von ", pages.size())),
                                  HasSubstr("Steuernummer 181/815/08155"), Not(HasSubstr("$"))));
      // The bar marks a line break in the extracted text. With blanks instead, a phrase is found
      // even where it wraps, and the blank at the end does the same between pages.
      text += util::replaceAll(pages[i], "|", " ") + ' ';
    }
    return text;
  }

  tav2::EmbeddedDocument embedded_{embedded::kPrintTemplate, embedded::kPrintTemplateSize};
  // The empty text lets a run print without complaint; nullopt makes it log an error and fall back
  // to the built-in template.
  std::optional<std::string> templateSetting_ = "";
  // Optional so that a test can take the parameters away; getPrintParameter then answers null.
  std::optional<iface::PrintParameter> parameter_{std::in_place};
  // Stays null until a test sets blocks, which is how the case "nothing read" comes about.
  std::unique_ptr<tav2::TAVNutzdatenListe> blocks_;
  FakeRenderer renderer_;
  CapturedLog log_{LogLevel::note};
  TemporaryDirectory folder_;

 private:
  std::string_view getInputXml() const override { return {}; }
  void setDatenTeil(std::string_view) override {}
  void setNutzdaten(std::unique_ptr<iface::INutzdaten>) override {}
  iface::INutzdaten* getNutzdaten() override { return blocks_.get(); }
  void setOutputXml(std::string) override {}
  const iface::IPrintParameter* getPrintParameter() const override { return parameter_ ? &*parameter_ : nullptr; }

  // Gives the same answer whatever setting is asked for.
  std::optional<std::string> getText(std::string_view) const override { return templateSetting_; }
  std::optional<bool> getBool(std::string_view) const override { return std::nullopt; }

  static inline const ISettings* current_ = nullptr;
};

TEST_F(PrintRun, PrintsEachBlockToItsOwnFileUntilOneFails) {
  EXPECT_EQ(printTickets({"T1", "T2"}), 0);
  // The ticket goes between the name and the extension, so a.pdf becomes a_T1.pdf for the first of
  // two blocks.
  EXPECT_THAT(renderer_.calls, ElementsAre("a_T1.pdf 0/2", "a_T2.pdf 1/2"));
  EXPECT_THAT(log_.lines, ElementsAre("2: Beginne PDF-Erstellung von 2 Nutzdatenbloecken",
                                      "2: Beende PDF-Erstellung: Keine Fehler"));
  // No tickets is a success, whereas no list of blocks at all is an error, as the next test shows.
  EXPECT_EQ(printTickets({}), 0);

  renderer_.result = [](int index) { return index == 1 ? NORV_PRINT_INTERNER_FEHLER : NORV_OK; };
  EXPECT_EQ(printTickets({"T1", "T2", "T3"}), 610501001);
  // Index 1 is the second block: its failure ends the loop, and T3 is never handed to the
  // renderer.
  EXPECT_EQ(renderer_.calls.size(), 2U);
  EXPECT_THAT(log_.lines, ElementsAre(testing::_, HasSubstr("Fehlercode = NORV_PRINT_INTERNER_FEHLER"),
                                      "2: Beende PDF-Erstellung: Fehler sind aufgetreten"));

  // The exception must not leave the service: it turns into a result code and a log line that
  // carries its text.
  renderer_.result = [](int) -> ResultCode { throw std::runtime_error("kaputt"); };
  EXPECT_EQ(printTickets({"T1"}), 610001001);
  EXPECT_THAT(log_.lines, Contains("4: Es wurde eine Ausnahme beim Druck erzeugt und gefangen: kaputt"));
}

TEST_F(PrintRun, RendersNothingWhenItCannotSucceed) {
  renderer_.result = [](int) {
    ADD_FAILURE() << "rendered";
    return NORV_OK;
  };
  EXPECT_EQ(print(renderer_), 610001001) << "nothing read";
  // The file names for a/b and a:b come out the same. T0 would have a name of its own, yet it is
  // not rendered either, so the names are compared before the first block is printed.
  EXPECT_EQ(printTickets({"T0", "a/b", "a:b"}), 610501004) << "two blocks, one file";
  parameter_.reset();
  EXPECT_EQ(printTickets({"T1"}), 610001001) << "no print parameters";
  // Cuts the end off the compressed template. The parameters are still gone at this point, so the
  // result also shows that the template is reported ahead of them.
  embedded_.zlibStream.remove_suffix(10);
  EXPECT_EQ(printTickets({"T1"}), 610501002) << "damaged template";
}

TEST_F(PrintRun, TakesTheTemplateFromTheSettingsOrElseItsOwn) {
  const auto templateFor = [&](std::optional<std::string> setting) {
    templateSetting_ = std::move(setting);
    EXPECT_EQ(printTickets({"T1"}), 0);
    return renderer_.templateText;
  };
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // first print reads it.
  std::ofstream(folder_ / "vorlage") << "aus der Datei";
  // Does not begin with a tag, but is much too long for a path, so it has to be taken as the
  // template itself.
  const std::string longText(5000, 'x');
  EXPECT_EQ(templateFor(folder_ / "vorlage"), "aus der Datei");
  // A blank before the tag does not turn the text into a path.
  EXPECT_EQ(templateFor(" <?xml ?>"), " <?xml ?>");
  EXPECT_EQ(templateFor(longText), longText);

  // Recognises the built-in template by both ends; the setting "<?xml" used below would match the
  // start but not the end.
  const auto isOwn = AllOf(StartsWith("<?xml"), testing::EndsWith("</norvprint>\n"));
  EXPECT_THAT(templateFor(std::nullopt), isOwn);
  EXPECT_THAT(log_.lines, Contains(HasSubstr("4: Die in den Einstellungen uebergebene Druckvorlage konnte nicht")));
  // Now there are no settings to ask, so the text passed in the next call cannot arrive.
  iface::setFactory<iface::ISettings>(nullptr);
  EXPECT_THAT(templateFor("<?xml"), isOwn);
}

TEST_F(PrintRun, ShowsEachKindOfDocumentWhatItIsFor) {
  struct Case {
    // Serves as a label in failure messages only. What is printed follows from the three flags
    // after it.
    std::string_view kind;
    bool adviser = false;
    bool sent = false;
    bool untyped = false;
    /// Whether the closing declaration stands sentence by sentence.
    bool inSentences = false;
    std::vector<std::string_view> shows, omits;
  };
  // Only the paper for the tax office and a print without a document type have Kennzahlen. Beside each stands what goes
  // into its box where that is not the value as printed: the key of a choice, the mark of a box.
  const Case cases[] = {
      {.kind = "KE",
       .shows = {"Ein Ausdruck ist für das Finanzamt bestimmt!", "Eingangsstempel", "Bearbeitungshinweis",
                 "Kz 133: 2 vereinnahmten Entgelten (§ 20 UStG)", "Kz 110: 1 1 (= Ja)", "Kz 177: 148.250 28.167,50",
                 "eigenhändige Unterschrift"},
       .omits = {"Für Ihre Unterlagen", "Mitwirkung", "keine Unterschrift"}},
      {.kind = "FZDoMStB",
       .sent = true,
       .inSentences = true,
       .shows = {"Für Ihre Unterlagen", "1 (= Ja)", "keine Unterschrift."},
       .omits = {"Finanzamt bestimmt", "Eingangsstempel", "Bearbeitungshinweis", "Kz ", "eigenhändige", "Mitwirkung"}},
      {.kind = "FZD",
       .adviser = true,
       .sent = true,
       .inSentences = true,
       .shows = {"unter Mitwirkung einer", "keine Unterschrift."},
       .omits = {"Für Ihre Unterlagen", "Finanzamt bestimmt", "Eingangsstempel", "Bearbeitungshinweis", "Kz ",
                 "eigenhändige"}},
      {.kind = "FZD",
       .adviser = true,
       .shows = {"unter Mitwirkung einer", "eigenhändige Unterschrift"},
       .omits = {"Für Ihre Unterlagen", "Finanzamt bestimmt", "Eingangsstempel", "Bearbeitungshinweis", "Kz ",
                 "keine Unterschrift"}},
      {.kind = "none",
       .untyped = true,
       .shows = {"Kz 133: 2 vereinnahmten Entgelten (§ 20 UStG)", "eigenhändige Unterschrift"},
       .omits = {"Für Ihre Unterlagen", "Finanzamt bestimmt", "Eingangsstempel", "Bearbeitungshinweis",
                 "keine Unterschrift"}},
      {.kind = "none",
       .sent = true,
       .untyped = true,
       .shows = {"Für Ihre Unterlagen", "Kz 133: 2 vereinnahmten Entgelten (§ 20 UStG)", "keine Unterschrift."},
       .omits = {"Finanzamt bestimmt", "Eingangsstempel", "Bearbeitungshinweis", "eigenhändige"}},
  };
  for (const Case& document : cases) {
    // Both switches are set for each case, so nothing carries over from the one before.
    parameter_->steuerfall.mitSendAuthVersendet = document.sent;
    parameter_->ohneDokumenttyp = document.untyped;
    Declaration declaration = smallFirm().set("E3000601", "1");
    // This field is what brings in the sentence about the adviser's part.
    if (document.adviser) declaration.set("E3002602", "1");
    const std::string text = printedText(declaration);
    const std::string label = util::concat(document.kind, document.sent ? " sent" : "");
    for (const std::string_view part : document.shows) EXPECT_THAT(text, HasSubstr(part)) << label;
    for (const std::string_view part : document.omits) EXPECT_THAT(text, Not(HasSubstr(part))) << label;
    // Read again from the file, because printedText has turned the line breaks into blanks and
    // here they matter.
    const std::vector<std::string> pages = pdfPages(parameter_->dateiname);
    // True where "Dieser Ausdruck" begins a new line right after the sentence on the signature; in
    // running text a blank would stand between them.
    const bool inSentences = std::ranges::any_of(
        pages, [](const std::string& page) { return page.find("keine Unterschrift.|Dieser Ausdruck") != page.npos; });
    EXPECT_EQ(inSentences, document.inSentences) << label;
  }

  parameter_->ohneDokumenttyp = false;
  // Replaces the whole case, test mark included. The digits are read as year, month, day, hour,
  // minute and second: 20250305134507 is shown as 05.03.2025 and 13:45:07.
  parameter_->steuerfall = {.mitSendAuthVersendet = true, .uebermittlungszeitpunkt = "20250305134507"};
  EXPECT_THAT(printedText(smallFirm()), HasSubstr("am 05.03.2025 um 13:45:07 Uhr"));
}

TEST_F(PrintRun, MarksAPreviewAndATestCaseAndShowsThePayloadAsItIs) {
  parameter_->vorschau = true;
  parameter_->fusstext = "${k_titel}";
  parameter_->steuerfall.testmerker = "700000004";
  const auto declaration = smallFirm().set({{"E3000901", "${k_seite}"}, {"E3003304", "viel-zu-viel"}});
  // Not through printedText, which rejects a dollar sign on the page: here the placeholders come
  // from the footer and the payload and have to appear literally.
  ASSERT_EQ(printPdf(makeBlock(declaration.werte())), 0);
  EXPECT_THAT(pdfPages(parameter_->dateiname).at(0),
              AllOf(HasSubstr("*** Vorschau ***"), HasSubstr("*** Testfall ***"), HasSubstr("${k_titel}"),
                    HasSubstr("${k_seite}"), HasSubstr("viel-zu-viel")));
}

TEST_F(PrintRun, ShowsEveryRepetitionAndTheAdviser) {
  parameter_->steuerfall.mitSendAuthVersendet = true;
  const std::string text = printedText(fullDeclaration());
  // Blanks and full stops around the number keep 1 from being found inside 11 or 10: "Gewerbering
  // 10 " does not contain "Gewerbering 1 ".
  for (int number = 1; number <= 99; ++number) {
    for (const std::string& part :
         {util::concat(' ', number, ". Grundstück"), util::concat("Gewerbering ", number, ' '),
          util::concat(' ', number, ". vertretener Unternehmer"), util::concat("Handel ", number, " B.V.")}) {
      // Comparing positions keeps a failure message down to the part that was not found, instead
      // of the whole text.
      EXPECT_NE(text.find(part), text.npos) << part;
    }
  }
  for (const char* part : {"2.450.000", "190.504,72", "X (= Ja)", "2 (= Nein)", "unter Mitwirkung einer", "10427"}) {
    EXPECT_NE(text.find(part), text.npos) << part;
  }
}

TEST_F(PrintRun, LeavesOutNoFieldOfTheForms) {
  // Every field holds its own name, which no formatter changes. These three stand for a sentence of the template's.
  const std::set<std::string_view> worded{"E3002602", "Informationsteil", "HinweisUStBescheid"};
  Declaration declaration = nilReturn();
  std::vector<std::string> names;
  for (const auto& feld : norv_k71_2024::kFeldTabelle) {
    // The fields of the header keep their proper values, and the worded ones never show what they
    // hold.
    if (feld.pfad.starts_with("/Vorsatz/") || worded.contains(feld.uniqueName)) continue;
    declaration.set(feld.uniqueName, names.emplace_back(feld.uniqueName));
  }
  // The two settings give different documents, the paper for the tax office and the one for the
  // client's records, and neither may drop a field.
  for (const bool authenticated : {false, true}) {
    parameter_->steuerfall.mitSendAuthVersendet = authenticated;
    ASSERT_EQ(printPdf(makeBlock(declaration.werte())), 0);
    const std::vector<std::string> pages = pdfPages(parameter_->dateiname);
    // Joined with the line breaks left in, so a name counts as printed only if it stands unbroken.
    const std::string text = std::accumulate(pages.begin(), pages.end(), std::string());
    for (const std::string& name : names) EXPECT_NE(text.find(name), text.npos) << name << ' ' << authenticated;
  }
}

TEST_F(PrintRun, WritesNoFileWhenThePreparationGivesUp) {
  // The block is of the general type here, not the declaration type that makeBlock creates by
  // default.
  EXPECT_EQ(printPdf(makeBlock<tav2::TAVDaten>(smallFirm().werte())), 610501009) << "no declaration";
  EXPECT_EQ(printPdf(makeBlock(smallFirm().clear("Zeitraum").werte())), 610001001) << "no year";
  // Covers both runs: each has to give up before a file is created.
  EXPECT_THAT(folder_.list(), IsEmpty());
}

}  // namespace
}  // namespace norv::test
