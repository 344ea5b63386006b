// Tax owed by the recipient of a supply (§ 13b UStG), lines 65 to 68.
//
//       basis     tax
//   65  E3102205  E3102206  services of a business elsewhere in the Community
//   66  E3102307  E3102308  turnover under the GrEStG
//   67  E3102503  E3102504  other supplies and services
//   68            E3102601  total

#include "generated/R_norv_k71_2024.h"
#include "generated/Rule.h"

namespace norv_k71_2024 {

using namespace fields;

namespace {

// The tax of lines 65 to 67.
constexpr auto kTaxAmounts = listOf(E3102206, E3102308, E3102504);

}  // namespace

// Basis and tax come together.

void R_norv_k71_2024::mvk_USt_30137(RuntimeController& controller, const IndexVector&) const {
  // The rule is a compile-time constant with static storage, so repeated calls share one object.
  // Its designated initialisers must follow the order in which Rule declares its members, or the
  // code stops compiling.
  static constexpr Rule rule{
      .id = "/USt2A/Ums_13b/USt_30137",
      .severity = Severity::error,
      .number = "30137",
      .field = E3102205,
      .message =
          "Beim Leistungsempfänger als Steuerschuldner (§ 13b UStG) für sonstige Leistungen nach § 3a Absatz 2 UStG "
          "eines im übrigen Gemeinschaftsgebiet ansässigen Unternehmers (§ 13b Absatz 1 UStG) müssen die "
          "Bemessungsgrundlage ohne Umsatzsteuer und die Steuer gemeinsam angegeben werden.",
  };
  rule.check(controller, [](const Position& at) {
    // A result of true reports the error. Basis without tax and tax without basis both count,
    // while a pair left wholly empty passes, so a filer with no such supplies is not asked for
    // anything.
    return at.partiallyFilled(E3102205, E3102206);
  });
}

void R_norv_k71_2024::mvk_USt_30139(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ums_13b/USt_30139",
      .severity = Severity::error,
      .number = "30139",
      .field = E3102307,
      .message =
          "Beim Leistungsempfänger als Steuerschuldner (§ 13b UStG) für Umsätze, die unter das GrEStG fallen (§ 13b "
          "Absatz 2 Nummer 3 UStG) müssen die Bemessungsgrundlage ohne Umsatzsteuer und die Steuer gemeinsam angegeben "
          "werden.",
  };
  rule.check(controller, [](const Position& at) {
    // The error is attached to the basis E3102307 whichever of the two entries is the empty one.
    // Only presence is tested: a basis of 1000 with a tax of 1 passes here.
    return at.partiallyFilled(E3102307, E3102308);
  });
}

void R_norv_k71_2024::mvk_USt_30147(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ums_13b/USt_30147",
      .severity = Severity::error,
      .number = "30147",
      .field = E3102503,
      .message =
          "Beim Leistungsempfänger als Steuerschuldner (§ 13b UStG) für andere Leistungen (§ 13b Absatz 2 Nummer 1, 2, "
          "4 bis 12 UStG) müssen die Bemessungsgrundlage ohne Umsatzsteuer und die Steuer gemeinsam angegeben werden.",
  };
  rule.check(controller, [](const Position& at) {
    return at.partiallyFilled(E3102503, E3102504);
  });
}

// The total.

void R_norv_k71_2024::mvk_USt_30358(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ums_13b/Tabelle/Ums_13b_Sum/USt_30358",
      .severity = Severity::error,
      .number = "30358",
      .field = E3102601,
      .message =
          "Die angegebene Summe der Umsatzsteuer, die vom Leistungsempfänger nach § 13b UStG geschuldet wird, stimmt "
          "nicht mit der Summe der einzelnen Beträge überein.",
  };
  rule.check(controller, [](const Position& at) {
    // The two presence tests come first so that the comparison is reached only with a total and at
    // least one amount. There is no tolerance: taxes of 100 and 50 need a total of exactly 150,
    // and 151 is reported.
    return at.allFieldsFilled(E3102601) && at.anyFieldFilled(kTaxAmounts) && at.number(E3102601) != at.sum(kTaxAmounts);
  });
}

// This rule, mvk_USt_30358 and mvk_USt_30803 split the cases between them: total missing, total
// wrong, total without amounts. Their conditions exclude one another, so at most one of them fires
// for the same entries.
void R_norv_k71_2024::mvk_USt_30408(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ums_13b/Tabelle/Ums_13b_Sum/USt_30408",
      .severity = Severity::error,
      .number = "30408",
      .field = E3102601,
      .message =
          "Die Summe der Umsatzsteuer, die vom Leistungsempfänger nach § 13b UStG geschuldet wird, wurde nicht "
          "angegeben, es wurden jedoch die einzelnen Beträge erklärt.",
  };
  rule.check(controller, [](const Position& at) {
    // One filled amount is enough to demand the total, even if the other two lines are empty.
    return at.allFieldsEmpty(E3102601) && at.anyFieldFilled(kTaxAmounts);
  });
}

void R_norv_k71_2024::mvk_USt_30803(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ums_13b/Tabelle/Ums_13b_Sum/USt_30803",
      .severity = Severity::error,
      .number = "30803",
      .field = E3102601,
      .message =
          "Die Summe der Umsatzsteuer, die vom Leistungsempfänger nach § 13b UStG geschuldet wird, wurde angegeben, es "
          "wurden jedoch keine einzelnen Beträge erklärt.",
  };
  rule.check(controller, [](const Position& at) {
    // The amounts must all be empty. As soon as one is filled, the exact comparison in
    // mvk_USt_30358 takes over.
    return at.allFieldsFilled(E3102601) && at.allFieldsEmpty(kTaxAmounts);
  });
}

}  // namespace norv_k71_2024
