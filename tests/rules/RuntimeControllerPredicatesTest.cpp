/*
 * Tests the predicates over fields, values and sets, which answer True, False or Unknown. Unknown
 * mostly stands for an answer that hinges on a missing value. A faulty field often turns a
 * predicate and its opposite both to False, so neither can be derived by negating the other. The
 * tables therefore list related predicates side by side for the same fields.
 */
#include <gmock/gmock.h>

#include "tests/rules/ControllerRun.h"
#include "tests/support/PackedTable.h"

namespace sivrelrules_54_0::test {
namespace {

constexpr ThreeValued T = ThreeValued::True;
constexpr ThreeValued U = ThreeValued::Unknown;
constexpr ThreeValued F = ThreeValued::False;

// 1,5 and 1,50, like 9 and 9,00, are equal as numbers but not as texts, so the results show which
// comparison was used.
const ControllerRun::Values kValues = {
    {"Betrag", "1,50"},          {"Text", "1,5"},          {"Anzahl", "7"},           {"Iban", kFaulty},
    {"PostenBetrag[1]", "1,5"},  {"PostenBetrag[2]", "9"}, {"PostenText[1]", "1,50"}, {"PostenText[2]", "1,50"},
    {"PostenDatum[2]", kFaulty}, {"Zeile[2]", "9,00"},
};

TEST(FieldSetPredicates, TellFilledFromEmptyFromInvalid) {
  const ControllerRun run(kValues);
  // Emptiness gets no further than U, even for Summe and Lohn, where nothing is filled. An empty
  // list counts as all filled. One filled field among the 998 of PostenBetrag[2-999] makes the
  // last column F, not U. The ? prefix weakens T to U for a range, but leaves the two single
  // fields at T.
  const std::pair<const char*, std::vector<ThreeValued>> cases[] = {
      // All filled, all empty, any filled, any empty, partially, more than one, not exactly one.
      {"", {T, U, F, F, F, F, U}},
      {"Betrag", {T, F, T, F, F, F, F}},
      {"Betrag Text", {T, F, T, F, F, T, T}},
      {"Summe Betrag", {F, F, T, U, U, F, F}},
      {"Summe Lohn[1-3]", {F, U, F, U, F, F, U}},
      {"Iban", {F, F, F, F, F, F, F}},
      {"Iban Betrag", {F, F, T, F, F, F, F}},
      {"/Haupt/Posten[2]", {F, F, F, F, F, F, F}},
      {"PostenBetrag[1-2]", {T, F, T, F, F, T, T}},
      {"PostenBetrag[1-5]", {F, F, T, U, U, T, T}},
      {"PostenBetrag[2-999]", {F, F, T, U, U, F, F}},
      {"Zeile[1-3]", {F, F, T, U, U, F, F}},
      {"?PostenBetrag[1-2]", {U, F, U, F, F, U, U}},
      {"?Betrag ?Text", {T, F, T, F, F, T, T}},
  };
  for (const auto& [text, expected] : cases) {
    const auto fields = references(text);
    EXPECT_THAT(expected, testing::ElementsAre(run.allFieldsFilled({}, fields), run.allFieldsEmpty({}, fields),
                                               run.anyFieldFilled({}, fields), run.anyFieldEmpty({}, fields),
                                               run.partiallyFilled({}, fields), run.moreThanOneFilled({}, fields),
                                               run.notExactlyOneFilled({}, fields)))
        << text;
  }
}

TEST(ValuePredicates, AreCertainOnlyOfAValueWithoutFlags) {
  const std::tuple<const char*, ThreeValued, ThreeValued> cases[] = {
      {"0", T, F}, {"5 G", F, F}, {"0 GN", F, U}, {"0 IN", F, F}, {"0 N", F, T}};
  for (const auto& [value, filled, empty] : cases) {
    EXPECT_EQ(RuntimeController::valueFilled(number(value)), filled) << value;
    EXPECT_EQ(RuntimeController::valueEmpty(number(value)), empty) << value;
  }
}

TEST(MembershipPredicates, AMissingElementMightBeTheValue) {
  const ControllerRun run(kValues);
  // An empty element makes not-in Unknown for Betrag, since it might be the value sought. An empty
  // field matches nothing, not even the 0 or the empty text in the set, so Summe is False both
  // ways.
  const struct {
    const char *field, *number;
    TAVString text;
    ThreeValued in, notIn;
  } cases[] = {
      {"Betrag", "1.5", TAVString("1,50"), T, F},   {"Betrag", "2", TAVString("1,5"), F, T},
      {"Betrag", "0 GN", TAVString::empty(), F, U}, {"Betrag", "0 I", TAVString::invalid(), F, F},
      {"Summe", "0", TAVString::empty(), F, F},     {"Iban", "0", TAVString("x"), F, F},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(concat(c.field, " ", c.number));
    // 99 matches no field and stands first, so a hit depends on looking past the first element.
    const TAVRationalNumber numbers[] = {number("99"), number(c.number)};
    const TAVString texts[] = {TAVString("99"), c.text};
    EXPECT_EQ(run.isInNumberSet(id(c.field), numbers), c.in);
    EXPECT_EQ(run.isInStringSet(id(c.field), texts), c.in);
    EXPECT_EQ(run.isNotInNumberSet({}, reference(c.field), numbers), c.notIn);
    EXPECT_EQ(run.isNotInStringSet({}, reference(c.field), texts), c.notIn);
  }
}

TEST(ValueSetPredicates, CompareAsTheFirstFieldsFormatSays) {
  const ControllerRun run(kValues);
  // Text in Betrag compares the texts 1,5 and 1,50 and fails, while Betrag in ?Text compares
  // numbers and might hold, hence U. For Anzahl, an empty set element turns both negative
  // predicates to U and a faulty one turns them to F.
  const struct {
    const char *fields, *set;
    ThreeValued anyIn, anyNotIn, noneIn;
  } cases[] = {
      {"Betrag", "PostenBetrag[1-2]", T, F, F},
      {"Text", "Betrag", F, T, T},
      {"PostenBetrag[1-2]", "Betrag", T, T, F},
      {"Anzahl", "PostenBetrag[1-9]", F, U, U},
      {"Anzahl", "Betrag Summe", F, U, U},
      {"Anzahl Summe", "Betrag", F, T, U},
      {"Anzahl", "Betrag Iban", F, F, F},
      {"Anzahl Iban", "Betrag", F, T, F},
      {"Betrag", "?Text", U, F, F},
      {"?Betrag ?Anzahl", "Text", U, U, F},
      {"Summe", "Betrag", F, F, U},
      {"", "Betrag", F, F, T},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(concat(c.fields, " in ", c.set));
    EXPECT_EQ(run.anyValueIn({}, references(c.fields), references(c.set)), c.anyIn);
    EXPECT_EQ(run.anyValueNotIn({}, references(c.fields), references(c.set)), c.anyNotIn);
    EXPECT_EQ(run.noValueIn({}, references(c.fields), references(c.set)), c.noneIn);
  }

  // Written with a point, 1.5 equals Betrag as a number but differs from the text 1,5.
  const std::string_view texts[] = {"1.5", "7"};
  EXPECT_EQ(run.anyValueIn({}, references("Betrag"), texts), T);
  EXPECT_EQ(run.anyValueNotIn({}, references("Betrag Anzahl"), texts), F);
  EXPECT_EQ(run.noValueIn({}, references("Text"), texts), T);
}

TEST(ValueSetPredicates, FindDuplicates) {
  const ControllerRun run(kValues);
  // Empty fields are no duplicates of each other. The 9 of PostenBetrag[2] recurs as 9,00 in
  // Zeile[2]. Swapping Betrag and Text changes the answer, because the first field decides between
  // numbers and texts.
  const std::pair<const char*, ThreeValued> cases[] = {
      {"", F},
      {"PostenBetrag[1-9] Summe Lohn", F},
      {"PostenBetrag[1-9] Zeile[1-3]", T},
      {"Betrag Text", T},
      {"Text Betrag", F},
      {"?PostenText[1-9]", U},
  };
  for (const auto& [fields, expected] : cases)
    EXPECT_EQ(run.hasDuplicateValues({}, references(fields)), expected) << fields;
}

TEST(CategoryPredicate, LooksTheValueUpUnderTheKeys) {
  const ITableCache orte = PackedTable("Ort;Land\nWien;AT\nUlm;DE\n").cache();
  // These tables refer to one another by address, and a constexpr object may hold only addresses
  // of static storage, so they have to be static.
  static constexpr std::string_view kLand[] = {"Land"};
  static constexpr FormatBeschreibung kOrt =
      TabellenEnumerationBeschreibung{.tabelle = "T", .schluesselSpalte = "Ort", .kategorieSpalten = kLand};
  static constexpr FeldTabelle kFelder[] = {{.uniqueName = "Ort", .pfad = "/Haupt/Ort", .format = &kOrt}};
  static constexpr ContainerTabelle kContainer[] = {{.pfad = "/Haupt"}};
  const TestRuleSet ruleSet(kContainer, kFelder, kTestKopf, &orte);
  const ControllerRun run({{"Ort", "Wien"}}, *ruleSet.getMetaDataValidierung());

  // Wien belongs to AT, so it lies outside DE; an empty key gives no finding.
  const std::pair<TAVString, ThreeValued> cases[] = {
      {TAVString("AT"), F}, {TAVString("DE"), T}, {TAVString::empty(), F}};
  for (const auto& [key, expected] : cases) {
    EXPECT_EQ(run.valueNotInCategories({}, reference("Ort@-2@1@1"), {&key, 1}), expected) << show(key);
  }
  EXPECT_THROW(ControllerRun(kValues).valueNotInCategories({}, reference("Betrag"), {}), std::runtime_error);
}

TEST(PredefinedTypePredicates, JudgeOnlyAFilledField) {
  const ControllerRun run({{"Text", "DE89370400440532013000"}, {"Vorschlag", "DE88370400440532013000"}});
  // The first two texts differ only in their check digits, 89 against 88. Iban has no value in
  // this run, so neither predicate holds.
  const std::tuple<const char*, ThreeValued, ThreeValued> cases[] = {
      {"Text", T, F}, {"Vorschlag", F, T}, {"Iban", F, F}};
  for (const auto& [field, matches, violates] : cases) {
    EXPECT_EQ(run.matchesPredefinedType({}, reference(field), "IBAN"), matches) << field;
    EXPECT_EQ(run.violatesPredefinedType({}, reference(field), "IBAN"), violates) << field;
  }
}

}  // namespace
}  // namespace sivrelrules_54_0::test
