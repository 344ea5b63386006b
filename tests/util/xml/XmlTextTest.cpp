/*
 * Covers the decoding of raw XML text, the way comments are treated in query results, and the
 * conversion between UTF-16 and UTF-8. Unknown or unfinished references yield an empty text, while
 * numeric references to something that is no character throw.
 */
#include <gmock/gmock.h>

#include "util/xml/Transcoding.h"
#include "util/xml/XmlReader.h"
#include "util/xml/XmlText.h"

namespace norv::util::xml {
namespace {

TEST(XmlText, IsDecodedInOnePass) {
  // One pass means that "&amp;lt;" ends as "&lt;" and that a comment spelled with references
  // survives. "<!-->" does not close the comment it opens. A bad reference empties the whole
  // result, not just its own place.
  const std::pair<const char*, const char*> cases[] = {
      {"Gr&#xFc;&#223;e &#x20AC;&#x10000;", "Grüße €\xF0\x90\x80\x80"},
      {"&AMP;&Quot;&apos;&lt;&gt;&amp;lt;", "&\"'<>&lt;"},
      {"x<!-- a & b -->y<!-->z-->", "xy"},
      {"&lt;!--x--&gt;", "<!--x-->"},
      {"<![CDATA[A & <!--B--> &amp;]]>]]", "A & <!--B--> &amp;]]"},
      {"<?p & <!-- ?><b>x\r\n</b>", "<?p & <!-- ?><b>x\r\n</b>"},
      {"a&nbsp;b", ""},
      {"a&#XFC;", ""},
      {"a&#12x;", ""},
      {"a&amp", ""},
  };
  for (const auto& [raw, text] : cases) EXPECT_EQ(decodeXmlText(raw, XmlComments::strip), text) << raw;
}

TEST(XmlText, RefusesReferencesToWhatIsNoCharacter) {
  // The last number is 2^32 + 65, which would pass for "A" if it wrapped around in 32 bits.
  for (const char* raw : {"&#;", "&#x;", "&#0;", "&#xD800;", "&#xFFFE;", "&#x110000;", "&#4294967361;"}) {
    EXPECT_THROW(decodeXmlText(raw, XmlComments::keep), XmlResultSet::ParseException) << raw;
  }
  try {
    // XML 1.1 allows a reference to U+0002, which 1.0 forbids, so here the refusal has to come
    // from the decoding.
    readXml("<?xml version='1.1'?><r>&#2;</r>", XmlSelector("/r")).getValues(0);
    FAIL();
  } catch (const XmlResultSet::ParseException& e) {
    EXPECT_EQ(e.getPath(), "/r");
  }
}

TEST(XmlText, KeepsCommentsOnlyInLists) {
  const XmlResultSet result = readXml("<r>a<!-- & -->&amp;</r>", XmlSelector("r"));
  EXPECT_EQ(result.getValue(0), "a&");
  EXPECT_THAT(result.getValues(0), testing::ElementsAre("a<!-- & -->&"));
}

TEST(Transcoding, ConvertsBothWaysAndHandlesBrokenText) {
  EXPECT_EQ(makeTranscoder("no such encoding"), nullptr);
  const auto utf8 = makeTranscoder("UTF-8");
  EXPECT_EQ(transcodeToUtf8(u"aä€😀", *utf8), "aä€😀");
  EXPECT_TRUE(transcodeFromUtf8("aä€😀", *utf8) == u"aä€😀");

  // 0xD83D is the first half of a surrogate pair, cut off by the terminating zero. Substituting
  // keeps the "a", whereas discarding gives up the whole text.
  const XMLCh halfAPair[] = {u'a', 0xD83D, 0};
  EXPECT_EQ(transcodeToUtf8(halfAPair, *utf8, TranscodingError::substitute), "a?");
  EXPECT_EQ(transcodeToUtf8(halfAPair, *utf8, TranscodingError::discard), "");
  EXPECT_THROW(transcodeToUtf8(halfAPair, *utf8, TranscodingError::raise), std::runtime_error);
}

}  // namespace
}  // namespace norv::util::xml
