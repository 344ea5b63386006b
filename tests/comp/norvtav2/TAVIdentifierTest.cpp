/*
 * Checks the key under which field values are stored: a path, a root index and at least one index.
 * Covered are how the indices come about, how keys are ordered, how they are written as text and
 * how a field name becomes a key. The order matters most, since blocks keep their values sorted by
 * it.
 */
#include <limits>

#include <gmock/gmock.h>

#include "comp/norvtav2/data/TAVIdentifier.h"
#include "tests/support/RuntimeFakes.h"
#include "tests/support/TestRuleSet.h"

namespace norv::tav2 {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;
using Count = TAVIdentifier::IndexCount;

// onePerLevel counts the slashes, so "/A/B/C" gets three indices, while "A" would get none and is
// refused. A null path is the same as an empty one.
TEST(TAVIdentifier, AlwaysHasAnIndex) {
  EXPECT_THAT(TAVIdentifier("/A/B/C", Count::onePerLevel).getIndices(), ElementsAre(1, 1, 1));
  EXPECT_THAT(TAVIdentifier("/A/B/C", Count::two).getIndices(), ElementsAre(1, 1));
  EXPECT_EQ(TAVIdentifier(nullptr), TAVIdentifier("", {1, 1}));

  const auto refused = ThrowsMessage<std::invalid_argument>("Es muss immer mindestens ein Index angegeben werden");
  EXPECT_THAT([] { return TAVIdentifier("/A", IndexVector()); }, refused);
  EXPECT_THAT([] { return TAVIdentifier("A", Count::onePerLevel); }, refused);
  // Assignment from an external identifier keeps the rule as well, not just the constructors.
  EXPECT_THAT([] { TAVIdentifier() = rules::RtExternalIdentifier("/A", {}, -2); }, refused);
}

TEST(TAVIdentifier, IsOrderedByPathThenRootIndexThenIndices) {
  // Each entry must be less than all that follow. A shorter index list goes before its
  // continuation, 9 before 10, and the default root index before 1. "/Ä" comes last because its
  // UTF-8 bytes compare as unsigned.
  const TAVIdentifier ascending[] = {
      {"/A", {1, 2}}, {"/A", {1, 2, 1}}, {"/A", {1, 9}}, {"/A", {1, 10}}, {"/A", {1, 1}, 1}, {"/B", {1}}, {"/Ä", {1}},
  };
  for (const TAVIdentifier& left : ascending) {
    for (const TAVIdentifier& right : ascending) {
      EXPECT_EQ(left < right, &left < &right) << toShortText(left) << " " << toShortText(right);
      EXPECT_EQ(left == right, &left == &right) << toShortText(left) << " " << toShortText(right);
    }
  }
}

// The short text has the first and last index and, unless it is the default, the root index after
// "@". With two indices for three levels the path gets them at its ends and [*] between. Negative
// indices are written as 0 in the path only, and the smallest root index appears as -2.
TEST(TAVIdentifier, IsWrittenAsText) {
  const struct {
    TAVIdentifier identifier;
    std::string_view indexedPath, shortText, firstSegment;
  } cases[] = {
      {{"/A/B/C", {2, 3, 4}}, "/A[2]/B[3]/C[4]", "C/2.4", "A"},
      {{"/A/B/C", {1, 2}, 7}, "/A[1]/B[*]/C[2]", "C/1.2@7", "A"},
      {{"/A/B", {-5, 8, -5}}, "/A[0]/B[0]", "B/-5.-5", "A"},
      {{"/A", {3}, std::numeric_limits<Index>::min()}, "/A[3]", "A/3.3@-2", ""},
      {{"A", {1}}, "", "A/1.1", ""},
      {{}, "", "/1.1", ""},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(toIndexedPath(row.identifier), row.indexedPath);
    EXPECT_EQ(toShortText(row.identifier), row.shortText);
    EXPECT_EQ(getFirstPathSegment(row.identifier), row.firstSegment);
  }
}

// The rule set supplies the path, and each level gets index 1. For an unknown name the message of
// the lookup is kept inside the new one.
TEST(TAVIdentifier, IsMadeFromAFieldName) {
  const auto& meta = rules::test::testRuleSet();
  EXPECT_EQ(makeIdentifier("PostenText", meta), TAVIdentifier("/Haupt/Posten/PostenText", {1, 1, 1}));
  EXPECT_THAT(
      [&] { return makeIdentifier("Nie", meta); },
      ThrowsMessage<std::runtime_error>("Es liegen keine entsprechenden Meta-Informationen zum Feld \"Nie\" vor: "
                                        "Meta-Informationen zum Feld \"Nie\" koennen nicht geladen werden"));
}

}  // namespace
}  // namespace norv::tav2
