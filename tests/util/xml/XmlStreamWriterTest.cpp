/*
 * Pins down, by exact output, how XmlStreamWriter lays out, escapes and declares namespaces, and
 * which calls it refuses. Each test hands the writer a string, makes its calls, ends the document
 * and compares the whole string. The tables pair a captureless lambda with the expected text, and
 * inRoot runs that lambda while the start tag of r is still open, so attributes and content can
 * both be tried.
 */
#include <gmock/gmock.h>

#include "util/xml/XmlStreamWriter.h"

namespace norv::util::xml {
namespace {

using Writing = void (*)(XmlStreamWriter&);

/// What the calls write inside the start tag "<r", without indentation.
std::string inRoot(Writing writing) {
  std::string output;
  XmlStreamWriter writer(output, "UTF-8", false);
  writer.writeStartElement("r");
  writing(writer);
  writer.writeEndDocument();
  return output;
}

TEST(XmlStreamWriter, LaysOutADocumentBehindWhatTheStringHolds) {
  std::string output = "#";
  XmlStreamWriter writer(output, "UTF-8", true);
  writer.setDefaultNamespace("urn:d");
  writer.setPrefix("p", "urn:p");
  writer.writeStartDocument();
  writer.writeDTD("a");
  writer.writeStartElement("urn:d", "a");
  writer.writeNamespace("p", "urn:p");
  writer.writeTextElement("b", "");
  // The attribute lands in b although writeTextElement has returned: the tag of an empty text
  // element stays open until the next element or content.
  writer.writeAttribute("urn:p", "k", "v");
  writer.writeTextElementIfNotEmpty("gone", "");
  writer.writeStartElement("urn:p", "c");
  writer.writeTextElementIfNotEmpty("urn:d", "d", "x");
  writer.writeStartElement("e");
  // Closes e, c and a, which are all still open. An element begun with writeStartElement gets a
  // separate end tag even when empty, hence "<e></e>" beside "<b .../>".
  writer.writeEndDocument();
  EXPECT_EQ(output,
            "#<?xml version=\"1.0\" encoding=\"UTF-8\"?><!DOCTYPE a>\r\n"
            "<a xmlns=\"urn:d\" xmlns:p=\"urn:p\">\r\n\t<b p:k=\"v\"/>\r\n\t<p:c>\r\n\t\t<d>x</d>\r\n\t\t<e></e>\r\n"
            "\t</p:c>\r\n</a>");
}

TEST(XmlStreamWriter, DeclaresTheDefaultNamespaceOnlyWhenNobodyHas) {
  for (const bool declared : {false, true}) {
    std::string output;
    XmlStreamWriter writer(output, "UTF-8", false);
    writer.setDefaultNamespace("urn:d");
    writer.setDefaultNamespaceDeclared(declared);
    writer.writeEmptyElement("urn:d", "a");
    writer.writeEmptyElement("b");
    writer.writeEndDocument();
    EXPECT_EQ(output, declared ? "<a/><b/>" : "<a xmlns=\"urn:d\"/><b/>");
  }
}

TEST(XmlStreamWriter, KeepsEveryKindOfContentWellFormed) {
  // The expected texts show the rules: "]]>" is split over two CDATA sections, hyphens in a
  // comment are spaced apart, and a quote is escaped only in attributes. The overloads differ in
  // argument order: writeStartElement takes prefix, name, URI, but writeEmptyElement takes prefix,
  // URI, name.
  const std::pair<Writing, const char*> cases[] = {
      {[](auto& w) { w.writeAttribute("k", "&<>\"'"); }, "<r k=\"&amp;&lt;&gt;&quot;'\"></r>"},
      {[](auto& w) { w.writeCharacters("&<>\"'\r"); }, "<r>&amp;&lt;&gt;\"'\r</r>"},
      {[](auto& w) { w.writeRaw("<x/>&"); }, "<r><x/>&</r>"},
      {[](auto& w) { w.writeCData("a]]>b"); }, "<r><![CDATA[a]]]]><![CDATA[>b]]></r>"},
      {[](auto& w) { w.writeComment("a-b-->c---"); }, "<r><!--a-b- -&gt;c- - - --></r>"},
      {[](auto& w) { w.writeProcessingInstruction("t", "a?>b"); }, "<r><?t a?&gt;b?></r>"},
      {[](auto& w) { w.writeStartElement("", "a", "urn:x"); }, "<r><a></a></r>"},
      {[](auto& w) { w.writeEmptyElement("p", "urn:x", "a"); }, "<r><p:a/></r>"},
      {[](auto& w) { w.writeAttribute("", "urn:x", "k", "v"); }, "<r k=\"v\"></r>"},
      {[](auto& w) { w.writeNamespace("", "urn:x"); }, "<r xmlns=\"urn:x\"></r>"},
  };
  for (const auto& [writing, expected] : cases) EXPECT_EQ(inRoot(writing), expected);
}

TEST(XmlStreamWriter, RefusesMisuse) {
  const std::pair<Writing, const char*> cases[] = {
      {[](auto& w) {
         // Text ends the start tag of r, so the attribute that follows has no tag to go into.
         w.writeCharacters("x");
         w.writeAttribute("k", "v");
       },
       "Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist"},
      {[](auto& w) {
         w.writeEndDocument();
         w.writeEndElement();
       },
       "Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element."},
      {[](auto& w) { w.writeStartElement("urn:unknown", "a"); }, "Namensraum nicht gefunden"},
  };
  for (const auto& c : cases) {
    EXPECT_THAT([&] { inRoot(c.first); }, testing::ThrowsMessage<XmlStreamWriterException>(c.second));
  }
}

}  // namespace
}  // namespace norv::util::xml
