/*
 * Checks how field occurrences are identified: their order and equality as keys, matching and
 * filling of patterns, and the way from a textual reference to a concrete occurrence at an
 * iteration state. The last tests cover the classes that take such identifiers from outside, for
 * the stored values, the printed names and the count of results.
 */
#include <gmock/gmock.h>

#include "rules/ErgebnisFacade.h"
#include "tests/rules/References.h"
#include "tests/support/RuntimeFakes.h"

namespace sivrelrules_54_0::test {
namespace {

using Id = RtInternalIdentifier;

// Each entry differs from its neighbours in what decides the order. The third argument counts
// before the indices, so {2, 2} without it precedes {1, 1} with 1, and the indices count before
// the name, so AA {1, 2} follows BB {1, 1}. No semantic key comes first, then an identifier as
// key, then texts.
TEST(InternalIdentifier, SortsByNameLengthThenIndicesThenName) {
  const Id ascending[] = {
      {"Z", {9, 9}},
      {"BB", {1}},
      {"BB", {2, 2}},
      {"BB", {1, 1}, 1},
      {"AA", {1, 2}, 1},
      {"BB", {1, 2}, 1},
      {"BB", {1, 2}, 1, {}, SemanticIndexSpec(Id("Z", {1}))},
      {"BB", {1, 2}, 1, {}, SemanticIndexSpec("a")},
      {"BB", {1, 2}, 1, {}, SemanticIndexSpec("b")},
  };
  for (const Id& a : ascending) {
    for (const Id& b : ascending) {
      // The array is in sorted order, so the position of two elements tells the expected result
      // for each pair.
      EXPECT_EQ(a < b, &a < &b);
      EXPECT_EQ(a == b, &a == &b);
    }
  }
}

// Equal identifiers must have equal hashes, so the category has to be left out of both.
TEST(InternalIdentifier, IgnoresItsCategoryAsAKey) {
  const Id plain("A", {1}, 1, {}, SemanticIndexSpec("k"));
  const Id mapped("A", {1}, 1, "Gruppe", SemanticIndexSpec("k"));
  EXPECT_EQ(plain, mapped);
  EXPECT_EQ(plain.hash(), mapped.hash());
}

TEST(InternalIdentifier, FindsItsContainerAndFillsPatterns) {
  EXPECT_EQ(Id("x", {1, 3}).enclosingContainer("/USt2A/Allg"), Id("/USt2A", {1}));
  EXPECT_EQ(Id("x", {2}).enclosingContainer("/USt2A/Allg"), Id("/USt2A", {2}));
  EXPECT_EQ(Id("x", {2}).enclosingContainer("/USt2A"), std::nullopt);
  EXPECT_THROW(Id("x", {}).enclosingContainer("/A/x"), std::runtime_error);
  EXPECT_THROW(Id("x", {1}).withIndex(1, 5), std::runtime_error);

  // A 0 in the pattern takes the index of the other identifier, while 1 must be met exactly.
  // Surplus indices are ignored, as the 7 here, but too few give no result.
  const Id pattern("x", {0, 1});
  EXPECT_EQ(pattern.instantiate({"y", {3, 1, 7}}), Id("x", {3, 1}));
  EXPECT_EQ(pattern.instantiate({"y", {3, 2}}), std::nullopt);
  EXPECT_EQ(pattern.instantiate({"y", {3}}), std::nullopt);
}

TEST(ExternalIdentifier, MatchesAsAPattern) {
  const RtExternalIdentifier pattern("PostenText", {1, 0, 1}, 0);
  EXPECT_TRUE(pattern.matches({"PostenText", {1, 5, 1}, 2}));
  EXPECT_FALSE(pattern.matches({"PostenText", {1, 5, 2}}));
  // The wildcard works in one direction: a 0 in the candidate does not satisfy a 1 in the pattern.
  EXPECT_FALSE(pattern.matches({"PostenText", {0, 5, 1}}));

  const auto& meta = *testRuleSet().getMetaDataValidierung();
  // With the metadata, a 0 counts as 1 on a level that cannot repeat. The second level of
  // PostenText repeats, so the next line fails.
  EXPECT_TRUE(pattern.matchesWithSingleLevels({"PostenText", {0, 5, 1}}, meta));
  EXPECT_FALSE(RtExternalIdentifier("PostenText", {1, 1, 1}).matchesWithSingleLevels({"PostenText", {1, 0, 1}}, meta));
}

TEST(FieldReference, ResolvesAtTheState) {
  const IterationState parent({7, 8, 9});
  const IterationState state({-2, 1, 4}, "K", &parent);
  const std::pair<FieldReference, Id> cases[] = {
      {reference(" A@-2@2@3 "), {"A", {2, 3}}},
      {reference("A@e@e@e"), {"A", {1, 4}}},
      {reference("A@2-5@1"), {"A", {1}, 2}},
      {reference("A@-2@-6@1"), {"A", {-4, 1}, -2, {}, SemanticIndexSpec("K")}},
      {reference("A@-2@-4@1#\"L\""), {"A", {-4, 1}, -2, {}, SemanticIndexSpec("L")}},
      {reference("A@-2@-4@1#B@-2@e@e"), {"A", {-4, 1}, -2, {}, SemanticIndexSpec(Id("B", {1, 4}))}},
      {FieldReferenceBuilder().initFrom(reference("A@e@e@e")).setUseParentState(true).build(), {"A", {8, 9}, 7}},
  };
  for (const auto& [reference, expected] : cases) {
    EXPECT_EQ(resolveFieldReference(state, reference), expected);
    // Only the first reference has plain numbers throughout and can be resolved without a state.
    EXPECT_EQ(reference.fixedIdentifier() != nullptr, &expected == &cases[0].second);
  }
  // Compared separately, because equality ignores the category.
  EXPECT_EQ(resolveFieldReference(state, reference("A@-2@1->Gruppe")).getCategory().text(), "Gruppe");
}

TEST(FieldReference, RefusesWhatItCannotResolve) {
  const IterationState state({-2, 1});
  EXPECT_THROW(resolveFieldReference(state, reference("A@-2@1-99")), std::invalid_argument);
  // The state has two levels and the reference asks it for a third.
  EXPECT_THROW(resolveFieldReference(state, reference("A@-2@e@e")), std::runtime_error);
  EXPECT_THROW(resolveFieldReference(state, FieldReferenceBuilder().setUseParentState(true).build()),
               std::runtime_error);
  EXPECT_THROW(parseFieldReference("A"), std::runtime_error);
  EXPECT_THROW(parseFieldReference("A@-5"), std::bad_cast);
}

TEST(DatenImpl, KeepsTheFirstValueAndNamesOccurrences) {
  DatenImpl daten;
  const RtExternalIdentifier identifier("A/B/C", {1, 2, 3}, 4);
  daten.addWert(&identifier, "first");
  daten.addWert(&identifier, "second");
  EXPECT_EQ(daten.getWert(&identifier), "first");

  const std::pair<RtExternalIdentifier, std::string> cases[] = {
      {identifier, "/[4]/A[1]/B[2]/C[3]"},
      {{"E3002203", {1}}, "/[]/E3002203[1]"},
      {{"/A/B", {5, 6}}, "/[]/[5]/A[]/B[6]"},
  };
  for (const auto& [occurrence, name] : cases) EXPECT_EQ(daten.getFeldname(&occurrence), name);
  const RtExternalIdentifier withoutIndices("A", {});
  EXPECT_THROW(daten.getFeldname(&withoutIndices), std::runtime_error);
}

TEST(ErgebnisFacade, CountsEverySeverity) {
  ErgebnisFacade ergebnis;
  const RtExternalIdentifier identifier("A", {1});
  ergebnis.addInfo("o", "1", &identifier, "m");
  ergebnis.addFehler("o", "2", &identifier, "m");
  // The info is counted along with the error.
  EXPECT_EQ(ergebnis.getFehlerAnzahl(), 2);
}

}  // namespace
}  // namespace sivrelrules_54_0::test
