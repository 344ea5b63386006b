// Intra-Community acquisitions, lines 50 to 56.
//
//       basis     tax
//   51  E3100902  E3100903  at 19 %
//   52  E3101301  E3101302  at 7 %
//   54  E3101303  E3101304  at other rates
//   55  E3101401  E3101402  new vehicles
//   56            E3101501  total

#include "generated/R_norv_k71_2024.h"
#include "generated/Rule.h"

namespace norv_k71_2024 {

using namespace fields;

namespace {

// The tax of lines 51 to 55.
constexpr auto kTaxAmounts = listOf(E3100903, E3101302, E3101304, E3101402);

}  // namespace

// The tax is the rate times the basis, within one euro.

void R_norv_k71_2024::mvk_USt_30656(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ig_Erw/Tabelle/Stpfl/USt_30656",
      .severity = Severity::error,
      .number = "30656",
      .field = E3100903,
      .message =
          "Die angegebene Steuer bei den steuerpflichtigen innergemeinschaftlichen Erwerben (§ 1a UStG) zum Steuersatz "
          "von 19 Prozent entspricht nicht 19 Prozent der Bemessungsgrundlage ohne Umsatzsteuer.",
  };
  rule.check(controller, [](const Position& at) {
    // The tax is worked out from the basis and compared with the entry, leaving room for rounding.
    // A basis of 1000 gives 190: an entry of 190.50 passes and 192 fires.
    return at.allFieldsFilled(E3100903) && at.allFieldsFilled(E3100902) &&
           differByMoreThan1(at.number(E3100903), percent(19) * at.number(E3100902));
  });
}

// The same test for the row at 7 percent, with 30670 reporting a half-filled row.
void R_norv_k71_2024::mvk_USt_30658(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ig_Erw/Tabelle/Stpfl/USt_30658",
      .severity = Severity::error,
      .number = "30658",
      .field = E3101302,
      .message =
          "Die angegebene Steuer bei den steuerpflichtigen innergemeinschaftlichen Erwerben (§ 1a UStG) zum Steuersatz "
          "von 7 Prozent entspricht nicht 7 Prozent der Bemessungsgrundlage ohne Umsatzsteuer.",
  };
  rule.check(controller, [](const Position& at) {
    // A basis of 1000 gives 70, so 70.50 passes and 72 fires. The rate here and the pair of fields
    // belong together: mixing them with those of 30656 would report correct rows.
    return at.allFieldsFilled(E3101302) && at.allFieldsFilled(E3101301) &&
           differByMoreThan1(at.number(E3101302), percent(7) * at.number(E3101301));
  });
}

// Basis and tax come together.

void R_norv_k71_2024::mvk_USt_30669(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ig_Erw/Tabelle/Stpfl/USt_30669",
      .severity = Severity::error,
      .number = "30669",
      .field = E3100903,
      .message =
          "Bei den steuerpflichtigen innergemeinschaftlichen Erwerben (§ 1a UStG) zum Steuersatz von 19 Prozent müssen "
          "die Bemessungsgrundlage ohne Umsatzsteuer und die Steuer gemeinsam angegeben werden.",
  };
  rule.check(controller, [](const Position& at) {
    // Fires when one of the two is filled and the other is empty. A row left wholly empty passes,
    // as nobody has to report acquisitions at this rate. Presence decides, so a written 0
    // completes the pair.
    return at.partiallyFilled(E3100902, E3100903);
  });
}

void R_norv_k71_2024::mvk_USt_30670(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ig_Erw/Tabelle/Stpfl/USt_30670",
      .severity = Severity::error,
      .number = "30670",
      .field = E3101302,
      .message =
          "Bei den steuerpflichtigen innergemeinschaftlichen Erwerben (§ 1a UStG) zum Steuersatz von 7 Prozent müssen "
          "die Bemessungsgrundlage ohne Umsatzsteuer und die Steuer gemeinsam angegeben werden.",
  };
  rule.check(controller, [](const Position& at) {
    return at.partiallyFilled(E3101301, E3101302);
  });
}

void R_norv_k71_2024::mvk_USt_30115(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ig_Erw/Tabelle/Stpfl/USt_30115",
      .severity = Severity::error,
      .number = "30115",
      .field = E3101303,
      .message =
          "Bei den steuerpflichtigen innergemeinschaftlichen Erwerben (§ 1a UStG) zu anderen Steuersätzen müssen die "
          "Bemessungsgrundlage ohne Umsatzsteuer und die Steuer gemeinsam angegeben werden.",
  };
  rule.check(controller, [](const Position& at) {
    return at.partiallyFilled(E3101303, E3101304);
  });
}

void R_norv_k71_2024::mvk_USt_30120(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ig_Erw/Tabelle/Stpfl/USt_30120",
      .severity = Severity::error,
      .number = "30120",
      .field = E3101401,
      .message =
          "Bei den steuerpflichtigen innergemeinschaftlichen Erwerben neuer Fahrzeuge (§ 1b Absatz 2 und 3 UStG) von "
          "Lieferern ohne Umsatzsteuer-Identifikationsnummer zum allgemeinen Steuersatz müssen die Bemessungsgrundlage "
          "ohne Umsatzsteuer und die Steuer gemeinsam angegeben werden.",
  };
  rule.check(controller, [](const Position& at) {
    return at.partiallyFilled(E3101401, E3101402);
  });
}

// The total.

void R_norv_k71_2024::mvk_USt_30342(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ig_Erw/Tabelle/Ig_Erw_Sum/USt_30342",
      .severity = Severity::error,
      .number = "30342",
      .field = E3101501,
      .message =
          "Die angegebene Summe der Umsatzsteuer auf innergemeinschaftliche Erwerbe stimmt nicht mit der Summe der "
          "einzelnen Beträge überein.",
  };
  rule.check(controller, [](const Position& at) {
    // The comparison is exact, with no euro of tolerance, because the total adds amounts that are
    // already entered and nothing is rounded again. With taxes of 190 and 70 the total must be
    // 260, and 261 fires. Rows left empty don't stop the test, since one filled tax is enough.
    return at.allFieldsFilled(E3101501) && at.anyFieldFilled(kTaxAmounts) && at.number(E3101501) != at.sum(kTaxAmounts);
  });
}

void R_norv_k71_2024::mvk_USt_30392(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ig_Erw/Tabelle/Ig_Erw_Sum/USt_30392",
      .severity = Severity::error,
      .number = "30392",
      .field = E3101501,
      .message =
          "Die Summe der Umsatzsteuer auf innergemeinschaftliche Erwerbe wurde nicht angegeben, es wurden jedoch die "
          "einzelnen Beträge erklärt.",
  };
  rule.check(controller, [](const Position& at) {
    // One filled tax amount already calls for the total, even if that amount is 0. The bases
    // aren't looked at: a basis without its tax is left to the pairing rules above.
    return at.allFieldsEmpty(E3101501) && at.anyFieldFilled(kTaxAmounts);
  });
}

void R_norv_k71_2024::mvk_USt_30800(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ig_Erw/Tabelle/Ig_Erw_Sum/USt_30800",
      .severity = Severity::error,
      .number = "30800",
      .field = E3101501,
      .message =
          "Die Summe der Umsatzsteuer auf innergemeinschaftliche Erwerbe wurde angegeben, es wurden jedoch keine "
          "einzelnen Beträge erklärt.",
  };
  rule.check(controller, [](const Position& at) {
    // A total of 0 fires as well when no tax is entered, because the field counts as filled. Using
    // the same kTaxAmounts in all three rules keeps their cases free of gaps and overlaps, so a
    // new row belongs in that list.
    return at.allFieldsFilled(E3101501) && at.allFieldsEmpty(kTaxAmounts);
  });
}

}  // namespace norv_k71_2024
