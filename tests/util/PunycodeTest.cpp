/*
 * Checks Punycode in both directions against samples of RFC 3492, then its error messages and the
 * address functions that convert domain labels. The label functions throw PunycodeException, while
 * the address functions return false.
 */
#include <gmock/gmock.h>

#include "util/Punycode.h"

namespace norv::util::utf8str {
namespace {

TEST(Punycode, AgreesWithTheSamplesOfRfc3492) {
  const std::pair<const char*, const char*> samples[] = {
      {"他们为什么不说中文", "ihqwcrb4cv8a8dqg056pqjye"},
      {"Pročprostěnemluvíčesky", "Proprostnemluvesky-uyb24dma41a"},
      {"почемужеонинеговорятпорусски", "b1abfaaepdrnnbgefbadotcwatmq2g4l"},
      {"PorquénopuedensimplementehablarenEspañol", "PorqunopuedensimplementehablarenEspaol-fmd56a"},
      {"3年B組金八先生", "3B-ww4c5e180e575a65lsy2b"},
      {"安室奈美恵-with-SUPER-MONKEYS", "-with-SUPER-MONKEYS-pc58ag80a8qai00g7n9n"},
      {"MajiでKoiする5秒前", "MajiKoi5-783gue6qz075azm5e"},
      {"-> $1.00 <-", "-> $1.00 <--"},
      {"", ""},
  };
  for (const auto& [label, encoded] : samples) {
    EXPECT_EQ(punycodeEncode(label), encoded);
    EXPECT_EQ(punycodeDecode(encoded), label);
  }
  // Decoding takes digits in either case.
  EXPECT_EQ(punycodeDecode("bcher-KVA"), "bücher");
}

TEST(Punycode, SaysWhyItFails) {
  const auto failsWith = [](const char* message) {
    return testing::ThrowsMessage<PunycodeException>(testing::StrEq(message));
  };
  const std::pair<const char*, const char*> cases[] = {
      {"ä-kva", "Punycode decoding: Non-basic code points in source string"},
      {"bcher-k!a", "Punycode decoding: Invalid source string"},
      {"bcher-kv", "Punycode decoding: Invalid source string"},
      {"99999999999", "Punycode decoding: Overflow"},
      {"e28h", "Punycode decoding: Overflow"},  // U+1F600
  };
  for (const auto& c : cases) EXPECT_THAT([&] { punycodeDecode(c.first); }, failsWith(c.second)) << c.first;
  // The step from 0x80 to 0xFFFD is 65405 and is multiplied by 70,001 positions, about 4.58
  // billion, which no longer fits into 32 bits.
  EXPECT_THAT([] { punycodeEncode(std::string(70'000, 'a') + "\uFFFD"); }, failsWith("Punycode encoding: Overflow"));
}

TEST(EmailAddresses, ChangeOnlyInTheirDomain) {
  // The domain starts behind the last @, so an encoded label before it stays, and a text without @
  // is all domain. The prefix counts only in lower case: "XN--bcher-kva" is left alone. On failure
  // emailToUnicode hands back the address unchanged, emailToAscii an empty text.
  const struct {
    bool (*convert)(std::string_view, std::string&);
    const char *address, *result;
    bool succeeds;
  } cases[] = {
      {emailToUnicode, "a@xn--bcher-kva@xn--bcher-kva..DE", "a@xn--bcher-kva@bücher..DE", true},
      {emailToUnicode, "xn--bcher-kva.xn--.XN--bcher-kva", "bücher..XN--bcher-kva", true},
      {emailToUnicode, "a@", "a@", true},
      {emailToUnicode, "a@xn--bcher-kva.xn--b_", "a@xn--bcher-kva.xn--b_", false},
      {emailToUnicode, "\xFF@xn--bcher-kva", "\xFF@xn--bcher-kva", false},
      {emailToAscii, "Ä@BÜCHER.DE", "Ä@xn--bcher-kva.DE", true},
      {emailToAscii, "a@😀.de", "", false},
  };
  for (const auto& c : cases) {
    // Shows that the result is overwritten on failure too.
    std::string result = "stale";
    EXPECT_EQ(c.convert(c.address, result), c.succeeds) << c.address;
    EXPECT_EQ(result, c.result);
  }
}

}  // namespace
}  // namespace norv::util::utf8str
