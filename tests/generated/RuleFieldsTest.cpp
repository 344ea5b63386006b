// One rule at a time, on just the values that it needs: which fields it reads, and how it computes with them. Where a
// rule reads a list, every field of the declaration is tried, so one too many shows as well as one too few.

#include <algorithm>
#include <cstdlib>

#include <gmock/gmock.h>

#include "tests/generated/Findings.h"

namespace norv_k71_2024::test {
namespace {

using testing::UnorderedElementsAreArray;

// Either of these fields alone silences the hints to which they are appended below.
constexpr std::string_view kSmallBusiness = "E3002301 E3002401";

bool fires(std::string_view finding, const Declaration& declaration) {
  // One validator serves all calls, as fieldsThatTurn() validates once for almost every field of
  // the declaration. Nothing carries over, because each run collects its findings in a new result.
  static Validation validation;
  const Texts findings = validation.summary(declaration);
  // A value that fails the formal check could keep a rule from running, and its silence would then
  // look like a correct result.
  EXPECT_THAT(findings, testing::Each(testing::Not(testing::StartsWith("formal"))));
  // The whole text has to match, including "hint " and the field at which the rule reports.
  return std::ranges::find(findings, finding) != findings.end();
}

bool fires(std::string_view finding, std::string_view values) { return fires(finding, changed({}, values)); }

// `sign` goes in front of the sample values of amounts.
Texts fieldsThatTurn(std::string_view finding, std::string_view given, std::string_view sign = "") {
  const Declaration declaration = changed({}, given);
  // Only a change against this state counts, so the same loop finds fields that raise a finding
  // and fields that silence it. The callers check which of the two it is.
  const bool firesBefore = fires(finding, declaration);
  Texts fields;
  for (const FeldTabelle& row : kFeldTabelle) {
    const std::string field(row.uniqueName);
    // The formats are told apart by their addresses. Only amounts may get the sign, since it would
    // make other values invalid.
    const bool isSigned =
        row.format == &formate::kEuro || row.format == &formate::kEuroCent || row.format == &formate::kEuroBis22000;
    // Setting a given field again would change its value instead of adding a field.
    if (declaration.has(field)) continue;
    const std::string value = concat(isSigned ? sign : "", sampleValue(field));
    // Each field is set in a copy of its own, so that it is tried alone.
    if (fires(finding, Declaration(declaration).set(field, value)) != firesBefore) fields.push_back(field);
  }
  return fields;
}

// The rule is silent for the given values, and fires if exactly one of `fields` joins them.
void expectRaisedBy(std::string_view finding, std::string_view given, std::string_view fields) {
  // Without this check, a rule that already fires and is silenced by these fields would pass as
  // well.
  EXPECT_FALSE(fires(finding, given)) << finding;
  EXPECT_THAT(fieldsThatTurn(finding, given), UnorderedElementsAreArray(words(fields))) << finding;
}

// The rule fires for the given values, and is silent if exactly one of `fields` joins them.
void expectSilencedBy(std::string_view finding, std::string_view given, std::string_view fields) {
  EXPECT_TRUE(fires(finding, given)) << finding;
  EXPECT_THAT(fieldsThatTurn(finding, given), UnorderedElementsAreArray(words(fields))) << finding;
}

// "E3003304=190,19", or "E3104201=19019" for a field of whole euros.
std::string amount(std::string_view field, int units) {
  // The sample value shows the kind of field: with a comma, `units` are cents, otherwise whole
  // euros. The blank in front allows several amounts to be joined with +.
  if (sampleValue(field).find(',') == std::string::npos) return concat(' ', field, '=', units);
  // The sign is written separately because -5 / 100 is 0 and would lose it: -5 has to become
  // "-0,05".
  const int cents = std::abs(units);
  return concat(' ', field, units < 0 ? "=-" : "=", cents / 100, ',', cents / 10 % 10, cents % 10);
}

TEST(RuleFields, BasisAndTaxComeTogetherAndAgreeWithinOneEuro) {
  // The lines without a percentage have no rule that compares the amounts, so only their
  // completeness is tested.
  const struct {
    std::string_view basis, tax, incomplete, wrongTax;
    int percent;
  } lines[] = {
      {"E3003303", "E3003304", "30649 E3003304", "30639 E3003304", 19},
      {"E3003405", "E3003406", "30650 E3003406", "30640 E3003406", 19},
      {"E3003505", "E3003506", "30651 E3003506", "30641 E3003506", 19},
      {"E3004401", "E3004402", "30652 E3004402", "30642 E3004402", 7},
      {"E3003703", "E3003704", "30653 E3003704", "30643 E3003704", 7},
      {"E3003803", "E3003804", "30654 E3003804", "30644 E3003804", 7},
      {"E3005001", "E3005002", "30091 E3005001"},
      {"E3005005", "E3005006", "30655 E3005006"},
      {"E3100902", "E3100903", "30669 E3100903", "30656 E3100903", 19},
      {"E3101301", "E3101302", "30670 E3101302", "30658 E3101302", 7},
      {"E3101303", "E3101304", "30115 E3101303"},
      {"E3101401", "E3101402", "30120 E3101401"},
      {"E3102804", "E3102805", "30131 E3102804"},
      {"E3101701", "E3101702", "30671 E3101702", "30660 E3101702", 19},
      {"E3102301", "E3102302", "30672 E3102302", "30661 E3102302", 7},
      {"E3102303", "E3102304", "30125 E3102303"},
      {"E3102205", "E3102206", "30137 E3102205"},
      {"E3102307", "E3102308", "30139 E3102307"},
      {"E3102503", "E3102504", "30147 E3102503"},
  };
  for (const auto& line : lines) {
    SCOPED_TRACE(line.incomplete);
    EXPECT_TRUE(fires(line.incomplete, line.basis));
    EXPECT_TRUE(fires(line.incomplete, line.tax));
    // Either field alone is reported, at the same field in both cases; together they are complete,
    // whatever their amounts.
    EXPECT_FALSE(fires(line.incomplete, concat(line.basis, ' ', line.tax)));
    if (line.wrongTax.empty()) continue;

    // With one field missing there is nothing to compare, so the rule for the tax leaves the case
    // to the one for completeness.
    EXPECT_FALSE(fires(line.wrongTax, line.basis));
    EXPECT_FALSE(fires(line.wrongTax, line.tax));
    // 19 percent of 1015 euros are 192,85, which is not a whole amount, so a rule that rounded the
    // tax to euros would fail at the limits.
    for (const int euros : {1015, -1015}) {
      for (const int centsOff : {-101, -100, 100, 101}) {
        // Euros times percent gives cents: 1015 * 19 = 19285. A tax of 191,85 is exactly one euro
        // off and still accepted, while 191,84 is reported.
        const std::string values = amount(line.basis, euros) + amount(line.tax, euros * line.percent + centsOff);
        EXPECT_EQ(fires(line.wrongTax, values), std::abs(centsOff) > 100) << values;
      }
    }
  }
}

TEST(RuleFields, ATotalIsExactlyTheSumOfItsTerms) {
  const struct {
    std::string_view total, differs, missing, withoutTerms, added, subtracted;
  } totals[] = {
      {"E3006001", "30314", "30364", "30900",
       "E3003304 E3003406 E3003506 E3004402 E3003704 E3003804 E3005002 E3005006 E3102901 E3005901"},
      {"E3104201", "30345", "30415", "30804", "E3103801 E3103902 E3104001 E3104101"},
      {"E3104601", "30346", "30416", "30805", "E3104401 E3104502"},
      {"E3101501", "30342", "30392", "30800", "E3100903 E3101302 E3101304 E3101402"},
      {"E3102904", "30354", "30404", "30801", "E3102805"},
      {"E3102401", "30356", "30406", "30802", "E3101702 E3102302 E3102304"},
      {"E3102601", "30358", "30408", "30803", "E3102206 E3102308 E3102504"},
      {"E3006901", "30317", "30367", "30901",
       "E3006201 E3006301 E3006401 E3006503 E3006502 E3006601 E3006701 E3006801"},
      {"E3008901", "30321", "30371", "30902", "E3008701 E3008801 E3008803"},
      {"E3008902", "30331", "30381", "30903", "E3008702 E3008802 E3008804"},
      {"E3009801", "30630", "30912", "30905", "E3009201 E3009401 E3009602 E3009501 E3009502"},
      {"E3010201", "30632", "30913", "30907", "E3009801", "E3009901 E3010001"},
      {"E3010601", "30634", "30914", "30909", "E3010201 E3009701 E3010301 E3010401 E3010501"},
      {"E3202102", "30348", "30418", "30950", "E3201902 E3202002"},
      {"E3300301", "31002", "31003", "31004", "E3300204"},
  };
  for (const auto& t : totals) {
    const auto onTotal = [&](std::string_view number) { return concat(number, ' ', t.total); };
    const std::string terms = concat(t.added, ' ', t.subtracted);
    // Any single term without the total is enough, even one that is to be subtracted.
    expectRaisedBy(onTotal(t.missing), "", terms);
    expectRaisedBy(onTotal(t.differs), amount(t.total, 1), terms);
    // The total is 0 and thus equals the empty sum, but it is still reported: what counts is
    // whether a term is present, not its value.
    expectSilencedBy(onTotal(t.withoutTerms), amount(t.total, 0), terms);

    std::string values;
    int sum = 0;
    int term = 100000;
    for (const std::string& field : words(terms)) {
      // The terms are 90999, 81998, 72997 and so on. As they all differ, a term that is left out,
      // counted twice or has the wrong sign changes the sum. They stay positive for up to eleven
      // terms.
      values += amount(field, term -= 9001);
      // The numbers are added without regard to their unit, so a total and its terms must all be
      // in cents or all in whole euros. For E3010201 this gives 90999 - 81998 - 72997 = -63996.
      sum += t.subtracted.find(field) == std::string_view::npos ? term : -term;
    }
    // One unit in either direction must be noticed, as totals have no tolerance, unlike the taxes
    // above.
    for (const int off : {-1, 0, 1}) {
      EXPECT_EQ(fires(onTotal(t.differs), values + amount(t.total, sum + off)), off != 0) << t.differs << ' ' << off;
    }
  }
  // For these two totals only the fields that the rules read are tested, not the arithmetic. The
  // given 11,00 must differ from the sample values of the terms, since a single term equal to it
  // would make the sum right.
  expectRaisedBy("30636 E3011101", "E3011101=11,00", "E3010601 E3010602");
  expectSilencedBy("30910 E3011101", "E3011101", "E3010601 E3010602");
  expectRaisedBy("30638 E3011401", "E3011401", "E3011101 E3011301");
  expectSilencedBy("30911 E3011401", "E3011401=0,00", "E3011101 E3011301");
}

TEST(RuleFields, ATotalArrivesUnchangedInTheComputation) {
  const struct {
    std::string_view total, line, notCarried, differs, withoutTotal;
  } transfers[] = {
      {"E3006001", "E3009201", "30142 E3006001", "30232 E3009201", "30452 E3009201"},
      {"E3101501", "E3009401", "30180 E3009401", "30270 E3009401", "30490 E3009401"},
      {"E3102904", "E3009602", "30193 E3009602", "30311 E3009602", "30540 E3009602"},
      {"E3102401", "E3009501", "30190 E3009501", "30280 E3009501", "30500 E3009501"},
      {"E3102601", "E3009502", "30146 E3009502", "30283 E3009502", "30503 E3009502"},
      {"E3006901", "E3009901", "30150 E3006901", "30240 E3009901", "30460 E3009901"},
      {"E3008901", "E3010001", "30160 E3008901", "30250 E3010001", "30470 E3010001"},
      {"E3008902", "E3009701", "30170 E3008902", "30260 E3009701", "30480 E3009701"},
      {"E3202102", "E3010602", "30225 E3010602", "30313 E3010602", "30545 E3202102"},
  };
  for (const auto& t : transfers) {
    // A total of 0 has to be carried over too. One unit too few or too many is a difference, and
    // equal amounts bring no finding.
    const std::pair<std::string, std::string_view> cases[] = {
        {amount(t.total, 500), t.notCarried},
        {amount(t.total, 0), t.notCarried},
        {amount(t.line, 500), t.withoutTotal},
        {amount(t.total, 500) + amount(t.line, 499), t.differs},
        {amount(t.total, 500) + amount(t.line, 501), t.differs},
        {amount(t.total, 500) + amount(t.line, 500), ""},
    };
    for (const auto& [values, expected] : cases) {
      // All three findings are checked in every case, so that two of them cannot appear for the
      // same mistake. The empty text of the last case matches none.
      for (const std::string_view finding : {t.notCarried, t.differs, t.withoutTotal}) {
        EXPECT_EQ(fires(finding, values), finding == expected) << finding << ':' << values;
      }
    }
  }
}

TEST(RuleFields, ASmallBusinessMayNotEnter) {
  // A rule reports at one fixed field, whichever field raised it: 30710 names E3007801 even if
  // only E3007802 is filled in.
  const std::pair<std::string_view, std::string_view> forbidden[] = {
      {"30700 E3002401",
       "E3003303 E3003304 E3003405 E3003406 E3003505 E3003506 E3004401 E3004402 E3003703 E3003704 E3003803 E3003804 "
       "E3002801 E3002901 E3003001 E3005001 E3005002 E3102901"},
      {"30705 E3002401", "E3006201 E3006301 E3006401 E3006503 E3006502 E3006601 E3006801"},
      {"30710 E3007801", "E3007801 E3007802"},
      {"30720 E3002401", "E3007901 E3008001 E3008202 E3008401 E3008402"},
      {"30725 E3002401", "E3008701 E3008801 E3008803 E3008901"},
      {"30730 E3002401", "E3010001 E3010602"},
      {"30735 E3002401", "E3103801 E3103901 E3103902 E3104001 E3104101 E3104201 E3104901 E3104902"},
      {"30740 E3105201", "E3105201"},
      {"30745 E3105301", "E3105301"},
      {"30755 E3106001", "E3106001"},
      {"hint 30098 E3002203", "E3002203"},
  };
  for (const auto& [finding, fields] : forbidden) {
    expectRaisedBy(finding, "E3002301", fields);
    // The line above tries the whole list with E3002301. For E3002401 the first field is enough to
    // show that the rule accepts it as well.
    EXPECT_TRUE(fires(finding, "E3002401 " + words(fields).front())) << finding;
  }
}

TEST(RuleFields, ADeclarationNeedsItsBasics) {
  expectSilencedBy("30093 E3002203", "", "E3002203 E3002301 E3002401");
  expectSilencedBy("30094 E3001101", "", "E3001101 E3001206 E3001207 E3001403 E3001404");
  // An empty declaration does not raise 30449; it takes one of these fields. The next check starts
  // from one of them, E3000601, and finds all fields that satisfy the rule.
  expectRaisedBy("30449 E3002301", "",
                 "E3000601 E3001701 E3001401 E3001402 E3001501 E3001801 E3002201 E3002203 E3011101 E3011401");
  expectSilencedBy(
      "30449 E3002301", "E3000601",
      "E3002301 E3002401 E3003303 E3003405 E3003505 E3004401 E3003703 E3003803 E3002801 E3002901 E3003001 E3005001 "
      "E3005002 E3005201 E3005005 E3005006 E3005801 E3102901 E3005901 E3006201 E3006301 E3006401 E3006503 E3006502 "
      "E3006601 E3006701 E3006801 E3007001 E3007301 E3007601 E3008501 E3008601 E3008901 E3008902 E3010301 E3010401 "
      "E3010501 E3100901 E3100902 E3101301 E3101305 E3101303 E3101304 E3101401 E3101402 E3101801 E3101701 E3102301 "
      "E3102305 E3102303 E3102304 E3102205 E3102206 E3102307 E3102308 E3102503 E3102504 E3102804 E3102805 E3103301 "
      "E3103401 E3103501 E3104201 E3104401 E3104502 E3104902 E3105301 E3105101 E3105102 E3105602 E3105702 E3105801 "
      "E3105901 E3106001 E3106101 E3201101 E3201902 E3202002 E3201901");
}

TEST(RuleFields, InputTaxNeedsTheTurnoverThatItBelongsTo) {
  const struct {
    std::string_view number, inputTax, turnover;
  } lines[] = {
      {"30312", "E3006301", "E3100902 E3100903 E3101301 E3101302 E3101303 E3101304 E3101401 E3101402"},
      {"30948", "E3006503", "E3102804 E3102805"},
      {"30949", "E3006502", "E3102205 E3102206 E3102307 E3102308 E3102503 E3102504"},
      {"30951", "E3006801", "E3101701 E3101702 E3102301 E3102302 E3102305 E3102303 E3102304"},
  };
  for (const auto& line : lines) {
    const std::string hint = concat("hint ", line.number, ' ', line.inputTax);
    // One unit of input tax is enough to ask for the turnover, and any one of the turnover fields
    // is enough to answer.
    expectSilencedBy(hint, amount(line.inputTax, 1), line.turnover);
    // A negative amount needs the turnover as well, but 0 does not. Here the value counts, not
    // just the presence of the field as with the totals.
    EXPECT_TRUE(fires(hint, amount(line.inputTax, -1))) << hint;
    EXPECT_FALSE(fires(hint, amount(line.inputTax, 0))) << hint;
  }
}

TEST(RuleFields, AReductionGoesWithWhatItReduces) {
  const struct {
    std::string_view reduction, nothingToReduce, missing, reduced;
  } reductions[] = {
      {"E3106101", "30940 E3106101", "hint 30941 E3106101",
       "E3002401 E3003303 E3003304 E3004401 E3004402 E3002801 E3005001 E3005002 E3005005 E3005006 E3005801"},
      {"E3007001", "30942 E3007001", "hint 30943 E3007001", "E3006201 E3006601 E3006701"},
  };
  for (const auto& r : reductions) {
    expectSilencedBy(r.nothingToReduce, r.reduction, r.reduced);
    // This rule looks for negative amounts, so each amount is tried with a minus sign. Starting
    // from an empty declaration, every field found here raises the hint on its own.
    EXPECT_THAT(fieldsThatTurn(r.missing, "", "-"), UnorderedElementsAreArray(words(r.reduced))) << r.missing;
    for (const std::string& field : words(r.reduced)) {
      EXPECT_FALSE(fires(r.missing, amount(field, 0))) << field;
      // The reduction silences the hint by being present, even with a value of 0.
      EXPECT_FALSE(fires(r.missing, amount(field, -1) + amount(r.reduction, 0))) << field;
    }
  }
}

TEST(RuleFields, DistanceSalesArePartOfTheTurnover) {
  constexpr std::string_view kHint = "hint 30810 E3105101";
  expectSilencedBy(kHint, "E3105101=1", "E3002301 E3002401 E3003303 E3003405 E3003505 E3004401 E3003703 E3003803");
  // The turnover is added up over the fields: 399 + 100 is less than 500 and is reported, while
  // 400 + 100 just covers it.
  EXPECT_TRUE(fires(kHint, "E3105101=500 E3003303=399 E3004401=100"));
  EXPECT_FALSE(fires(kHint, "E3105101=500 E3003303=400 E3004401=100"));
  // 0 is more than -2, but distance sales of 0 are not compared at all. With -1 the comparison
  // applies again, and -1 is more than -2.
  EXPECT_FALSE(fires(kHint, "E3105101=0 E3003303=-2"));
  EXPECT_TRUE(fires(kHint, "E3105101=-1 E3003303=-2"));
}

TEST(RuleFields, ACorrectionOfInputTaxIsExplained) {
  // Three checks cover each pair of rules: the correction without an explanation, the explanation
  // without the correction, and the correction that settles the latter. The same pattern follows
  // for E3008501 and E3008601.
  expectSilencedBy("hint 30925 E3007601", "E3007601", "E3008701 E3008702");
  expectRaisedBy("hint 30926 E3007601", "", "E3008701 E3008702");
  expectSilencedBy("hint 30926 E3007601", "E3008701", "E3007601");
  expectSilencedBy("hint 30927 E3008501", "E3008501", "E3008801 E3008802");
  expectRaisedBy("hint 30928 E3008501", "", "E3008801 E3008802");
  expectSilencedBy("hint 30928 E3008501", "E3008801", "E3008501");
  expectSilencedBy("hint 30929 E3008601", "E3008601", "E3008803 E3008804");
  expectRaisedBy("hint 30930 E3008601", "", "E3008803 E3008804");
  expectSilencedBy("hint 30930 E3008601", "E3008803", "E3008601");
  // From here on each hint names a field that is missing, not the one that was given: E3008501
  // alone is reported at E3007801, and any of the four fields settles it.
  expectSilencedBy("hint 30931 E3007801", "E3008501", "E3007801 E3007802 E3007803 E3007901");
  expectSilencedBy("hint 30932 E3007601", "E3007803", "E3007601 E3008501 E3008601");
  expectSilencedBy("hint 30933 E3008001", "E3007901", concat(kSmallBusiness, " E3008001 E3008202 E3008401"));
  expectSilencedBy("hint 30934 E3007901", "E3008202", concat(kSmallBusiness, " E3007901"));
  // E3008401 and E3008402 ask for each other, so there is one rule for each direction.
  expectSilencedBy("hint 30935 E3008402", "E3008401", concat(kSmallBusiness, " E3008402"));
  expectSilencedBy("hint 30936 E3008401", "E3008402", concat(kSmallBusiness, " E3008401"));
}

TEST(RuleFields, TheAnnexUNIsComplete) {
  // Any one of these fields counts as an address in the two rules below that use the list.
  constexpr std::string_view kAddress = "E3201601 E3201403 E3201404 E3201503 E3201504";
  expectRaisedBy("30613 E3200901", "", "E3200902 E3201001 E3201002");
  // E3200901 also raises this rule, while for 30613 above it is the field that is asked for.
  expectRaisedBy("30614 E3200904", "", "E3200901 E3200902 E3201001 E3201002");
  expectSilencedBy("30614 E3200904", "E3200901", "E3200904 E3200905");
  expectRaisedBy("30674 E3201501", "", "E3201301 E3201401");
  expectRaisedBy("30680 E3201301", "", concat("E3201501 ", kAddress));
  // E3201501 alone raises this rule, and a single part of the address is enough to silence it; the
  // rule does not ask for a complete one.
  expectSilencedBy("30686 E3201601", "E3201501", kAddress);
  // The list differs from the address: E3201503 and E3201504 may stand beside E3201501, while
  // E3201302 to E3201304 may not.
  expectRaisedBy("30685 E3201501", "E3201501", "E3201601 E3201302 E3201303 E3201304 E3201403 E3201404");
}

}  // namespace
}  // namespace norv_k71_2024::test
