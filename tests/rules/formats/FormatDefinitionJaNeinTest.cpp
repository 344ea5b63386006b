/*
 * Checks how the two checkbox formats translate between the text on screen and the stored one. A
 * presented text replaces the stored one for input, display and message; without one, the stored
 * text itself must be entered.
 */
#include "tests/support/FormatCheck.h"

namespace sivrelrules_54_0::test {
namespace {

TEST(CheckBox, TakesItsOwnTextOrThePresentedOne) {
  const FormatCheck plain(JaBeschreibung{"1"});
  plain.expect({{"1"}, {"X", "feldJaFalsch", "nur '1' (für Ja)"}, {"null", "feldJaFalsch"}});
  // A text that the format does not know passes through the conversion unchanged.
  EXPECT_EQ(plain.toIntern("X"), "X");

  const FormatCheck presented(JaBeschreibung{"1"}, {{"WertWahr", "ja"}});
  presented.expect({{"ja"}, {"1", "feldJaFalsch", "nur 'ja' (für Ja)"}});
  EXPECT_EQ(presented.toIntern("ja"), "1");
  EXPECT_EQ(presented.toDisplay("1"), "ja");
  EXPECT_EQ(presented.toDisplay(""), "");
}

TEST(YesNo, ReplacesOnlyTheTextsThatArePresented) {
  const FormatCheck check(JaNeinBeschreibung{"1", "22"}, {{"WertFalsch", "nein"}});
  check.expect({{"1"}, {"nein"}, {"22", "feldJaNeinFalsch", "nur '1' (für Ja) oder 'nein' (für Nein)"}});
  EXPECT_EQ(check.toDisplay("1"), "1");
  EXPECT_EQ(check.toDisplay("22"), "nein");
  EXPECT_EQ(check.toIntern("nein"), "22");
  EXPECT_EQ(check.toIntern("null"), "null");

  EXPECT_EQ(check.format->compare("1", "22"), -1);
  EXPECT_EQ(check.format->compare("22", "1"), 1);
  // "3" is neither of the two texts, so no order is defined and the answer is 0.
  EXPECT_EQ(check.format->compare("22", "3"), 0);
  // The lengths come from the stored texts "1" and "22", not from the presented "nein".
  EXPECT_EQ(check.parameter<int>("MinLaenge"), 1);
  EXPECT_EQ(check.parameter<int>("MaxLaenge"), 2);
}

}  // namespace
}  // namespace sivrelrules_54_0::test
