/*
 * Pins down how number texts with a decimal comma are normalized, classified, parsed and
 * formatted. The table rows pass one text through several functions, so a row shows where their
 * results differ for the same input.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "util/DecimalText.h"

namespace norv::util {
namespace {

TEST(DecimalText, NormalizesSignAndZeros) {
  const struct {
    // The width does not count the sign, but the comma takes a place: "-5" becomes "-005", while
    // "-,5" needs one zero to reach the three places of "0,5".
    const char *text, *integerSign, *sign, *number, *inWidth3;
  } cases[] = {
      {"+5", "5", "5", "5", "005"},
      {" - 5 ", "-5", "-5", "-5", "-005"},
      {"-007,50", "-007,50", "-007,50", "-7,50", "-007,50"},
      {"00,5", "00,5", "00,5", "0,5", "00,5"},
      {"-,5", "-,5", "-0,5", "-,5", "-0,5"},
      {"-", "-0", "-0", "-0", "-000"},
      {" ", "0", "", "0", "000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(normalizeIntegerSign(c.text), c.integerSign);
    EXPECT_EQ(normalizeSign(c.text), c.sign);
    EXPECT_EQ(normalizeNumber(c.text), c.number);
    EXPECT_EQ(formatIntegerWidth(c.text, 3), c.inWidth3);
  }
}

TEST(DecimalText, TestsAndReads) {
  const struct {
    const char* text;
    bool integer, decimal, twoDecimals;
    double value;
  } cases[] = {
      {" +42 ", true, true, false, 42},   {"-12,99 ", false, true, true, -12.99}, {",5", false, true, false, 0.5},
      {"-", false, true, false, 0},       {"", false, false, false, 0},           {"1.5", false, false, false, 0},
      {"1,2,34", false, false, false, 0}, {"1\xD0", false, false, false, 0},  // -0x30 as a signed byte
  };
  for (const auto& [text, integer, decimal, twoDecimals, value] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(isInteger(text), integer);
    EXPECT_EQ(isDecimal(text), decimal);
    EXPECT_EQ(hasTwoDecimals(text), twoDecimals);
    EXPECT_EQ(parseDouble(text), value);
    // The integer reading cuts toward zero, so "-12,99 " gives -12, and a text that is no number
    // gives 0.
    EXPECT_EQ(parseInt64(text), std::trunc(value));
  }
  // A 1 with 40 zeros exceeds the largest float, about 3.4e38.
  EXPECT_EQ(parseFloat("-1" + std::string(40, '0')), -INFINITY);
  EXPECT_EQ(textToInt(" -12abc"), -12);
  // 4294967297 is 2^32 + 1, so mere truncation to 32 bits would give 1 instead of the upper limit.
  EXPECT_EQ(textToLong("4294967297"), INT32_MAX);
}

TEST(DecimalText, GroupsThousands) {
  const std::pair<const char*, const char*> cases[] = {
      {"1234567,8912", "1.234.567,8912"},
      {"-1234", "-1.234"},
      {"-123456", "-123.456"},
      {"123", "123"},
      {",5", ",5"},
      {"", ""},
  };
  for (const auto& [text, grouped] : cases) EXPECT_EQ(groupThousands(text), grouped);
}

TEST(DecimalText, FormatsNumbersOfAnyLength) {
  EXPECT_EQ(formatDecimal(1234.5, 2), "1234,50");
  // The result has 403 characters, so cutting it to a small fixed buffer would show.
  EXPECT_EQ(formatDecimal(-0.5, 400), "-0,5" + std::string(399, '0'));
}

}  // namespace
}  // namespace norv::util
