// Intra-Community triangular transactions (§ 25b UStG), lines 59 to 64.
//
//       basis     tax
//   60  E3101701  E3101702  at 19 %
//   61  E3102301  E3102302  at 7 %
//   63  E3102303  E3102304  at other rates
//   64            E3102401  total

#include "generated/R_norv_k71_2024.h"
#include "generated/Rule.h"

namespace norv_k71_2024 {

using namespace fields;

namespace {

// The tax of lines 60 to 63.
constexpr auto kTaxAmounts = listOf(E3101702, E3102302, E3102304);

}  // namespace

// The tax is the rate times the basis, within one euro.

void R_norv_k71_2024::mvk_USt_30660(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ig_Drei/Tabelle/Lfg_letzt_Abn/USt_30660",
      .severity = Severity::error,
      .number = "30660",
      .field = E3101702,
      .message =
          "Die angegebene Steuer bei innergemeinschaftlichen Dreiecksgeschäften (§ 25b UStG) in Form von Lieferungen "
          "zum Steuersatz von 19 Prozent, für die der letzte Abnehmer die Umsatzsteuer schuldet, entspricht nicht 19 "
          "Prozent der Bemessungsgrundlage ohne Umsatzsteuer.",
  };
  rule.check(controller, [](const Position& at) {
    // The expected tax is worked out from the entered basis: 1000 in E3101701 gives 190, so 190.50
    // passes and 192 is reported. A lone basis or tax belongs to 30671; without the two filled
    // tests it could be reported twice.
    return at.allFieldsFilled(E3101702) && at.allFieldsFilled(E3101701) &&
           differByMoreThan1(at.number(E3101702), percent(19) * at.number(E3101701));
  });
}

void R_norv_k71_2024::mvk_USt_30661(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ig_Drei/Tabelle/Lfg_letzt_Abn/USt_30661",
      .severity = Severity::error,
      .number = "30661",
      .field = E3102302,
      .message =
          "Die angegebene Steuer bei innergemeinschaftlichen Dreiecksgeschäften (§ 25b UStG) in Form von Lieferungen "
          "zum Steuersatz von 7 Prozent, für die der letzte Abnehmer die Umsatzsteuer schuldet, entspricht nicht 7 "
          "Prozent der Bemessungsgrundlage ohne Umsatzsteuer.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3102302) && at.allFieldsFilled(E3102301) &&
           differByMoreThan1(at.number(E3102302), percent(7) * at.number(E3102301));
  });
}

// Basis and tax come together.

void R_norv_k71_2024::mvk_USt_30671(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ig_Drei/Tabelle/Lfg_letzt_Abn/USt_30671",
      .severity = Severity::error,
      .number = "30671",
      .field = E3101702,
      .message =
          "Bei den innergemeinschaftlichen Dreiecksgeschäften (§ 25b UStG) in Form von Lieferungen zum Steuersatz von "
          "19 Prozent, für die der letzte Abnehmer die Umsatzsteuer schuldet, müssen die Bemessungsgrundlage ohne "
          "Umsatzsteuer und die Steuer gemeinsam angegeben werden.",
  };
  rule.check(controller, [](const Position& at) {
    // Applies when one of the two is filled and the other is not; a pair left empty is accepted.
    // The error is attached to the tax even when it is the basis that is absent.
    return at.partiallyFilled(E3101701, E3101702);
  });
}

void R_norv_k71_2024::mvk_USt_30672(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ig_Drei/Tabelle/Lfg_letzt_Abn/USt_30672",
      .severity = Severity::error,
      .number = "30672",
      .field = E3102302,
      .message =
          "Bei den innergemeinschaftlichen Dreiecksgeschäften (§ 25b UStG) in Form von Lieferungen zum Steuersatz von "
          "7 Prozent, für die der letzte Abnehmer die Umsatzsteuer schuldet, müssen die Bemessungsgrundlage ohne "
          "Umsatzsteuer und die Steuer gemeinsam angegeben werden.",
  };
  rule.check(controller, [](const Position& at) {
    return at.partiallyFilled(E3102301, E3102302);
  });
}

void R_norv_k71_2024::mvk_USt_30125(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ig_Drei/Tabelle/Lfg_letzt_Abn/USt_30125",
      .severity = Severity::error,
      .number = "30125",
      .field = E3102303,
      .message =
          "Bei den innergemeinschaftlichen Dreiecksgeschäften (§ 25b UStG) in Form von Lieferungen zu anderen "
          "Steuersätzen, für die der letzte Abnehmer die Umsatzsteuer schuldet, müssen die Bemessungsgrundlage ohne "
          "Umsatzsteuer und die Steuer gemeinsam angegeben werden.",
  };
  rule.check(controller, [](const Position& at) {
    // Looks at presence and not at amounts, so a tax that does not fit the basis passes. Unlike in
    // 30671 and 30672, the error is attached to the basis.
    return at.partiallyFilled(E3102303, E3102304);
  });
}

// The total.

void R_norv_k71_2024::mvk_USt_30356(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ig_Drei/Tabelle/Ig_Drei_Sum/USt_30356",
      .severity = Severity::error,
      .number = "30356",
      .field = E3102401,
      .message =
          "Die angegebene Summe der Umsatzsteuer auf innergemeinschaftliche Dreiecksgeschäfte stimmt nicht mit der "
          "Summe der einzelnen Beträge überein.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3102401) && at.anyFieldFilled(kTaxAmounts) && at.number(E3102401) != at.sum(kTaxAmounts);
  });
}

void R_norv_k71_2024::mvk_USt_30406(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ig_Drei/Tabelle/Ig_Drei_Sum/USt_30406",
      .severity = Severity::error,
      .number = "30406",
      .field = E3102401,
      .message =
          "Die Summe der Umsatzsteuer auf innergemeinschaftliche Dreiecksgeschäfte wurde nicht angegeben, es wurden "
          "jedoch die einzelnen Beträge erklärt.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsEmpty(E3102401) && at.anyFieldFilled(kTaxAmounts);
  });
}

void R_norv_k71_2024::mvk_USt_30802(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ig_Drei/Tabelle/Ig_Drei_Sum/USt_30802",
      .severity = Severity::error,
      .number = "30802",
      .field = E3102401,
      .message =
          "Die Summe der Umsatzsteuer auf innergemeinschaftliche Dreiecksgeschäfte wurde angegeben, es wurden jedoch "
          "keine einzelnen Beträge erklärt.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3102401) && at.allFieldsEmpty(kTaxAmounts);
  });
}

}  // namespace norv_k71_2024
