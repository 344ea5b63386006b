// Taxable turnover, lines 22 to 37.
//
//       basis     tax
//   22  E3003303  E3003304  supplies and other services at 19 %
//   23  E3003405  E3003406  free supplies at 19 %
//   24  E3003505  E3003506  free services at 19 %
//   25  E3004401  E3004402  supplies and other services at 7 %
//   26  E3003703  E3003704  free supplies at 7 %
//   27  E3003803  E3003804  free services at 7 %
//   31  E3005001  E3005002  other rates
//   33  E3005005  E3005006  agriculture and forestry, taxed under § 24 UStG
//   34  E3005801            agriculture and forestry, no tax due
//   35            E3102901  prepayments after a change of the form of taxation
//   36            E3005901  prepayments after a change of the rate
//   37            E3006001  total, carried into line 102 (E3009201)

#include "generated/R_norv_k71_2024.h"
#include "generated/Rule.h"

namespace norv_k71_2024 {

using namespace fields;

namespace {

// The tax of lines 22 to 36.
constexpr auto kTaxAmounts =
    listOf(E3003304, E3003406, E3003506, E3004402, E3003704, E3003804, E3005002, E3005006, E3102901, E3005901);

}  // namespace

// The tax is the rate times the basis, within one euro.

void R_norv_k71_2024::mvk_USt_30639(RuntimeController& controller, const IndexVector&) const {
  // The error is attached to the tax and not to the basis, as the tax is the derived value of the
  // two.
  static constexpr Rule rule{
      .id = "/USt2A/Umsaetze/Tabelle/Ums_allg/USt_30639",
      .severity = Severity::error,
      .number = "30639",
      .field = E3003304,
      .message =
          "Die angegebene Steuer bei Umsätzen zum allgemeinen Steuersatz mit Lieferungen und sonstigen Leistungen zu "
          "19 Prozent entspricht nicht 19 Prozent der Bemessungsgrundlage ohne Umsatzsteuer.",
  };
  rule.check(controller, [](const Position& at) {
    // Both fields must be filled before the product is formed; a lone entry is the business of
    // mvk_USt_30649. For a basis of 1000 the expected tax is 190, so 189 to 191 pass and 192 is
    // reported.
    return at.allFieldsFilled(E3003304) && at.allFieldsFilled(E3003303) &&
           differByMoreThan1(at.number(E3003304), percent(19) * at.number(E3003303));
  });
}

// The six rate rules have the same shape and differ in the pair of fields and the rate. In a copy,
// the tax field appears three times and the basis twice, and they have to be changed together.
void R_norv_k71_2024::mvk_USt_30640(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Umsaetze/Tabelle/Ums_allg/Unent_Wertabgaben/USt_30640",
      .severity = Severity::error,
      .number = "30640",
      .field = E3003406,
      .message =
          "Die angegebene Steuer bei Umsätzen zum allgemeinen Steuersatz mit unentgeltlichen Wertabgaben in Form von "
          "Lieferungen nach § 3 Absatz 1b UStG zu 19 Prozent entspricht nicht 19 Prozent der Bemessungsgrundlage ohne "
          "Umsatzsteuer.",
  };
  rule.check(controller, [](const Position& at) {
    // The tolerance is an absolute amount and does not grow with the basis: at a basis of 100000
    // the tax still has to lie within one euro of 19000.
    return at.allFieldsFilled(E3003406) && at.allFieldsFilled(E3003405) &&
           differByMoreThan1(at.number(E3003406), percent(19) * at.number(E3003405));
  });
}

void R_norv_k71_2024::mvk_USt_30641(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Umsaetze/Tabelle/Ums_allg/Unent_Wertabgaben/USt_30641",
      .severity = Severity::error,
      .number = "30641",
      .field = E3003506,
      .message =
          "Die angegebene Steuer bei Umsätzen zum allgemeinen Steuersatz mit unentgeltlichen Wertabgaben in Form von "
          "sonstigen Leistungen nach § 3 Absatz 9a UStG zu 19 Prozent entspricht nicht 19 Prozent der "
          "Bemessungsgrundlage ohne Umsatzsteuer.",
  };
  rule.check(controller, [](const Position& at) {
    // A tax entered as 0 counts as filled, as mvk_USt_30916 also relies on. With a basis of 1000
    // it is therefore compared with 190 and reported, and not passed over as missing.
    return at.allFieldsFilled(E3003506) && at.allFieldsFilled(E3003505) &&
           differByMoreThan1(at.number(E3003506), percent(19) * at.number(E3003505));
  });
}

// From here on the rate is 7 percent. It stands as a literal in each condition and again in the
// message text, so both have to change together.
void R_norv_k71_2024::mvk_USt_30642(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Umsaetze/Tabelle/Ums_erm/USt_30642",
      .severity = Severity::error,
      .number = "30642",
      .field = E3004402,
      .message =
          "Die angegebene Steuer bei Umsätzen zum ermäßigten Steuersatz mit Lieferungen und sonstigen Leistungen zu 7 "
          "Prozent entspricht nicht 7 Prozent der Bemessungsgrundlage ohne Umsatzsteuer.",
  };
  rule.check(controller, [](const Position& at) {
    // A basis of 1000 gives 70, so 69 to 71 pass. Tax worked out at 19 percent by mistake would be
    // 190 and is reported.
    return at.allFieldsFilled(E3004402) && at.allFieldsFilled(E3004401) &&
           differByMoreThan1(at.number(E3004402), percent(7) * at.number(E3004401));
  });
}

void R_norv_k71_2024::mvk_USt_30643(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Umsaetze/Tabelle/Ums_erm/Unent_Wertabgaben/USt_30643",
      .severity = Severity::error,
      .number = "30643",
      .field = E3003704,
      .message =
          "Die angegebene Steuer bei Umsätzen zum ermäßigten Steuersatz mit unentgeltlichen Wertabgaben in Form von "
          "Lieferungen nach § 3 Absatz 1b UStG zu 7 Prozent entspricht nicht 7 Prozent der Bemessungsgrundlage ohne "
          "Umsatzsteuer.",
  };
  rule.check(controller, [](const Position& at) {
    // The difference must exceed one euro to count. A basis of 250 gives 17.50, so a tax rounded
    // to 17 or 18 passes, while 19 is 1.50 away and is reported.
    return at.allFieldsFilled(E3003704) && at.allFieldsFilled(E3003703) &&
           differByMoreThan1(at.number(E3003704), percent(7) * at.number(E3003703));
  });
}

void R_norv_k71_2024::mvk_USt_30644(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Umsaetze/Tabelle/Ums_erm/Unent_Wertabgaben/USt_30644",
      .severity = Severity::error,
      .number = "30644",
      .field = E3003804,
      .message =
          "Die angegebene Steuer bei Umsätzen zum ermäßigten Steuersatz mit unentgeltlichen Wertabgaben in Form von "
          "sonstigen Leistungen nach § 3 Absatz 9a UStG zu 7 Prozent entspricht nicht 7 Prozent der "
          "Bemessungsgrundlage ohne Umsatzsteuer.",
  };
  rule.check(controller, [](const Position& at) {
    // For a very small basis the tolerance outweighs the tax itself: a basis of 10 gives 0.70, and
    // an entry of 0 is still within one euro of it.
    return at.allFieldsFilled(E3003804) && at.allFieldsFilled(E3003803) &&
           differByMoreThan1(at.number(E3003804), percent(7) * at.number(E3003803));
  });
}

// Basis and tax come together.

void R_norv_k71_2024::mvk_USt_30649(RuntimeController& controller, const IndexVector&) const {
  // This rule covers the case that mvk_USt_30639 skips. That one needs both fields filled and this
  // one needs exactly one of them, so the two never fire together.
  static constexpr Rule rule{
      .id = "/USt2A/Umsaetze/Tabelle/Ums_allg/USt_30649",
      .severity = Severity::error,
      .number = "30649",
      .field = E3003304,
      .message =
          "Bei den Umsätzen zum allgemeinen Steuersatz mit Lieferungen und sonstigen Leistungen zu 19 Prozent müssen "
          "die Bemessungsgrundlage ohne Umsatzsteuer und die Steuer gemeinsam angegeben werden.",
  };
  rule.check(controller, [](const Position& at) {
    // Leaving both fields empty is allowed, since a filer need not have turnover at this rate.
    return at.partiallyFilled(E3003303, E3003304);
  });
}

void R_norv_k71_2024::mvk_USt_30650(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Umsaetze/Tabelle/Ums_allg/Unent_Wertabgaben/USt_30650",
      .severity = Severity::error,
      .number = "30650",
      .field = E3003406,
      .message =
          "Bei den Umsätzen zum allgemeinen Steuersatz mit unentgeltlichen Wertabgaben in Form von Lieferungen nach § "
          "3 Absatz 1b UStG zu 19 Prozent müssen die Bemessungsgrundlage ohne Umsatzsteuer und die Steuer gemeinsam "
          "angegeben werden.",
  };
  rule.check(controller, [](const Position& at) {
    // Presence alone decides. Whether the tax fits the basis is left to mvk_USt_30640, which runs
    // its comparison once the pair is complete.
    return at.partiallyFilled(E3003405, E3003406);
  });
}

void R_norv_k71_2024::mvk_USt_30651(RuntimeController& controller, const IndexVector&) const {
  // The anchor is the tax E3003506 even if that field is filled and the basis is the missing one.
  static constexpr Rule rule{
      .id = "/USt2A/Umsaetze/Tabelle/Ums_allg/Unent_Wertabgaben/USt_30651",
      .severity = Severity::error,
      .number = "30651",
      .field = E3003506,
      .message =
          "Bei den Umsätzen zum allgemeinen Steuersatz mit unentgeltlichen Wertabgaben in Form von sonstigen "
          "Leistungen nach § 3 Absatz 9a UStG zu 19 Prozent müssen die Bemessungsgrundlage ohne Umsatzsteuer und die "
          "Steuer gemeinsam angegeben werden.",
  };
  rule.check(controller, [](const Position& at) {
    // A basis of 500 with no tax is reported, and so is a tax of 95 with no basis. With both
    // entered, mvk_USt_30641 checks the amount.
    return at.partiallyFilled(E3003505, E3003506);
  });
}

void R_norv_k71_2024::mvk_USt_30652(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Umsaetze/Tabelle/Ums_erm/USt_30652",
      .severity = Severity::error,
      .number = "30652",
      .field = E3004402,
      .message =
          "Bei den Umsätzen zum ermäßigten Steuersatz mit Lieferungen und sonstigen Leistungen zu 7 Prozent müssen die "
          "Bemessungsgrundlage ohne Umsatzsteuer und die Steuer gemeinsam angegeben werden.",
  };
  rule.check(controller, [](const Position& at) {
    // A tax without a basis still enters the total through kTaxAmounts, so this error does not
    // stop the total rules from treating the line as declared.
    return at.partiallyFilled(E3004401, E3004402);
  });
}

void R_norv_k71_2024::mvk_USt_30653(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Umsaetze/Tabelle/Ums_erm/Unent_Wertabgaben/USt_30653",
      .severity = Severity::error,
      .number = "30653",
      .field = E3003704,
      .message =
          "Bei den Umsätzen zum ermäßigten Steuersatz mit unentgeltlichen Wertabgaben in Form von Lieferungen nach § 3 "
          "Absatz 1b UStG zu 7 Prozent müssen die Bemessungsgrundlage ohne Umsatzsteuer und die Steuer gemeinsam "
          "angegeben werden.",
  };
  rule.check(controller, [](const Position& at) {
    return at.partiallyFilled(E3003703, E3003704);
  });
}

void R_norv_k71_2024::mvk_USt_30654(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Umsaetze/Tabelle/Ums_erm/Unent_Wertabgaben/USt_30654",
      .severity = Severity::error,
      .number = "30654",
      .field = E3003804,
      .message =
          "Bei den Umsätzen zum ermäßigten Steuersatz mit unentgeltlichen Wertabgaben in Form von sonstigen Leistungen "
          "nach § 3 Absatz 9a UStG zu 7 Prozent müssen die Bemessungsgrundlage ohne Umsatzsteuer und die Steuer "
          "gemeinsam angegeben werden.",
  };
  rule.check(controller, [](const Position& at) {
    // Together with mvk_USt_30644 this settles the line: either both entries are missing, or both
    // are present and agree within one euro at 7 percent.
    return at.partiallyFilled(E3003803, E3003804);
  });
}

void R_norv_k71_2024::mvk_USt_30091(RuntimeController& controller, const IndexVector&) const {
  // Unlike the fixed-rate pairs above, this one is anchored at the basis E3005001.
  static constexpr Rule rule{
      .id = "/USt2A/Umsaetze/Tabelle/Ums_and/USt_30091",
      .severity = Severity::error,
      .number = "30091",
      .field = E3005001,
      .message =
          "Bei den Umsätzen zu anderen Steuersätzen müssen die Bemessungsgrundlage ohne Umsatzsteuer und die Steuer "
          "gemeinsam angegeben werden.",
  };
  rule.check(controller, [](const Position& at) {
    // The pair carries no rate, so there is nothing to recompute the tax from. For these entries
    // this section checks presence here and a tax of zero in mvk_USt_30916.
    return at.partiallyFilled(E3005001, E3005002);
  });
}

void R_norv_k71_2024::mvk_USt_30655(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Umsaetze/Tabelle/Ums_LuF/USt_30655",
      .severity = Severity::error,
      .number = "30655",
      .field = E3005006,
      .message =
          "Bei den Umsätzen land- und forstwirtschaftlicher Betriebe nach § 24 UStG in Form von steuerpflichtigen "
          "Umsätzen (einschließlich unentgeltlicher Wertabgaben), für die eine Steuer nach § 24 UStG zu entrichten ist "
          "(Sägewerkserzeugnisse, Getränke und alkoholische Flüssigkeiten, zum Beispiel Wein), müssen die "
          "Bemessungsgrundlage ohne Umsatzsteuer und die Steuer gemeinsam angegeben werden.",
  };
  rule.check(controller, [](const Position& at) {
    return at.partiallyFilled(E3005005, E3005006);
  });
}

// Entries that may belong in another line.

void R_norv_k71_2024::mvk_USt_30916(RuntimeController& controller, const IndexVector&) const {
  // This is a hint, since a tax of zero at another rate can be right. The filer is asked to check
  // whether the turnover belongs with the exempt supplies.
  static constexpr Rule rule{
      .id = "/USt2A/Umsaetze/Tabelle/Ums_and/USt_30916",
      .severity = Severity::hint,
      .number = "30916",
      .field = E3005001,
      .message =
          "Es wurde zu den Umsätzen zu anderen Steuersätzen die Steuer mit dem Wert 0,00 eingetragen, obwohl die "
          "Bemessungsgrundlage ohne Umsatzsteuer einen Wert ungleich 0 enthält. Bitte prüfen Sie, ob es sich hier um "
          "steuerfreie Umsätze handelt, die unter Abschnitt D Steuerfreie Lieferungen, sonstige Leistungen und "
          "unentgeltliche Wertangaben einzutragen sind.",
  };
  rule.check(controller, [](const Position& at) {
    // Both fields must be filled, so that a zero really entered is told apart from an empty tax,
    // which mvk_USt_30091 reports. A basis of 500 with tax 0 gives the hint; a basis of 0 with tax
    // 0 does not.
    return at.allFieldsFilled(E3005001, E3005002) && at.number(E3005001) != 0 && at.number(E3005002) == 0;
  });
}

void R_norv_k71_2024::mvk_USt_2019_30946(RuntimeController& controller, const IndexVector&) const {
  // The hint concerns where the turnover is entered, not its amount. It assumes nothing about
  // whether the simplification is used, and the message states that as a condition.
  static constexpr Rule rule{
      .id = "/USt2A/Umsaetze/Tabelle/Ums_LuF/USt_2019_30946",
      .severity = Severity::hint,
      .number = "30946",
      .field = E3005801,
      .message =
          "Es wurden Eintragungen zu Umsätzen land- und forstwirtschaftlicher Betriebe in den Zeilen 33 und 34 "
          "vorgenommen. Sofern die Freigrenze von 4.000 € für die Vereinfachungsregelung nach Abschnitt 24.6 UStAE in "
          "Anspruch genommen wird, sind diese Eintragungen ausschließlich in Zeile 34 vorzunehmen.",
  };
  rule.check(controller, [](const Position& at) {
    // A total of exactly 4000 is still within the limit.
    return at.allFieldsFilled(E3005005, E3005801) && at.sum(E3005005, E3005801) <= 4000;
  });
}

// The total, and its way into the computation.

void R_norv_k71_2024::mvk_USt_30314(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Umsaetze/Tabelle/Ums_Sum/USt_30314",
      .severity = Severity::error,
      .number = "30314",
      .field = E3006001,
      .message =
          "Die angegebene Summe der Umsatzsteuer auf steuerpflichtige Lieferungen, sonstige Leistungen und "
          "unentgeltliche Wertabgaben stimmt nicht mit der Summe der einzelnen Beträge überein.",
  };
  rule.check(controller, [](const Position& at) {
    // The sum uses the taxes as entered, not recomputed ones. With a basis of 1000 a tax of 191
    // passes mvk_USt_30639, and the total must then contain 191. The one-euro tolerance of the
    // single lines does not apply to the total.
    return at.allFieldsFilled(E3006001) && at.anyFieldFilled(kTaxAmounts) && at.number(E3006001) != at.sum(kTaxAmounts);
  });
}

// Missing total, wrong total and total without amounts are three separate rules with separate
// messages. Their conditions exclude one another, so the filer sees at most one of them for
// E3006001.
void R_norv_k71_2024::mvk_USt_30364(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Umsaetze/Tabelle/Ums_Sum/USt_30364",
      .severity = Severity::error,
      .number = "30364",
      .field = E3006001,
      .message =
          "Die Summe der Umsatzsteuer auf steuerpflichtige Lieferungen, sonstige Leistungen und unentgeltliche "
          "Wertabgaben wurde nicht angegeben, es wurden jedoch die einzelnen Beträge erklärt.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsEmpty(E3006001) && at.anyFieldFilled(kTaxAmounts);
  });
}

void R_norv_k71_2024::mvk_USt_30900(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Umsaetze/Tabelle/Ums_Sum/USt_30900",
      .severity = Severity::error,
      .number = "30900",
      .field = E3006001,
      .message =
          "Die Summe der Umsatzsteuer auf steuerpflichtige Lieferungen, sonstige Leistungen und unentgeltliche "
          "Wertabgaben wurde angegeben, es wurden jedoch keine Einzelbeträge erklärt.",
  };
  rule.check(controller, [](const Position& at) {
    // A basis does not count as an amount here. If a basis and the total are filled but no tax is,
    // this rule fires along with the pair rule of that line.
    return at.allFieldsFilled(E3006001) && at.allFieldsEmpty(kTaxAmounts);
  });
}

void R_norv_k71_2024::mvk_USt_30142(RuntimeController& controller, const IndexVector&) const {
  // The error is attached to the source E3006001, because the target E3009201 is the empty field.
  static constexpr Rule rule{
      .id = "/USt2A/Umsaetze/Tabelle/Ums_Sum/USt_30142",
      .severity = Severity::error,
      .number = "30142",
      .field = E3006001,
      .message =
          "Die Summe der Umsatzsteuer auf steuerpflichtige Lieferungen, sonstige Leistungen und unentgeltliche "
          "Wertabgaben wurde nicht in das Schema zur Berechnung der zu entrichtenden Umsatzsteuer übertragen.",
  };
  rule.check(controller, [](const Position& at) {
    // The value of the total plays no part: a total entered as 0 has to be carried over as well.
    return at.allFieldsFilled(E3006001) && at.allFieldsEmpty(E3009201);
  });
}

void R_norv_k71_2024::mvk_USt_30232(RuntimeController& controller, const IndexVector&) const {
  // The anchor is now the target E3009201, as this is the field that holds the differing value.
  static constexpr Rule rule{
      .id = "/USt2A/Umsaetze/Tabelle/Ums_Sum/USt_30232",
      .severity = Severity::error,
      .number = "30232",
      .field = E3009201,
      .message =
          "Die Summe der Umsatzsteuer auf steuerpflichtige Lieferungen, sonstige Leistungen und unentgeltliche "
          "Wertabgaben wurde fehlerhaft in das Schema zur Berechnung der zu entrichtenden Umsatzsteuer übertragen.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3009201) && at.allFieldsFilled(E3006001) && at.number(E3009201) != at.number(E3006001);
  });
}

}  // namespace norv_k71_2024
