/*
 * Checks that replacing element content leaves every other byte of the document alone, first
 * through the transform shortcut and then through a list passed to XmlReader::parse. The list is
 * filled before the parse and asked afterwards where its results stand in the output.
 */
#include <gmock/gmock.h>

#include "util/xml/XmlReader.h"
#include "util/xml/XmlTransformation.h"

namespace norv::util::xml {
namespace {

using testing::ElementsAre;

TEST(Transform, ReplacesContentAndCopiesTheRest) {
  // A self-closing tag is opened up only if there is something to put in, and keeps its inner
  // blanks. With "//a" the outer match swallows the inner one. The three bytes of the byte order
  // mark must not shift the place of the replacement.
  const struct {
    const char *document, *path, *replacement, *expected;
  } cases[] = {
      {"<r> <a k = 'v'>x<b/></a><!--c--><a>y</a></r>\n", "/r/a", "N", "<r> <a k = 'v'>N</a><!--c--><a>N</a></r>\n"},
      {"<r><p:a xmlns:p='u/>' /></r>", "/r/a", "N", "<r><p:a xmlns:p='u/>' >N</p:a></r>"},
      {"<r><a/></r>", "/r/a", "", "<r><a/></r>"},
      {"<r><b/><a></a></r>", "/r/a", "N", "<r><b/><a>N</a></r>"},
      {"<r><a>1<a>2</a>3</a></r>", "//a", "N", "<r><a>N</a></r>"},
      {"\xEF\xBB\xBF<r><a>hello</a></r>", "/r/a", "N", "\xEF\xBB\xBF<r><a>N</a></r>"},
      {"<r><b>x</b></r>", "/r/a", "N", "<r><b>x</b></r>"},
  };
  for (const auto& c : cases) EXPECT_EQ(transform(c.document, c.path, c.replacement), c.expected);

  EXPECT_THAT([] { transform("<r>", "/r", "N"); },
              testing::ThrowsMessage<std::runtime_error>(
                  testing::StartsWith("Fehler beim Transformieren der XML-Daten (XPath: /r): Fehler")));
}

TEST(XmlTransformationList, AppliesSeveralToOneElementAndNotesWhere) {
  struct Bracket : ITransformationFunction {
    std::string transform(std::string_view content) override { return "[" + std::string(content) + "]"; }
  } bracket;
  XmlTransformationList list;
  EXPECT_EQ(list.add("/r/a", bracket), 0);
  EXPECT_EQ(list.addStatic("//a", "!"), 1);

  std::string output = "#";
  // Both entries apply to the first two elements, in the order they were added; the path "/r/a[3]"
  // keeps the third out.
  XmlReader::parse("<r><a>x</a><a/><a>y</a></r>", XmlSelector(), &list, &output, "/r/a[3]", nullptr, {});

  EXPECT_EQ(output, "#<r><a>[x]!</a><a>[]!</a><a>y</a></r>");
  // Spans are offset and length in the whole output, "#" included: "#<r><a>" takes 7 bytes, so
  // "[x]" is {7, 3} and "!" follows at 10.
  EXPECT_THAT(list.getSpans(0), ElementsAre(XmlOutputSpan{7, 3}, XmlOutputSpan{18, 2}));
  EXPECT_THAT(list.getSpansByPath("//a"), ElementsAre(XmlOutputSpan{10, 1}, XmlOutputSpan{20, 1}));
  EXPECT_THAT(list.getSpansByPath("/a"), testing::IsEmpty());
}

}  // namespace
}  // namespace norv::util::xml
