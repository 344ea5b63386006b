/*
 * Checks reading XML by path: readXml runs a tree of selectors over a document and returns an
 * XmlResultSet, which is asked by path or by the index of a selector. Matches of a nested selector
 * are filed in a sub-result for each match of its parent, and limits bound how many are kept.
 * Faults in the document come back as a status with a message, while readValue and readRawValue
 * throw. A reader passed along lets a later call go on where an earlier one stopped.
 */
#include <gmock/gmock.h>

#include "tests/support/HostileXml.h"
#include "util/xml/XmlPath.h"
#include "util/xml/XmlReader.h"

namespace norv::util::xml {
namespace {

using Status = XmlResultSet::Status;
using Texts = std::vector<std::string>;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::ThrowsMessage;

Texts select(std::string_view document, std::string_view path) {
  const XmlResultSet result = readXml(document, XmlSelector(path));
  EXPECT_FALSE(result.hasError()) << result.getErrorMessage();
  const std::vector<XmlSpan> spans = result.getRawValues(path);
  return {spans.begin(), spans.end()};
}

TEST(XmlPath, IsParsedIntoSteps) {
  // Text behind a closing bracket is dropped, while a bracket that is never closed stays in the
  // step.
  const std::pair<const char*, const char*> cases[] = {
      {"/", ""}, {"a/", "/a"}, {"/a[2]x/@id", "/a[2]/@id"}, {"a[2", "/a[2"}, {"a//b", "/a///b"}};
  for (const auto& [text, parsed] : cases) EXPECT_EQ(XmlPath(text).toString(), parsed);
  // An index that is no number ends in an exception, not in an error status.
  EXPECT_THROW(readXml("<a/>", XmlSelector("a[x]")), std::bad_cast);
}

TEST(XmlReader, SelectsByLocalNameIndexAndDepth) {
  const std::string document =
      "<r xmlns:id='urn:x' id='0'><a>1</a><x><a>2</a></x><id:a>3</id:a><id>4</id>"
      "<b\tid\r\n=\n'\"5>' c=\"'6'\"><b>7</b></b><e/></r>";
  // Matches are listed in the order in which elements end, so the inner b comes before the outer
  // one. An index counts children of the same parent by local name: r/a[2] is the id:a element
  // with 3, because the a with 2 belongs to x. An empty element gives one empty value, an
  // unmatched path none.
  const std::pair<const char*, Texts> cases[] = {
      {"/r/a", {"1", "3"}},
      {"r/a[2]", {"3"}},
      {"//a", {"1", "2", "3"}},
      {"/r//x//a", {"2"}},
      {"/r/id", {"4"}},
      {"//@id", {"0", "\"5>"}},
      {"/r/b/@c", {"'6'"}},
      {"//b", {"7", "<b>7</b>"}},
      {"/r/x//", {"2"}},
      {"/r/e", {""}},
      {"/a", {}},
      {"/r/A", {}},
      {"/r/@a", {}},
  };
  for (const auto& [path, values] : cases) EXPECT_EQ(select(document, path), values) << path;
}

TEST(XmlReader, FilesChildrenUnderTheirParentWithinTheLimits) {
  XmlSelector block("/r/block", 3);
  // add returns the index under which the values are asked for later.
  const int id = block.add({"@id", XmlSelector::kNoLimit});
  block.add({"v", 2});
  const XmlResultSet result = readXml(
      "<r><block id='a'><v>1</v><v>2</v><v>3</v></block><block/><block><v>4</v></block>"
      "<block id='d'><v>5</v></block></r>",
      XmlSelector::wrap(block));

  // After wrap the block selector has index 0. Its limit of 3 drops the fourth block along with
  // its children.
  EXPECT_EQ(result.getMatchCount(0), 3u);
  const std::vector<XmlResultSet> blocks = result.getSubResults("/r/block");
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_EQ(result.getSubResult(0).getValue(id), "a");
  // The limit of two applies within each block, so the third block still gets its 4.
  EXPECT_THAT(blocks[0].getValues("v"), ElementsAre("1", "2"));
  // The empty block keeps its place, so later blocks do not move up.
  EXPECT_EQ(blocks[1].indexOf("v"), -1);
  EXPECT_THAT(blocks[2].getValues("v"), ElementsAre("4"));
  EXPECT_FALSE(blocks[2].hasValue(id));
}

TEST(XmlResultSet, TreatsUnknownSelectorsAsWithoutMatch) {
  const XmlResultSet result = readXml("<r><a/></r>", XmlSelector("/r/b"));
  // The path and index 0 name the same selector, which matched nothing, and -1 names none. The
  // answers are the same.
  for (const XmlResultSet::Key key : {XmlResultSet::Key("/r/b"), XmlResultSet::Key(0), XmlResultSet::Key(-1)}) {
    EXPECT_EQ(result.getValue(key), "");
    EXPECT_EQ(result.getRawValue(key), std::nullopt);
    EXPECT_EQ(result.getSubResult(key).getStatus(), Status::noResults);
    EXPECT_EQ(result.getSubResult(key).getErrorMessage(), "No results");
  }
}

TEST(XmlResultSet, KnowsTheTagsAndOwnNamespacesOfAMatch) {
  const XmlResultSet result =
      readXml("<r xmlns:o='urn:o'><x><y xmlns='urn:y'/></x><a xmlns='urn:d' xmlns:p='urn:ü'>1</a >\n<a /></r>",
              XmlSelector("/r/a"));
  // The outer span holds both tags as written, including the space in the end tag.
  EXPECT_EQ(result.getOuterSpan(0, 0), "<a xmlns='urn:d' xmlns:p='urn:ü'>1</a >");
  EXPECT_EQ(result.getOuterSpan(0, 1), "<a />");
  EXPECT_EQ(result.getOuterSpan(0, 2), std::nullopt);
  // Only declarations on the matched element itself count, so those on r and y do not appear.
  EXPECT_THAT(result.getNamespaces(0), ElementsAre(XmlNamespaces{{"", "urn:d"}, {"p", "urn:ü"}}, IsEmpty()));
}

TEST(XmlReader, FindsTheExactBytesWhateverPrecedesThem) {
  // Long enough to cross the parser's buffers at every kind of character.
  Texts values;
  std::string elements;
  for (std::size_t i = 0; i < 12000; ++i) {
    // The varying run of x shifts the characters and the markup to ever new offsets.
    values.push_back(std::string(i % 7, 'x') + "ä€😀\r\n&amp;<![CDATA[<]]><!--c-->");
    elements += "<größe>" + values.back() + "</größe>";
  }
  // A byte order mark and a prolog push the content back, and the values must still be cut at the
  // right bytes.
  for (const std::string prolog : {"", "\xEF\xBB\xBF", "\xEF\xBB\xBF<?xml version='1.0'?>\r\n<!-- ü -->\r\n"}) {
    EXPECT_TRUE(select(prolog + "<r>" + elements + "</r>", "/r/größe") == values) << prolog;
  }
}

TEST(XmlReader, StopsEarlyOnlyForFlatLimitedSelectors) {
  const std::string_view broken = "<r><a k='v'>1</a><b>2</b><oops></r>";
  XmlSelector flat;
  flat.add({"/r/b", 1});
  flat.add({"/r/a/@k", 1});
  // Both limits are reached before the unclosed oops element, so reading ends without meeting it.
  EXPECT_FALSE(readXml(broken, flat).hasError());

  XmlSelector nested("/r/a", 1);
  nested.add({"@k", 1});
  // Here the limits are reached as well, but a selector with children is read to the end and meets
  // the error.
  EXPECT_TRUE(readXml(broken, XmlSelector::wrap(nested)).hasError());

  // One selector without a limit is enough to make reading go on. The value found before the error
  // stays available.
  flat.add({"/r/a", XmlSelector::kNoLimit});
  const XmlResultSet result = readXml(broken, flat);
  EXPECT_EQ(result.getStatus(), Status::notWellFormed);
  EXPECT_THAT(result.getErrorMessage(),
              StartsWith("Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte 34. Nachricht: \""));
  EXPECT_EQ(result.getValue("/r/b"), "2");
}

TEST(XmlReader, ContinuesBehindTheStopPath) {
  const std::string_view document = "<r><h>0</h><d><a>1</a><a k='v'><x>2</x></a><a>3</a></d></r>";
  XmlSelector head("/r/h");
  head.add({"//@k", XmlSelector::kNoLimit});
  XmlReader reader;
  // Reading stops at the start of the second a. Its attribute k is therefore not found, although
  // the path would match it.
  const XmlResultSet first = readXml(document, head, "/r/d/a[2]", &reader);
  EXPECT_EQ(first.getValue("/r/h"), "0");
  EXPECT_FALSE(first.hasValue("//@k"));

  XmlSelector rest("/r/d/a");
  rest.add({"/r/d/a[3]", 1});
  // The same document is passed again, and the reader goes on with the second a. The first one
  // still counts, so a[3] is the element with 3.
  const XmlResultSet second = readXml(document, rest, {}, &reader);
  EXPECT_THAT(second.getValues(0), ElementsAre("<x>2</x>", "3"));
  EXPECT_EQ(second.getValue(1), "3");
  // By now the document has been read to its end, so nothing is left to match.
  EXPECT_FALSE(readXml(document, rest, {}, &reader).hasValue(0));
}

TEST(XmlReader, ChecksTheEncoding) {
  const auto read = [](std::string_view document, std::string_view expected) {
    return readXml(document, XmlSelector("a"), {}, nullptr, expected);
  };
  const XmlResultSet agreeing = read("<?xml version='1.0' encoding='utf-8'?><a>1</a>", "UTF-8");
  EXPECT_EQ(agreeing.getValue(0), "1");
  EXPECT_TRUE(agreeing.isEncodingDeclared());
  EXPECT_FALSE(read("<?xml version='1.0'?><a/>", "UTF-8").isEncodingDeclared());

  const std::string_view latin1 = "<?xml version='1.0' encoding='ISO-8859-1'?><a>\xE4</a>";
  // With no expected encoding the raw byte comes back unconverted.
  EXPECT_EQ(read(latin1, "").getValue(0), "\xE4");
  // Pure ASCII apart from its declaration, so only the declared name can cause the refusal.
  const std::string_view declaresLatin1 = "<?xml version='1.0' encoding='ISO-8859-1'?><a/>";
  EXPECT_EQ(read(declaresLatin1, "UTF-8").getStatus(), Status::wrongEncoding);
  EXPECT_EQ(read(declaresLatin1, "UTF-8").getErrorMessage(),
            "Falsches Encoding der XML-Daten: \"ISO-8859-1\". Erwartetes Encoding ist \"UTF-8\"");

  // The length is given because the text contains NULs: two bytes of mark and four characters of
  // two bytes each.
  const std::string_view utf16("\xFF\xFE<\0a\0/\0>\0", 10);
  for (const std::string_view document : {latin1, utf16, std::string_view("<a>\xE4</a>"), std::string_view()}) {
    EXPECT_TRUE(read(document, "UTF-8").hasError()) << document;
  }
  EXPECT_TRUE(read("<a/>", "no such encoding").hasError());
}

TEST(XmlReader, RefusesHostileDocuments) {
  for (const auto& [document, reason] : norv::test::hostileXml()) {
    const XmlResultSet result = readXml(document, XmlSelector("/x"));
    EXPECT_EQ(result.getStatus(), Status::handlerError) << reason;
    EXPECT_THAT(result.getErrorMessage(), HasSubstr(reason));
  }
  // A match needs two enclosing a elements, so of 1000 levels the outer two drop out.
  EXPECT_EQ(select(norv::test::nestedXml(1000), "//a//a//a").size(), 998u);
}

TEST(ReadValue, FailsOnlyWithoutAValue) {
  // The value stands before the error, which therefore does no harm. readValue resolves the
  // entity, readRawValue keeps it.
  EXPECT_EQ(readValue("<r><a>x&amp;y</a><oops></r>", "/r/a"), "x&y");
  EXPECT_EQ(readRawValue("<r><a>x&amp;y</a></r>", "/r/a"), "x&amp;y");
  // A well-formed document without a match gives an empty text, not an exception.
  EXPECT_EQ(readValue("<r/>", "/r/a"), "");
  EXPECT_THAT([] { readRawValue("<r><oops></r>", "/r/a"); },
              ThrowsMessage<std::runtime_error>(StartsWith("Fehler beim Lesen der XML-Daten (XPath: /r/a): Fehler")));
  // XML 1.1 allows this character reference, so the parser accepts the document and the failure
  // comes from resolving the value.
  EXPECT_THAT([] { readValue("<?xml version='1.1'?><r>&#1;</r>", "/r"); },
              ThrowsMessage<std::runtime_error>("Fehler beim Lesen der XML-Daten (XPath: /r): Fehler beim Aufloesen "
                                                "einer XML-Entitaet: Zeichen #1 nicht zulaessig bei "));
}

}  // namespace
}  // namespace norv::util::xml
