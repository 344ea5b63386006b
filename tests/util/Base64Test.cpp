/*
 * Checks the Base64 decoder through its appending, buffer and size functions, with good input as
 * well as foreign characters and wrong lengths.
 */
#include <gmock/gmock.h>

#include "util/Base64.h"

namespace norv::util {
namespace {

TEST(Base64, AgreesWithRfc4648AcrossLineBreaks) {
  const std::pair<std::string, std::string> vectors[] = {
      {"", ""},
      {"Zg==", "f"},
      {"Zm8=", "fo"},
      {"Zm9v", "foo"},
      {"Zm9vYg==", "foob"},
      {"Zm9vYmE=", "fooba"},
      {"Zm9vYmFy", "foobar"},
      {"Zm\r\n9vYg=\n=\n", "foob"},
      {"+/+/", "\xFB\xFF\xBF"},
  };
  for (const auto& [text, bytes] : vectors) {
    // The ">" must survive, which shows that the decoder appends to out.
    std::string out = ">";
    EXPECT_TRUE(base64DecodeInto(text.data(), text.size(), out));
    EXPECT_EQ(out, ">" + bytes);
    // The "#" show that nothing is written past the result: "Zg==" must give "f#######".
    std::string buffer(8, '#');
    EXPECT_EQ(base64DecodeBuffer(buffer.data(), text.data(), text.size()), bytes.size());
    EXPECT_EQ(buffer, bytes + std::string(8 - bytes.size(), '#'));
  }
}

TEST(Base64, FlagsForeignCharactersAndRefusesAWrongLength) {
  std::string out;
  // The foreign character counts as 63, whose six bits turn the third byte into 0x7F.
  EXPECT_FALSE(base64DecodeInto("Zm9\xE4Zm9v", 8, out));
  EXPECT_EQ(out,
            "fo\x7F"
            "foo");
  EXPECT_THAT([] { base64Decode("Zm9v\nY"); }, testing::ThrowsMessage<std::runtime_error>(
                                                   testing::StrEq("Invalid source, size is not a multiple of 4")));
  // An upper bound from the length alone, 8 / 4 * 3, without regard to padding.
  EXPECT_EQ(base64DecodedSize(8), 6u);
  EXPECT_THROW(base64DecodedSize(5), std::runtime_error);
  EXPECT_THROW(base64DecodeBuffer(nullptr, "", 0), std::runtime_error);
}

}  // namespace
}  // namespace norv::util
