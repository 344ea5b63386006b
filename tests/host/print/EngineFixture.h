/*
 * Lets tests drive the PDF engine without a plugin: the template is put together from strings, and
 * the values come from a fake data source. A test hands both to pages(), which stores the values,
 * turns the template into XML, runs the renderer and reads the file back as one text per page. On
 * the way Publisher copies each value into variables that the templates print. The fixture is
 * logger and data object at once, and the logger is found through a static pointer, so one fixture
 * is in use at a time.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "host/include/print/FormatFixationExternalClass.h"
#include "host/include/print/IteratorAttendant.h"
#include "host/include/print/ObjectFactory.h"
#include "host/print/PdfRenderer.h"
#include "tests/support/PdfText.h"
#include "tests/support/TemporaryDirectory.h"

namespace norv::test {

using namespace plugin2::iface;
using namespace print2;

// Identifier and value in one object, which lets FakePrintDaten find the text for an identifier
// without a search.
struct Value final : IPrintIdentifier {
  /// Indices that are left out are 1.
  Value(std::string fieldPath, std::string value, std::vector<std::int32_t> leadingIndices = {})
      : path(std::move(fieldPath)), text(std::move(value)), indices(std::move(leadingIndices)) {
    // One index for each step of the path: "/F/G/b" has three, so {1, 2} becomes {1, 2, 1}. A
    // longer list would be cut. It counts in `path`, because fieldPath has been moved from.
    indices.resize(static_cast<std::size_t>(std::ranges::count(path, '/')), 1);
  }

  std::string_view getPfad() const override { return path; }
  std::span<const std::int32_t> getIndizes() const override { return indices; }
  std::int32_t getQualifier() const override { return kNoQualifier; }
  std::string_view getDefaultText() const override { return {}; }

  std::string path;
  std::string text;
  std::vector<std::int32_t> indices;
};

/// Every field has the Kennzahl "177" until the meta information is switched off.
struct FakePrintDaten final : IPrintDaten {
  // Walks over a view of `values`, so the vector must not change while an iterator is in use.
  // next(), getIdentifier() and getWert() need a remaining element, so hasNext() has to be asked
  // first.
  struct Iterator final : IPrintDatenIterator {
    explicit Iterator(std::span<const Value> all) : rest(all) {}
    bool hasNext() const override { return !rest.empty(); }
    void next() override { rest = rest.subspan(1); }
    const IPrintIdentifier* getIdentifier() const override { return &rest.front(); }
    std::string getWert() const override { return rest.front().text; }
    std::span<const Value> rest;
  };

  // The cast holds because the identifiers that the iterator gives out are Values; passing one of
  // another type would be undefined behaviour.
  std::string getWert(const IPrintIdentifier& id) const override { return static_cast<const Value&>(id).text; }
  std::unique_ptr<IPrintDatenIterator> getIterator() const override { return std::make_unique<Iterator>(values); }
  std::string getSbKzZweitwert(const IPrintIdentifier&) const override { return ohneMetaInfo ? "" : "177"; }
  void setOhneMetaInfo(int flag) override { ohneMetaInfo = flag != 0; }
  const IPrintParameter* getPrintParameter() const override { return &parameter; }
  std::string getAusgabeDateiname() const override { return file; }

  // The answers from here on are constant and do not depend on `values`. A test that wants to vary
  // one needs a member for it first, like ohneMetaInfo.
  std::string getKivoWert(const IPrintIdentifier&) const override { return {}; }
  bool hasKivoDaten() const override { return false; }
  bool findIdentifier(std::string_view, std::unique_ptr<IPrintDatenIterator>&) const override { return false; }
  bool hasWert(std::string_view) const override { return false; }
  bool getPfadNameZuFeldname(std::string_view, std::string&) const override { return false; }
  std::string getWertZuFeldname(std::string_view) const override { return {}; }
  std::string getFeldPfad(const IPrintIdentifier&) const override { return {}; }
  std::string getFeldtyp(const IPrintIdentifier&) const override { return "String"; }
  std::string getFormat(const IPrintIdentifier&) const override { return {}; }
  std::string getSonderdruck(const IPrintIdentifier&) const override { return {}; }
  int getNachkommastellen(const IPrintIdentifier&) const override { return -1; }
  std::string getSbKzErstwert(const IPrintIdentifier&) const override { return {}; }
  std::string getEnumerationText(std::string_view, std::string_view) const override { return {}; }
  bool isVETRIXDV() const override { return true; }
  bool isFlagA() const override { return false; }
  bool isFlagB() const override { return false; }
  const ITaxFunctions* getTaxFunctions() const override { return nullptr; }
  const INutzdatenblock* getNutzdatenblock() const override { return nullptr; }
  int getBlockIndex() const override { return 0; }
  int getBlockAnzahl() const override { return 1; }

  std::vector<Value> values;
  bool ohneMetaInfo = false;
  PrintParameter parameter;
  // Where the PDF goes. EngineTest points it into its own folder, and tests of bad targets change
  // it.
  std::string file;
};

/// Publishes a field as "wert" and "kz", and a repetition as "nr".
struct Publisher : IteratorAttendant {
  void beginFeld(FormatState& state, const Instance&, const DataField& field) override {
    // The local scope is the innermost one open, so the variables do not reach fields outside it.
    // getVariables() gives null while no scope is open, so this relies on the engine opening one
    // before the call.
    state.getVariables(variable_scope_t::local)->setStringVariable("wert", field.getWertText());
    state.getVariables(variable_scope_t::local)->setStringVariable("kz", field.getKennzahl());
  }
  void beginMZIBereich(FormatState& state, const Instance&, int index) override {
    state.getVariables(variable_scope_t::local)->setIntVariable("nr", index);
  }
};

/// The parts in which the tests' templates differ. Each has the vorlagen "wert" and "titel", which print the variables
/// of those names, and room for five such lines on a page.
struct Template {
  std::string fixierungen;
  std::string laufdaten;
  std::string vorlagen;
  std::string komponenten;
  // Names of the components to use, separated by commas. "P" is the name under which toXml()
  // declares the Publisher.
  std::string attendants = "P";
  std::string registrations;
  // Tests that need everything on one page raise it to "200".
  std::string pageHeight = "21";

  std::string toXml() const {
    std::string xml = "<?xml version='1.0' encoding='UTF-8'?><norvprint>" + registrations;
    // Maps each element name to its class, such as DruckText to XMLHaruDruckText. A test adds
    // elements of its own through `registrations`.
    for (const std::string name : {"DruckText", "DruckTextFrei", "DruckZeile", "TabellenZeile", "DruckSpalte",
                                   "DruckSpalteDef", "Laufdatenbereich"}) {
      xml += "<registrierklasse klassenname='XMLHaru" + name + "' elementname='" + name + "'/>";
    }
    // The built-in vorlagen follow the test's own, so a test that defines "wert" again causes a
    // duplicate. "wert" passes zusammenMit on from a variable, which is how that attribute of a
    // feld takes effect.
    return xml + "<konfigurationen><konfiguration typ='pdf' klienten='swhersteller'>" + komponenten +
           "<komponente name='P' klassenname='Publisher'/><komponente klassenname='FormatTemplateRendererIndexed'>"
           "<variable varname='benutzeKomponenten' varstringwert='" +
           attendants + "'/></komponente></konfiguration></konfigurationen><fixierungen><ausgabe vorlageRef='seite'/>" +
           fixierungen + "</fixierungen>\n<laufdaten>" + laufdaten + "</laufdaten>\n<formatvorlagen>" + vorlagen +
           "<vorlage id='wert'><DruckText inhalt='${wert}' breite='100' zusammenMit='${zusammenMit}'/></vorlage>"
           "<vorlage id='titel'><DruckText inhalt='${titel}'/></vorlage>"
           "<vorlage id='seite'><Laufdatenbereich xpos='20' ypos='30' hoehe='" +
           pageHeight + "'/></vorlage></formatvorlagen></norvprint>";
  }
};

// Nothing is escaped, and the attributes must use XML syntax, such as "zusammenMit='vorheriger'".
inline std::string feld(const std::string& path, const std::string& attributes = "") {
  return "<feld id='" + path + "' vorlageRef='wert' " + attributes + "/>";
}

// The title is printed by the vorlage "titel"; the content is XML, so blocks can be nested.
inline std::string block(const std::string& title, const std::string& content) {
  return "<block titel='" + title + "' vorlageRef='titel'>" + content + "</block>";
}

// The interfaces are inherited privately, so tests do not see them, while members such as print()
// can still pass the fixture as the data object.
class EngineTest : public testing::Test, private IHostLogger, private IDataObject {
 protected:
  EngineTest() {
    current_ = this;
    // The lambda captures nothing and reads the static pointer, so a request for the logger leads
    // to the fixture that was made last.
    setFactory<IHostLogger>([] { return current_; });
    registerClass<Publisher>(factory_, "Publisher");
    daten_.file = folder_ / "out.pdf";
  }
  // Afterwards nothing may reach the logger through the factory, because the object behind
  // current_ is gone.
  ~EngineTest() override { setFactory<IHostLogger>(nullptr); }

  ResultCode print(const std::string& xml) {
    // log_ therefore holds the lines of the last print only, and an expectation cannot be met by
    // an earlier one.
    log_.clear();
    return engine::PdfRenderer().print(*this, daten_, factory_, {}, xml, false, 0, 0);
  }

  /// The text of each page.
  std::vector<std::string> pages(const Template& printTemplate, std::vector<Value> values = {}) {
    daten_.values = std::move(values);
    // The log explains a failure. The test goes on after it, so the pages are then read from
    // whatever is at the target.
    EXPECT_EQ(print(printTemplate.toXml()), 0) << log_;
    return pdfPages(daten_.file);
  }

  TemporaryDirectory folder_;
  ObjectFactory factory_;
  FakePrintDaten daten_;
  std::string log_;

 private:
  // Accepting each level brings the reason for a failure into log_ however it is graded.
  bool isEnabled(LogLevel) const override { return true; }
  void write(LogLevel, std::string_view line) override { log_.append(line).append("\n"); }

  // Of this interface only the print parameter has content; the values reach the engine through
  // daten_.
  std::string_view getInputXml() const override { return {}; }
  void setDatenTeil(std::string_view) override {}
  void setNutzdaten(std::unique_ptr<INutzdaten>) override {}
  INutzdaten* getNutzdaten() override { return nullptr; }
  void setOutputXml(std::string) override {}
  const IPrintParameter* getPrintParameter() const override { return &daten_.parameter; }

  // Inline, so that several test sources can include the header and still share one pointer.
  static inline IHostLogger* current_ = nullptr;
};

}  // namespace norv::test
