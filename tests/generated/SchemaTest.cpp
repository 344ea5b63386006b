/*
 * Checks the XML schema against the field tables by writing declarations with the real XML writer
 * and letting Xerces validate the result. Sample values around the limits of the formats are
 * judged twice, by the metadata's own validation and by the schema, and the two verdicts are
 * compared. Further tests cover the order of elements, unknown content and the number of
 * repetitions. The fixture loads the schema once per test, before anything is parsed.
 */
#include <algorithm>
#include <memory>

#include <gmock/gmock.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/validators/common/Grammar.hpp>

#include "generated/FeldTabelle.h"
#include "generated/Meta_norv_k71_2024.h"
#include "rules/values/Paths.h"
#include "rules/xml/IXMLWriter.h"
#include "tests/support/FakeDefdatenSteuernummer.h"
#include "tests/support/RuntimeFakes.h"

// data/K71-2024.xsd and the tables in generated/ describe the same declaration; these tests keep them in step.

namespace norv_k71_2024 {
namespace {

using namespace sivrelrules_54_0;
using namespace sivrelrules_54_0::test;

// Xerces has to be initialized before this fixture is constructed, as the reader is created with
// its members.
class Schema : public testing::Test {
 protected:
  Schema() {
    using xercesc::XMLUni;
    parser_->setFeature(XMLUni::fgSAX2CoreValidation, true);
    // Works together with the last argument of loadGrammar(), which puts the schema into the
    // cache. Without this feature parse() would not look there, and the documents would not be
    // measured against it.
    parser_->setFeature(XMLUni::fgXercesUseCachedGrammarInParse, true);
    parser_->setErrorHandler(&handler_);
    parser_->loadGrammar(NORV_SOURCE_DIR "/data/K71-2024.xsd", xercesc::Grammar::SchemaGrammarType, true);
  }

  bool accepts(const std::string& xml) {
    parser_->parse(xercesc::MemBufInputSource(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), ""));
    return parser_->getErrorCount() == 0;
  }

 private:
  // Declared before the parser, so it is destroyed after it; the parser keeps only a pointer to
  // it.
  xercesc::DefaultHandler handler_;
  std::unique_ptr<xercesc::SAX2XMLReader> parser_{xercesc::XMLReaderFactory::createXMLReader()};
};

std::string written(const Werte& werte) {
  const FakeDaten daten(werte);
  FakeLogger logger;
  return metaValue(*getMetaInstanz(), keys::kXMLWriter)->write(&daten, nullptr, nullptr, {}, &logger);
}

// Only a std::runtime_error counts as a rejected value. Anything else escapes and fails the test.
bool fitsFormat(const FeldTabelle& feld, const std::string& wert) {
  static const FakeDefdatenSteuernummer defdaten;
  try {
    findFeld(*getMetaInstanz(), feld.pfad)
        ->getWertParams(keys::kValidierung, {wert, static_cast<const IDefdatenSteuernummer*>(&defdaten)});
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

/// Values on both sides of the limits of every format.
std::vector<std::string> samplesFor(const FeldTabelle& feld) {
  std::vector<std::string> samples = split(
      "0|-0|1|2|3|4|01|50|X|S|AB1|1 2-3.|-9999|-10000|22000|22001|12345|999999999999|-999999999999|1000000000000|"
      "0,00|-0,00|-0,01|1,5|1.50|01,50|999999999999,99|1000000000000,00|10000000000000,00|"
      "29.02.2024|32.01.2024|1.1.2024|01.01-31.12|01.01-31.13|"
      "DE89370400440532013000|COBADEFFXXX|9181081508155|9181|02476291358|a@example.com",
      '|');
  if (const auto* text = std::get_if<TextBeschreibung>(feld.format)) {
    // One text of exactly the greatest length and one a character longer, so both sides of this
    // field's own limit are tried.
    samples.emplace_back(text->maxLaenge, '1');
    samples.emplace_back(text->maxLaenge + 1, '1');
  }
  return samples;
}

TEST_F(Schema, JudgesEachValueAsTheFieldsFormatDoes) {
  for (const FeldTabelle& feld : kFeldTabelle) {
    if (feld.transient) continue;
    // Check digits and the like are beyond a schema.
    const bool schemaKnowsAll = !std::holds_alternative<VordefiniertBeschreibung>(*feld.format);
    for (const std::string& wert : samplesFor(feld)) {
      const bool fits = fitsFormat(feld, wert);
      // Here the comparison goes one way only: the schema may accept what the format rejects for
      // reasons beyond it, but a value that fits must still be accepted.
      if (!fits && !schemaKnowsAll) continue;
      EXPECT_EQ(accepts(written({{std::string(feld.pfad), wert}})), fits) << feld.pfad << " = " << wert;
    }
  }
}

TEST_F(Schema, AcceptsAllFieldsInTheWritersOrder) {
  Werte werte;
  for (const FeldTabelle& feld : kFeldTabelle) {
    const std::vector<std::string> samples = samplesFor(feld);
    const auto wert =
        std::ranges::find_if(samples, [&](const std::string& sample) { return fitsFormat(feld, sample); });
    // Has to stop the test, because the next line dereferences the iterator.
    ASSERT_NE(wert, samples.end()) << feld.pfad;
    werte.emplace_back(feld.pfad, *wert);
  }
  const std::string xml = written(werte);
  EXPECT_TRUE(accepts(xml));
  // These two rejections show that the acceptance above means something. If the text to replace
  // were not in the XML, it would stay valid and the check would fail.
  EXPECT_FALSE(accepts(replaceAll(xml, "<UN>", "<UN><Unbekannt/>")));
  EXPECT_FALSE(accepts(replaceAll(xml, "version=\"2024\"", "version=\"2023\"")));
}

TEST_F(Schema, LimitsRepetitions) {
  const auto repeated = [](std::string_view name, int count) {
    const FeldTabelle& feld = *std::ranges::find(kFeldTabelle, name, &FeldTabelle::uniqueName);
    Werte werte;
    // Puts the index on the parent element, counting from 1, so a count of 100 goes one past the
    // limit of 99.
    for (int i = 1; i <= count; ++i)
      werte.emplace_back(concat(parentPath(feld.pfad), '[', i, "]/", feld.uniqueName), "a");
    return written(werte);
  };
  for (const char* feld : {"E3007401", "E3300201"}) {
    EXPECT_TRUE(accepts(repeated(feld, 99)));
    EXPECT_FALSE(accepts(repeated(feld, 100)));
  }
  EXPECT_FALSE(accepts(repeated("E3000901", 2)));
}

}  // namespace
}  // namespace norv_k71_2024
