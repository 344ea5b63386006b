/*
 * Checks the reader that turns an XML document into values stored under a path and indices.
 * readPayload() runs one document and returns a Payload holding the values, control data, aliases,
 * return data and reported errors. Wrong attributes only add to the error list and reading goes
 * on, whereas a document that cannot be read to its end raises an XMLException. The later tests
 * set up a Payload themselves where they need a logger or the state left behind by a failure.
 */
#include <gmock/gmock.h>

#include "rules/Exceptions.h"
#include "rules/xml/EXMLReader.h"
#include "rules/xml/UniversalStringTranscoder.h"
#include "tests/rules/xml/Payload.h"
#include "tests/support/HostileXml.h"

namespace sivrelrules_54_0::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::ThrowsMessage;

constexpr const char* kParseFailure = "Fehler beim Parsen des eXMLs: ";

// Indices count equal names within one parent, so the B in the second A starts again without an
// index. The root gives no path step, and namespace prefixes are dropped. Text beside child
// elements is lost, while a leaf's text is joined across comments and CDATA with its blanks kept.
TEST(EXMLReader, DeliversEveryLeafUnderItsPathAndIndices) {
  // A Nutzdaten element is transparent wherever it stands: its children count on in the
  // surrounding parent, so the inner B becomes B[2], and text around an empty one is joined to
  // 123. Anhaenge of version 2 gets its name twice in the path, unlike version 1, and AnhaengeX
  // must not be mistaken for it.
  const std::pair<const char*, Werte> cases[] = {
      {"<R version='1'>text</R>", {}},
      {"<R version='3'><A><B>x</B><C/><B>y</B></A><A><B>z</B></A></R>",
       {{"/A/B", "x"}, {"/A/B[2]", "y"}, {"/A[2]/B", "z"}, {"/A/C", ""}}},
      {"\xEF\xBB\xBF<R version='1' xmlns='urn:a'><p:Ä xmlns:p='urn:b'> a&amp;&#13;<!--c--><![CDATA[<€>]]>😀 </p:Ä></R>",
       {{"/Ä", " a&\r<€>😀 "}}},
      {"<R version='1'><A>lost<B>x</B>lost</A></R>", {{"/A/B", "x"}}},
      {"<R version='1'><A>1<Nutzdaten/>23</A></R>", {{"/A", "123"}}},
      {"<?xml version='1.0' encoding='ISO-8859-1'?><R version='1'><A>\xE4</A></R>", {{"/A", "ä"}}},
      {"<Nutzdaten x='1'><R version='1'><A><B>1</B><Nutzdaten><B>2</B></Nutzdaten></A></R><A>3</A></Nutzdaten>",
       {{"/A[2]", "3"}, {"/A/B", "1"}, {"/A/B[2]", "2"}}},
      {"<R version='1'><Anhaenge version='1'><Anhang><N>x</N></Anhang></Anhaenge></R>", {{"/Anhaenge/Anhang/N", "x"}}},
      {"<R version='1'><Anhaenge version='2'><N>x</N><N>y</N></Anhaenge><AnhaengeX>z</AnhaengeX></R>",
       {{"/Anhaenge/Anhaenge/N", "x"}, {"/Anhaenge/Anhaenge/N[2]", "y"}, {"/AnhaengeX", "z"}}},
  };
  for (const auto& [xml, werte] : cases) {
    const Payload payload = readPayload(xml);
    // Comparing the whole collection also catches values that should not have been stored.
    EXPECT_EQ(payload.daten.werte(), werte) << xml;
    EXPECT_THAT(payload.fehler, IsEmpty()) << xml;
  }
}

// Invalid attributes are reported once per element, not once per attribute: the A with both x and
// y adds a single entry. The schema location attributes are recognised by their namespace, so the
// prefix i is as good as any other.
TEST(EXMLReader, ReportsWrongAttributesAndReadsOn) {
  const XMLFehlerListe::value_type noVersion{"VersionNotSet", "The version information for the model is not set."};
  const XMLFehlerListe::value_type invalid{"InvalidAttributesPresent",
                                           "There are XML elements with additional invalid attributes."};
  const XMLFehlerListe::value_type noAnhaengeVersion{"AnhaengeVersionNotSet",
                                                     "The version for the root group 'Anhaenge' is not set."};
  const std::pair<const char*, XMLFehlerListe> cases[] = {
      {"<R version='1' art='X' kivoId='' verifikationsId='v' xmlns:i='http://www.w3.org/2001/XMLSchema-instance' "
       "i:schemaLocation='a b' i:noNamespaceSchemaLocation='c'/>",
       {}},
      {"<R version=''/>", {noVersion}},
      {"<R id='1' alias='2'><A alias='a' referenzId='r'/><A x='1' y='2'/></R>", {noVersion, invalid, invalid}},
      {"<R version='1'><Anhaenge alias='a'/><Anhaenge version='2' alias='a'/></R>", {noAnhaengeVersion, invalid}},
  };
  for (const auto& [xml, fehler] : cases) {
    const Payload payload = readPayload(xml);
    EXPECT_EQ(payload.fehler, fehler) << xml;
    EXPECT_EQ(payload.steuerung.anhaengeVersion, "");
  }
  // Both documents lack a usable version, but the control data tells them apart: a blank attribute
  // is stored as it is, a missing one leaves unset.
  EXPECT_EQ(readPayload("<R version=''/>").steuerung.version, "");
  EXPECT_EQ(readPayload("<R/>").steuerung.version, "unset");
}

// An art attribute on the root wins over the configured name: X is used instead of D. When the
// third argument is true, paths gain a leading group, G in the fourth row, but the root's own name
// if that is Anhaenge or no group is configured. The fifth argument admits elements after the
// root, which XML itself forbids.
TEST(EXMLReader, FollowsItsConfiguration) {
  const struct {
    EXMLReader reader;
    const char *xml, *art, *path;
  } cases[] = {
      {{"D", "", false, "G", false, false}, "<R version='1'><F/></R>", "R", "/F"},
      {{"D", "K", false, "", false, false}, "<R version='1'><F/></R>", "D", "/F"},
      {{"D", "K", false, "", false, false}, "<R version='1' art='X'><F/></R>", "X", "/F"},
      {{"D", "", true, "G", false, false}, "<R version='1'><F/></R>", "D", "/G/F"},
      {{"", "", true, "G", false, false}, "<Anhaenge version='1'><F/></Anhaenge>", "Anhaenge", "/Anhaenge/F"},
      {{"", "", true, "", false, false}, "<R version='1'><F/></R>", "R", "/R/F"},
      {{"", "", false, "", true, false}, "<R version='1'/><F/>", "R", "/F"},
  };
  for (const auto& c : cases) {
    const Payload payload = readPayload(c.xml, c.reader);
    EXPECT_EQ(payload.steuerung.art, c.art) << c.xml;
    EXPECT_EQ(payload.steuerung.version, "1");
    EXPECT_EQ(payload.daten.werte(), (Werte{{c.path, ""}}));
  }
}

// Only the leaf F has its alias stored; the one on group A is ignored. References and the two ids
// for return data are collected only if the reader's second argument asks for them.
TEST(EXMLReader, StoresAliasesAlwaysAndReturnDataOnRequest) {
  const char* xml =
      "<R version='1' kivoId='k' verifikationsId='v'><A alias='no' referenzId='g'><G/><F alias='a' referenzId='r'/>"
      "</A></R>";
  const Payload plain = readPayload(xml);
  EXPECT_EQ(plain.aliases.werte(), (Werte{{"/A/F", "a"}}));
  EXPECT_THAT(plain.kivo.referenzIds.werte(), IsEmpty());
  EXPECT_EQ(plain.kivo.kivoId, "");

  const Payload withKivo = readPayload(xml, EXMLReader(false, true));
  // A group's reference is kept under the group's own path, as it has no value.
  EXPECT_EQ(withKivo.kivo.referenzIds.werte(), (Werte{{"/A", "g"}, {"/A/F", "r"}}));
  EXPECT_EQ(withKivo.kivo.kivoId, "k");
  EXPECT_EQ(withKivo.kivo.verifikationsId, "v");
}

TEST(EXMLReader, LogsWhatItReadWithoutTheValues) {
  Payload payload;
  payload.logger.enabled = true;
  // These have fewer indices than path steps, so the log shows empty brackets where an index is
  // unknown. They also show that the final entry lists everything in the data object, not just
  // what was read now.
  for (const RtExternalIdentifier& earlier : {RtExternalIdentifier("/X/Y/Z", {1, 3}), {"/Y/Z", {2}, 7}}) {
    payload.daten.addWert(&earlier, "");
  }
  payload.read("<R version='5'><A><B>secret</B></A></R>");
  // Lines are compared in full, so the text secret turning up anywhere would fail the test.
  EXPECT_THAT(payload.logger.lines,
              ElementsAre("debug: Fuege Element '/A/B' mit Indices [1,1] und Wert hinzu.",
                          "debug: Ergebnis des eXML-Readers (R_5): <Testfall aktiv=\"ja\" nr=\"0\" "
                          "beschreibung=\"Datenartversion laut eXML-Reader: R-5\" methodName=\"checkAll\"><Daten>"
                          "<Feld name=\"/[]/A[1]/B[1]\"/><Feld name=\"/[]/X[1]/Y[]/Z[3]\"/>"
                          "<Feld name=\"/[7]/Y[2]/Z[]\"/></Daten><Ergebnis></Ergebnis></Testfall>"));
}

TEST(EXMLReader, ThrowsWhenItCannotReadToTheEnd) {
  EXPECT_THAT([] { readPayload(""); },
              ThrowsMessage<std::runtime_error>("Die uebergebenen Nutzdaten duerfen nicht leer sein"));

  Payload broken;
  broken.logger.enabled = true;
  EXPECT_THAT([&] { broken.read("<R version='1'><A>1</A><B></R>"); },
              ThrowsMessage<XMLException>(AllOf(StartsWith(kParseFailure), HasSubstr("'B'"))));
  // Nothing is rolled back: values read before the error stay in the data object, and the caller
  // must discard them.
  EXPECT_EQ(broken.daten.werte(), (Werte{{"/A", "1"}}));
  EXPECT_THAT(broken.logger.lines.back(), StartsWith("error: "));

  // Stands in for a data object that fails while storing. The reader must turn even a foreign
  // exception into an XMLException, here without its own text.
  struct : FakeDaten {
    void addWert(const IIdentifier*, std::string) override { throw std::logic_error("full"); }
  } failing;
  EXPECT_THAT(
      [&] {
        EXMLReader(false).read("<R><A/></R>", {&broken.steuerung, &failing}, &broken.logger, broken.fehler);
      },
      ThrowsMessage<XMLException>(concat(kParseFailure, "Unexpected Exception\n")));
}

TEST(EXMLReader, RefusesHostileDocuments) {
  std::vector<norv::test::HostileXml> cases = norv::test::hostileXml();
  // A document of some 60 kB in which 5000 leaves share a parent name of 20000 characters. Storing
  // each path in full would take about 100 million characters, so the reader has to stop on the
  // total length of paths, not on document size or depth.
  const std::string longName(20000, 'n');
  std::string manyBelowOneLongPath = "<R><" + longName + ">";
  for (int i = 0; i < 5000; ++i) manyBelowOneLongPath += "<a/>";
  cases.push_back({manyBelowOneLongPath + "</" + longName + "></R>", "Pfade"});

  for (const auto& c : cases) {
    EXPECT_THAT([&] { readPayload(c.document); },
                ThrowsMessage<XMLException>(AllOf(StartsWith(kParseFailure), HasSubstr(c.reason))));
  }
  // The counterpart to the refusals: deep nesting within the limits still has to be read.
  EXPECT_EQ(readPayload(norv::test::nestedXml(1000)).daten.werte().size(), 1u);
}

TEST(UniversalStringTranscoder, ConvertsBothWays) {
  UniversalStringTranscoder transcoder;
  // The characters differ in size on both sides: the euro sign is one UTF-16 unit and three UTF-8
  // bytes, the emoji a surrogate pair and four bytes. Lengths can therefore not be carried over
  // from one encoding to the other.
  EXPECT_EQ(transcoder.transcodeToUtf8(u"€€😀"), "€€😀");
  EXPECT_TRUE(transcoder.transcodeFromUtf8("aä€😀") == u"aä€😀");
}

}  // namespace
}  // namespace sivrelrules_54_0::test
