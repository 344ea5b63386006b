/*
 * Pins down the text that EXMLWriter produces from a small invented model, and the data and
 * arguments that it refuses. The tests fill a FakeDaten with paths and values and go through the
 * helper write(), save for one call that passes zusatzDaten itself. The helper builds a rule set
 * from the two tables and a header, so a test that wants another form changes its own copy of the
 * header first. One test feeds the text to the reader through readPayload() and compares values
 * instead of text.
 */
#include <gmock/gmock.h>

#include "rules/xml/EXMLWriter.h"
#include "tests/rules/xml/Payload.h"
#include "tests/support/TestRuleSet.h"

namespace sivrelrules_54_0::test {
namespace {

using testing::ThrowsMessage;

// Z stands before A and Y before X, so the order in the expected texts can come from this table
// but not from sorting by name.
constexpr ContainerTabelle kContainer[] = {
    {.pfad = "/Anhaenge"}, {.pfad = "/Anhaenge/Anhaenge"}, {.pfad = "/Z"}, {.pfad = "/Z/Y"}, {.pfad = "/Z/X"},
    {.pfad = "/A"},
};
// P and Q, which lie in subgroups of Z, come before G and F, which lie directly in Z. A writer
// that merely followed this table would write P and Q first, so the model can show that fields go
// before groups.
constexpr FeldTabelle kFelder[] = {
    {.uniqueName = "N", .pfad = "/Anhaenge/Anhaenge/N", .format = &kTextFormat},
    {.uniqueName = "M", .pfad = "/Anhaenge/M", .format = &kTextFormat},
    {.uniqueName = "P", .pfad = "/Z/Y/P", .format = &kTextFormat},
    {.uniqueName = "Q", .pfad = "/Z/X/Q", .format = &kTextFormat},
    {.uniqueName = "G", .pfad = "/Z/G", .format = &kTextFormat},
    {.uniqueName = "F", .pfad = "/Z/F", .format = &kTextFormat},
    {.uniqueName = "B", .pfad = "/A/B", .format = &kTextFormat},
    {.uniqueName = "T", .pfad = "/A/T", .format = &kTextFormat, .transient = true},
};

/// Root "T1", version 2024, no namespace.
DatenartKopf plainKopf() {
  DatenartKopf kopf = kTestKopf;
  kopf.dvlNamespace = {};
  return kopf;
}

std::string write(const IDaten& daten, const DatenartKopf& kopf = plainKopf(), const IKivoDaten* kivo = nullptr,
                  const XMLWriterModus& modus = {}) {
  const TestRuleSet meta(kContainer, kFelder, kopf);
  FakeLogger logger;
  return EXMLWriter(&meta).write(&daten, nullptr, kivo, modus, &logger);
}

TEST(EXMLWriter, WritesFieldsBeforeGroupsInTheOrderOfTheMetadata) {
  // A transient field and a value under a container's path leave no trace and raise no error. A
  // path without a number means repetition 1, so '/Z/G' yields g1 ahead of the g2 of '/Z/G[2]',
  // and the empty '/Z/F' still gets its element. In the last case the carriage return becomes a
  // character reference, since an XML parser would turn a bare one into a line feed.
  const std::pair<Werte, const char*> cases[] = {
      {{}, ""},
      {{{"/A/T", "transient"}, {"/Z/X", "a container"}}, ""},
      {{{"/A/B", "b"},
        {"/Z/F", ""},
        {"/Z/G[2]", "g2"},
        {"/Z/G", "g1"},
        {"/Z/X/Q", "q"},
        {"/Z/Y[2]/P", "p2"},
        {"/Z/Y/P", "p1"},
        {"/Z[2]/F", "f"}},
       "<Z><G>g1</G><G>g2</G><F></F><Y><P>p1</P></Y><Y><P>p2</P></Y><X><Q>q</Q></X></Z><Z><F>f</F></Z><A><B>b</B></A>"},
      {{{"/A/B", "&\"'<>\r\n\tä"}}, "<A><B>&amp;&quot;&apos;&lt;&gt;&#13;\n\tä</B></A>"},
  };
  for (const auto& [werte, content] : cases) {
    EXPECT_EQ(write(FakeDaten(werte)), concat("<T1 version=\"2024\">", content, "</T1>"));
  }
  // With escapeWerte off the value goes out as it stands, so the caller must have escaped it: this
  // result is not well-formed XML.
  EXPECT_EQ(write(FakeDaten(Werte{{"/A/B", "a&b"}}), plainKopf(), nullptr, {.escapeWerte = false}),
            "<T1 version=\"2024\"><A><B>a&b</B></A></T1>");
}

TEST(EXMLWriter, PutsTheAttachmentsBehindTheRoot) {
  const FakeDaten daten(Werte{{"/Anhaenge/Anhaenge/N", "n"}, {"/A/B", "b"}});
  DatenartKopf kopf = kTestKopf;
  // The outer 'Anhaenge' gets no element here. The inner group becomes a second top-level element
  // with its own namespace and version, and N lies directly in it.
  EXPECT_EQ(write(daten, kopf),
            "<T1 xmlns=\"urn:test\" version=\"2024\"><A><B>b</B></A></T1>"
            "<Anhaenge xmlns=\"urn:test:anhaenge\" version=\"1\"><N>n</N></Anhaenge>");

  // With these two settings together the top group A loses its element, so B lies directly in T1,
  // while both levels of 'Anhaenge' are written and take the namespace of the root.
  kopf.eXMLSchemaSpecificationVersion = "1.8";
  kopf.eXMLRootGroupLevelAsRoot = true;
  EXPECT_EQ(write(daten, kopf),
            "<T1 xmlns=\"urn:test\" version=\"2024\"><B>b</B></T1>"
            "<Anhaenge xmlns=\"urn:test\" version=\"1\"><Anhaenge><N>n</N></Anhaenge></Anhaenge>");
  EXPECT_EQ(write(FakeDaten(), kopf), "<T1 xmlns=\"urn:test\" version=\"2024\"></T1>");
}

TEST(EXMLWriter, WritesWhatTheReaderReadsBackUnchanged) {
  // Holds what is easily changed on the way: blanks at both ends, quotes and brackets, a CR LF
  // pair that a parser would shorten to LF, and the literal text of an entity, which must not come
  // back as a bare ampersand.
  const std::string awkward = " \"/><x a='&amp;\r\n\t]]> ";
  // The empty '/Z/Y/P' is needed, because a second Y without a first is a gap that write()
  // refuses. The reference IDs below name just the second Y and are accepted all the same.
  const FakeDaten daten(Werte{{"/Z/F", awkward}, {"/Z/Y/P", ""}, {"/Z/Y[2]/P", "€"}});
  FakeKivoDaten kivo;
  kivo.referenzIds = FakeDaten(Werte{{"/Z/Y[2]/P", awkward}});
  kivo.kivoId = "k" + awkward;
  kivo.verifikationsId = "v" + awkward;
  EXPECT_EQ(write(daten, kTestKopf, &kivo), write(daten, kTestKopf)) << "return data need the annotation";

  static constexpr Annotation kKivo[] = {{"KIVO_DV", ""}};
  DatenartKopf kopf = kTestKopf;
  kopf.annotationen = kKivo;
  const Payload read = readPayload(write(daten, kopf, &kivo), EXMLReader(false, true));

  EXPECT_THAT(read.fehler, testing::IsEmpty());
  EXPECT_EQ(read.daten.werte(), daten.werte());
  EXPECT_EQ(read.kivo.referenzIds.werte(), kivo.referenzIds.werte());
  EXPECT_EQ(read.kivo.kivoId, kivo.kivoId);
  EXPECT_EQ(read.kivo.verifikationsId, kivo.verifikationsId);
}

TEST(EXMLWriter, RefusesDataThatItCannotWriteWhole) {
  const char* const lostAttachments = "The given attachments do not lie in exactly one inner group 'Anhaenge'.";
  // The message names one path even where several have gaps: in the third case Z, G and F each
  // lack their first repetition, yet '/Z/F' is reported. Two values for '/A/B' that differ just in
  // the prefix before the colon count as a gap too. In the last two cases the data have no place
  // in the output: M lies in the outer group, which gets no element, and a second inner group
  // would need another element behind the root.
  const std::pair<Werte, const char*> cases[] = {
      {{{"/A/Nope", ""}}, "The field identifier '/A/Nope' is not modelled in the meta data."},
      {{{"/Z/Y/P", ""}, {"/Z/Y[3]/P", ""}}, "The given data contains gaps (see /Z/Y)."},
      {{{"/Z[2]/G[2]", ""}, {"/Z[2]/F[2]", ""}}, "The given data contains gaps (see /Z/F)."},
      {{{"1:/A/B", ""}, {"2:/A/B", ""}}, "The given data contains gaps (see /A/B)."},
      {{{"/Anhaenge/M", ""}}, lostAttachments},
      {{{"/Anhaenge/Anhaenge/N", ""}, {"/Anhaenge/Anhaenge[2]/N", ""}}, lostAttachments},
  };
  for (const auto& c : cases) {
    EXPECT_THAT([&] { write(FakeDaten(c.first)); }, ThrowsMessage<std::invalid_argument>(c.second));
  }
  for (const RtExternalIdentifier& identifier : {RtExternalIdentifier("/Z/Y/P", {1}), {"P", {1, 1, 1}}}) {
    FakeDaten daten;
    // Stands outside the EXPECT_THROW, so the refusal must come from write() and not from storing
    // the value.
    daten.addWert(&identifier, "p");
    EXPECT_THROW(write(daten), std::invalid_argument) << identifier.getName();
  }
}

TEST(EXMLWriter, RefusesWrongArguments) {
  const FakeDaten daten;
  const std::map<std::string, std::string> zusatzDaten{{"k", "v"}};
  // Both zusatzDaten and vorsatz are wrong here, and the message shows that zusatzDaten is checked
  // first.
  EXPECT_THAT([&] { EXMLWriter(&testRuleSet()).write(&daten, &zusatzDaten, nullptr, {.vorsatz = "x"}, nullptr); },
              ThrowsMessage<std::invalid_argument>("The parameter 'zusatzDaten' must be empty or null."));
  EXPECT_THAT(
      [&] { write(daten, kTestKopf, nullptr, {.vorsatz = "x"}); },
      ThrowsMessage<std::invalid_argument>("The parameter 'vorsatz' inside the parameter 'parameter' must be empty."));
  DatenartKopf kopf = kTestKopf;
  kopf.vetrixDV = false;
  EXPECT_THAT([&] { write(daten, kopf); },
              ThrowsMessage<std::invalid_argument>("The given IMetaDatenartVZApp must not correspond to an H model."));
}

}  // namespace
}  // namespace sivrelrules_54_0::test
