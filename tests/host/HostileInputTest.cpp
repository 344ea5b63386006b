/*
 * Feeds the built library envelopes that are broken, oversized or full of special characters and
 * pins its answers. What cannot be read has to end in NORV_IO_PARSE_FEHLER and one log line; what
 * can be read gets its findings and has two fields compared with the input after writing. The last
 * test sets up its own plug-in, log and session, because it needs debug logging, and searches the
 * log for values from the example envelopes.
 */
#include <regex>

#include "tests/host/LoadedPlugin.h"
#include "tests/support/HostileXml.h"
#include "tests/support/TemporaryDirectory.h"

namespace norv::test {
namespace {

using HostileInput = LoadedPlugin;

// The name goes in unescaped, so it can hold raw bytes, an entity reference or nested elements.
std::string withName(const std::string& name) {
  return smallFirmEnvelope({{"E3000901", "<E3000901>" + name + "</E3000901>"}});
}

std::string withDoctype(const std::string& subset, const std::string& name) {
  std::string xml = withName(name);
  // A DOCTYPE has to stand behind the XML declaration and before the root element.
  return xml.insert(xml.find("<Sivrel"), "<!DOCTYPE Sivrel [" + subset + "]>");
}

// Little-endian with a byte order mark: 'A' becomes 41 00. Right for ASCII input only.
std::string asUtf16(const std::string& ascii) {
  std::string wide = "\xFF\xFE";
  for (const char character : ascii) wide.append({character, '\0'});
  return wide;
}

TEST_F(HostileInput, ThatCannotBeReadEndsInACodeAndALine) {
  const std::string good = smallFirmEnvelope();
  std::string bomb = "<!ENTITY e0 'aaaaaaaaaa'>";
  // Each entity doubles the one before, so &e30; would unfold to 10 * 2^30, some ten billion
  // characters, from a subset of under a thousand.
  for (int i = 1; i <= 30; ++i) bomb += util::concat("<!ENTITY e", i, " '&e", i - 1, ";&e", i - 1, ";'>");

  const struct {
    const char* what;
    std::string envelope;
    const char* line;
  } cases[] = {
      {"empty", "", "XML-Daten"},
      {"cut off", good.substr(0, good.size() / 2), "XML-Daten"},
      {"binary", std::string("\x7F\0\xFF\xFE<\0\1", 7), "XML-Daten"},
      {"Latin-1", withName("M\xFCller"), "XML-Daten"},
      {"UTF-16", asUtf16(good), "XML-Daten"},
      {"entity bomb", withDoctype(bomb, "&e30;"), "DTD"},
      {"external entity", withDoctype("<!ENTITY e SYSTEM 'file:///etc/passwd'>", "&e;"), "DTD"},
      {"deep nesting", withName(nestedXml(100'000)), "1000 Ebenen"},
  };
  for (const auto& c : cases) {
    log_.lines.clear();
    Filing filing(c.envelope);
    EXPECT_EQ(session_.check(filing), NORV_IO_PARSE_FEHLER) << c.what;
    EXPECT_THAT(log_.lines, ElementsAre(HasSubstr(c.line))) << c.what;
  }
}

TEST_F(HostileInput, ThatCanBeReadGetsItsVerdictAndIsWrittenBackWhole) {
  const std::string nines(50'000, '9');
  const struct {
    std::string envelope;
    std::vector<std::string> keys;
  } cases[] = {
      {"\xEF\xBB\xBF" + smallFirmEnvelope(), {}},
      {withName("$ ${k_titel} $E3000901@-2@1$ $#/FV$ ${"), {}},
      {withName(std::string(20'000'000, 'a')), {"wertZuLang"}},
      {smallFirmEnvelope({{"E3011301", "<E3011301>" + nines + ",00</E3011301>"}}), {"stelligkeitZuLang"}},
  };
  for (const auto& c : cases) {
    Filing filing(c.envelope);
    EXPECT_EQ(session_.check(filing), c.keys.empty() ? NORV_OK : NORV_GLOBAL_PRUEF_FEHLER);
    EXPECT_THAT(keysOf(filing), ElementsAreArray(c.keys));
    ASSERT_EQ(session_.write(filing), NORV_OK);
    for (const char* field : {"E3000901", "E3011301"}) {
      // Compared inside EXPECT_TRUE, since EXPECT_EQ would print 20 million characters on a
      // mismatch.
      EXPECT_TRUE(elementOf(filing.getOutputXml(), field) == elementOf(c.envelope, field)) << field;
    }
  }
}

TEST(Log, HoldsNoValueOfTheTaxpayerAtAnyLevel) {
  const host::Plugin plugin;
  const TemporaryDirectory folder;
  for (const char* name : {"small-firm.xml", "mistakes.xml"}) {
    const std::string envelope = example(name);
    CapturedLog log;
    Session session(plugin, {.debugLogging = true});
    Filing filing(envelope);
    filing.requestPrint(folder / "a.pdf");
    // The result is not tested, as mistakes.xml yields errors; write and print have to succeed
    // regardless.
    session.check(filing);
    ASSERT_EQ(session.write(filing), NORV_OK);
    ASSERT_EQ(session.print(filing), NORV_OK);

    // Short values, such as "1", stand in any log by chance.
    const std::regex value("<(E3[0-9]+|StNr|Abs[A-Za-z]+)>([^<]{7,})<");
    const std::vector<std::smatch> values(std::sregex_iterator(envelope.begin(), envelope.end(), value), {});
    // Without this, a pattern that matches nothing would let the loop below pass.
    ASSERT_GT(values.size(), 10);
    for (const std::smatch& match : values) EXPECT_THAT(log.lines, Not(Contains(HasSubstr(match[2])))) << match[1];
  }
}

}  // namespace
}  // namespace norv::test
