/*
 * Pins down how texts become numbers and truth values and back: a bad text throws
 * bad_lexical_cast, or gives the fallback where the call names one.
 */
#include <gtest/gtest.h>

#include "util/Conversions.h"

namespace norv::util {
namespace {

using boost::bad_lexical_cast;

TEST(Conversions, ReadAnIntegerOnlyWholeAndInRange) {
  EXPECT_EQ(toInt("+042"), 42);
  EXPECT_EQ(toInt("-2147483648"), INT32_MIN);
  EXPECT_EQ(toLongLong("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(toUnsignedInt("+4294967295"), UINT32_MAX);
  // The last text is INT32_MAX + 1: toLong refuses it too, whatever the width of long on the
  // platform.
  for (const char* text : {"", "-", "+", "+-1", "++1", " 1", "1 ", "1,0", "0x1", "2147483648"}) {
    EXPECT_THROW(toLong(text), bad_lexical_cast) << text;
    EXPECT_EQ(toInt(text, 7), 7) << text;
  }
  // A minus sign is refused even before 0, whereas strtoul would accept it and wrap -1 around.
  for (const char* text : {"-1", " -1", "-0", "4294967296"})
    EXPECT_THROW(toUnsignedLong(text), bad_lexical_cast) << text;
}

TEST(Conversions, ReadTruthValuesInAnyCase) {
  for (const char* text : {"True", "yes", "JA", "Ok", "1"}) EXPECT_TRUE(toBool(text));
  // The fallback is the opposite of the expected value, so it cannot pass for a text that was
  // read.
  for (const char* text : {"FALSE", "no", "Nein", "0"}) EXPECT_FALSE(toBool(text, true));
  for (const char* text : {"", "y", " true"}) EXPECT_THROW(toBool(text), bad_lexical_cast) << text;
}

TEST(Conversions, ReadFractionsWithCommaOrPoint) {
  const std::pair<const char*, double> cases[] = {
      {" 1,5\n", 1.5}, {"+1.5", 1.5}, {",25", 0.25}, {"-,5", -0.5}, {"1e3", 1000}};
  for (const auto& [text, value] : cases) EXPECT_EQ(toDouble(text), value);
  for (const char* text : {"", "1e", "1,2,3", "1 2", "nan", "1e999"})
    EXPECT_THROW(toDouble(text), bad_lexical_cast) << text;
  // 1e39 is beyond the largest float, about 3.4e38.
  EXPECT_EQ(toFloat("1e39", 7), 7);
}

TEST(Conversions, Write) {
  EXPECT_EQ(toString(false), "false");
  EXPECT_EQ(toString(0.1), "0,1");
  EXPECT_EQ(toString(2.0 / 3), "0,6666666666667");
  EXPECT_EQ(toString(1e20), "1e+20");
  EXPECT_EQ(toString(3.14159f), "3,142");
  // 47 is 0x2F, and the 16 bits of the type give four digits.
  EXPECT_EQ(toHexString(std::uint16_t{47}, false), "002f");
  EXPECT_EQ(toHexString(UINT64_MAX - 1, true), "FFFFFFFFFFFFFFFE");
}

}  // namespace
}  // namespace norv::util
