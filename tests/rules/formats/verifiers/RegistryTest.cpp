/*
 * Looks verifiers up by name and shows what those without a second form do when asked to convert.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "tests/rules/formats/verifiers/VerifierCases.h"

namespace sivrelrules_54_0 {
namespace {

TEST(VerifierRegistry, KnowsATypeByItsExactNameOnly) {
  // The addresses are compared: a repeated lookup returns the same object, not a new one.
  EXPECT_EQ(&getFeldtypVerifier("IBAN"), &getFeldtypVerifier("IBAN"));
  EXPECT_THAT([] { getFeldtypVerifier("iban"); },
              testing::ThrowsMessage<std::runtime_error>("Ungueltiger Vordefinierter Typ"));
}

TEST(VerifierRegistry, TypesWithoutAScreenFormConvertNothing) {
  for (const char* type : {"IBAN", "Bundessteuernummer"}) {
    const KonvertierungsErgebnis unchanged{"any text", ""};
    // Such types ignore the definitions when converting, so null is accepted and even an invalid
    // text comes back without a message.
    EXPECT_EQ(getFeldtypVerifier(type).convertToIntern("any text", nullptr), unchanged);
    EXPECT_EQ(getFeldtypVerifier(type).convertToOberflaeche("any text", nullptr), unchanged);
  }
}

}  // namespace
}  // namespace sivrelrules_54_0
