/*
 * Addresses need an ASCII local part, well-formed domain labels and a listed top-level domain,
 * which may stand alone as in "a@de". A label may have up to 63 characters, so the row with 64
 * fails.
 */
#include "tests/rules/formats/verifiers/VerifierCases.h"

namespace sivrelrules_54_0 {
namespace {

TEST(EMail, IsAnAsciiAddressUnderAKnownTopLevelDomain) {
  expectIds("EMail", {{0,
                       {"erika@example.de", "erika@mail.ex-ample.COM", "a@de", "a@b.aaa", "a@b.zw", "a@b.xn--p1ai",
                        ".!#$%&'*+/=?^_`{|}~-@example.org", "a@" + std::string(63, 'x') + ".de"}},
                      {501,
                       {"", "example.de", "@example.de", "a@", "a@b@example.de", "a b@example.de", "ä@example.de",
                        "a@bär.de", "a@example.invalid", "a@de.example", "a@-b.de", "a@b-.de", "a@b..de", "a@b.de.",
                        "a@b_c.de", "a@b.de\n", "a@" + std::string(64, 'x') + ".de"}}});
}

}  // namespace
}  // namespace sivrelrules_54_0
