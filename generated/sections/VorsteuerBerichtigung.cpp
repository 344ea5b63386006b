// Correction of input tax (§ 15a UStG), lines 89 to 101.
//
//                                   circumstances changed  deductible    to be repaid
//   real estate                     90 E3007601            98  E3008701  98  E3008702
//   other goods                     91 E3008501            99  E3008801  99  E3008802
//   goods that are used only once   92 E3008601            100 E3008803  100 E3008804
//   total                                                  101 E3008901  101 E3008902
//   carried into                                           109 E3010001  111 E3009701

#include "generated/R_norv_k71_2024.h"
#include "generated/Rule.h"

namespace norv_k71_2024 {

using namespace fields;

namespace {

// Lines 98 to 100: deductible afterwards.
constexpr auto kDeductible = listOf(E3008701, E3008801, E3008803);

// Lines 98 to 100: to be repaid.
constexpr auto kRepayable = listOf(E3008702, E3008802, E3008804);

// Lines 90 to 92: for which goods the circumstances changed.
constexpr auto kChangedGoods = listOf(E3007601, E3008501, E3008601);

// Lines 93 and 94: why they changed. The last is a change of use.
constexpr auto kReasons = listOf(E3007801, E3007802, E3007803, E3007901);

// Lines 95 to 97: how the use changed. The last is "other reasons", which E3008402 names.
constexpr auto kChangesOfUse = listOf(E3008001, E3008202, E3008401);

// Lines 20 and 21.
constexpr auto kSmallBusiness = listOf(E3002301, E3002401);

}  // namespace

// The deductible total, and its way into the computation.

void R_norv_k71_2024::mvk_USt_30321(RuntimeController& controller, const IndexVector&) const {
  // The rule data is constant, built at compile time and shared by every call, so it holds nothing
  // about a particular tax return. The entries are reached only through the controller, and the
  // index vector is not used.
  static constexpr Rule rule{
      .id = "/USt2A/Ber_VoSt_15a/VoSt_Ber_Betr/Tabelle/VoSt_Ber_Betr_Sum/USt_30321",
      .severity = Severity::error,
      .number = "30321",
      .field = E3008901,
      .message =
          "Die angegebene Summe der Vorsteuerberichtigungsbeträge, die nachträglich abziehbar sind, stimmt nicht mit "
          "der Summe der einzelnen Beträge überein.",
  };
  // The lambda describes the faulty case, not the valid one: it yields true for exactly the
  // situation that the message complains about. It captures nothing, so its result depends on the
  // position alone.
  rule.check(controller, [](const Position& at) {
    // Both presence checks come first, so the numbers are compared only when there is a total and
    // at least one amount. With amounts of 500, 200 and 50 the sum is 750: a total of 700 makes
    // the condition true, a total of 750 makes it false.
    return at.allFieldsFilled(E3008901) && at.anyFieldFilled(kDeductible) && at.number(E3008901) != at.sum(kDeductible);
  });
}

// USt_30321, this rule and USt_30902 divide up the combinations of total and single amounts: both
// present, amounts only, total only. At most one of them can hold for a position, and none holds
// when the total and the amounts are all empty.
void R_norv_k71_2024::mvk_USt_30371(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ber_VoSt_15a/VoSt_Ber_Betr/Tabelle/VoSt_Ber_Betr_Sum/USt_30371",
      .severity = Severity::error,
      .number = "30371",
      .field = E3008901,
      .message =
          "Die Summe der Vorsteuerberichtigungsbeträge, die nachträglich abziehbar sind, wurde nicht angegeben, es "
          "wurden jedoch die einzelnen Beträge erklärt.",
  };
  rule.check(controller, [](const Position& at) {
    // One filled amount is enough to demand the total. With 200 in E3008801 alone and E3008901
    // empty, this holds, while USt_30321 stays silent because it needs a filled total.
    return at.allFieldsEmpty(E3008901) && at.anyFieldFilled(kDeductible);
  });
}

// The mirror image of USt_30371. A total without amounts needs a rule of its own because USt_30321
// demands at least one amount before it compares.
void R_norv_k71_2024::mvk_USt_30902(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ber_VoSt_15a/VoSt_Ber_Betr/Tabelle/VoSt_Ber_Betr_Sum/USt_30902",
      .severity = Severity::error,
      .number = "30902",
      .field = E3008901,
      .message =
          "Die Summe der Vorsteuerberichtigungsbeträge, die nachträglich abziehbar sind, wurde angegeben, es wurden "
          "jedoch keine Einzelbeträge erklärt.",
  };
  rule.check(controller, [](const Position& at) {
    // The whole list must be empty. As soon as one of the three amounts is filled, the case passes
    // to USt_30321, which compares the values.
    return at.allFieldsFilled(E3008901) && at.allFieldsEmpty(kDeductible);
  });
}

// First of two steps that follow the total into the computation. This one looks only at whether
// the target is filled; USt_30250 compares the values once it is, so the two never hold together.
void R_norv_k71_2024::mvk_USt_30160(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ber_VoSt_15a/VoSt_Ber_Betr/Tabelle/VoSt_Ber_Betr_Sum/USt_30160",
      .severity = Severity::error,
      .number = "30160",
      .field = E3008901,
      .message =
          "Die Summe der Vorsteuerbeträge, die auf Grund des § 15a UStG nachträglich abziehbar sind wurde nicht in das "
          "Schema zur Berechnung der zu entrichtenden Umsatzsteuer übertragen.",
  };
  rule.check(controller, [](const Position& at) {
    // The value of the total plays no part here, and neither do the single amounts. A total that
    // stands without amounts can therefore be reported by USt_30902 and by this rule at once.
    return at.allFieldsFilled(E3008901) && at.allFieldsEmpty(E3010001);
  });
}

// Unlike the rules before it, this one names the target field E3010001, since the total itself may
// well be right and the copy is what differs.
void R_norv_k71_2024::mvk_USt_30250(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ber_VoSt_15a/VoSt_Ber_Betr/Tabelle/VoSt_Ber_Betr_Sum/USt_30250",
      .severity = Severity::error,
      .number = "30250",
      .field = E3010001,
      .message =
          "Die Summe der Vorsteuerbeträge, die auf Grund des § 15a UStG nachträglich abziehbar sind wurde fehlerhaft "
          "in das Schema zur Berechnung der zu entrichtenden Umsatzsteuer übertragen.",
  };
  rule.check(controller, [](const Position& at) {
    // The comparison is with the total as entered, not with the sum of the amounts. If the amounts
    // add up to 750 but 700 stands both in E3008901 and in E3010001, only USt_30321 holds, and
    // this rule sees two equal numbers.
    return at.allFieldsFilled(E3010001) && at.allFieldsFilled(E3008901) && at.number(E3010001) != at.number(E3008901);
  });
}

// The total to be repaid, and its way into the computation.

void R_norv_k71_2024::mvk_USt_30331(RuntimeController& controller, const IndexVector&) const {
  // From here to USt_30260 the same five checks are made for the amounts to be repaid. The two
  // sides are never offset against each other: each has its own list, total and target, so a
  // change to one side usually has to be made on the other too.
  static constexpr Rule rule{
      .id = "/USt2A/Ber_VoSt_15a/VoSt_Ber_Betr/Tabelle/VoSt_Ber_Betr_Sum/USt_30331",
      .severity = Severity::error,
      .number = "30331",
      .field = E3008902,
      .message =
          "Die angegebene Summe der Vorsteuerberichtigungsbeträge, die zurückzuzahlen sind, stimmt nicht mit der Summe "
          "der einzelnen Beträge überein.",
  };
  rule.check(controller, [](const Position& at) {
    // Same guard as for the deductible total: number and sum are compared only after both sides
    // are known to have an entry. With 300, 100 and 40 to be repaid, a total of 400 differs from
    // 440 and the condition is true.
    return at.allFieldsFilled(E3008902) && at.anyFieldFilled(kRepayable) && at.number(E3008902) != at.sum(kRepayable);
  });
}

// Covers the repayable amounts that have no total. It excludes USt_30331 and USt_30903, both of
// which need E3008902 to be filled.
void R_norv_k71_2024::mvk_USt_30381(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ber_VoSt_15a/VoSt_Ber_Betr/Tabelle/VoSt_Ber_Betr_Sum/USt_30381",
      .severity = Severity::error,
      .number = "30381",
      .field = E3008902,
      .message =
          "Die Summe der Vorsteuerberichtigungsbeträge, die zurückzuzahlen sind, wurde nicht angegeben, es wurden "
          "jedoch die einzelnen Beträge erklärt.",
  };
  rule.check(controller, [](const Position& at) {
    // Only the repayable column counts. Amounts in the deductible column neither trigger this rule
    // nor satisfy it, so a return with entries in both columns needs both totals.
    return at.allFieldsEmpty(E3008902) && at.anyFieldFilled(kRepayable);
  });
}

// Covers the total to be repaid that has no amounts behind it, the one combination that neither
// USt_30331 nor USt_30381 catches.
void R_norv_k71_2024::mvk_USt_30903(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ber_VoSt_15a/VoSt_Ber_Betr/Tabelle/VoSt_Ber_Betr_Sum/USt_30903",
      .severity = Severity::error,
      .number = "30903",
      .field = E3008902,
      .message =
          "Die Summe der Vorsteuerberichtigungsbeträge, die zurückzuzahlen sind, wurde angegeben, es wurden jedoch "
          "keine Einzelbeträge erklärt.",
  };
  rule.check(controller, [](const Position& at) {
    // An amount entered in the deductible column by mistake does not help here: with 300 in
    // E3008701 and 300 in E3008902, this rule holds, and USt_30371 holds as well if E3008901 is
    // empty.
    return at.allFieldsFilled(E3008902) && at.allFieldsEmpty(kRepayable);
  });
}

// Checks only that the total to be repaid arrived in the computation. Its target is E3009701, a
// different field from the one for the deductible total, so the two transfers are checked
// independently.
void R_norv_k71_2024::mvk_USt_30170(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ber_VoSt_15a/VoSt_Ber_Betr/Tabelle/VoSt_Ber_Betr_Sum/USt_30170",
      .severity = Severity::error,
      .number = "30170",
      .field = E3008902,
      .message =
          "Die Summe der Vorsteuerbeträge, die auf Grund des § 15a UStG zurückzuzahlen sind wurde nicht in das Schema "
          "zur Berechnung der zu entrichtenden Umsatzsteuer übertragen.",
  };
  rule.check(controller, [](const Position& at) {
    // Becomes false as soon as E3009701 is filled, whatever it contains. A wrong value there is
    // left to USt_30260.
    return at.allFieldsFilled(E3008902) && at.allFieldsEmpty(E3009701);
  });
}

// Second half of the transfer check, for a target that is filled but differs. The message belongs
// to E3009701, the copy, and not to the total.
void R_norv_k71_2024::mvk_USt_30260(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ber_VoSt_15a/VoSt_Ber_Betr/Tabelle/VoSt_Ber_Betr_Sum/USt_30260",
      .severity = Severity::error,
      .number = "30260",
      .field = E3009701,
      .message =
          "Die Summe der Vorsteuerbeträge, die auf Grund des § 15a UStG zurückzuzahlen sind, wurde fehlerhaft in das "
          "Schema zur Berechnung der zu entrichtenden Umsatzsteuer übertragen.",
  };
  rule.check(controller, [](const Position& at) {
    // With 440 in E3008902 and 404 in E3009701 this holds. If either field is empty there is
    // nothing to compare, and the condition is false before a number is read.
    return at.allFieldsFilled(E3009701) && at.allFieldsFilled(E3008902) && at.number(E3009701) != at.number(E3008902);
  });
}

// Each mark of lines 90 to 92 goes with its amounts.

void R_norv_k71_2024::mvk_USt_30925(RuntimeController& controller, const IndexVector&) const {
  // The rules from here on are hints, whereas those for the totals are errors. They come in pairs
  // that look at the same link from both ends: a mark without amounts, then amounts without the
  // mark.
  static constexpr Rule rule{
      .id = "/USt2A/Ber_VoSt_15a/Aend_Verh/USt_30925",
      .severity = Severity::hint,
      .number = "30925",
      .field = E3007601,
      .message =
          "Sie haben angegeben, dass sich im Jahr 2024 die für den ursprünglichen Vorsteuerabzug maßgebenden "
          "Verhältnisse bei Grundstücken, Grundstücksteilen, Gebäuden oder Gebäudeteilen, die innerhalb der letzten 10 "
          "Jahre erstmals tatsächlich und nicht nur einmalig zur Ausführung von Umsätzen verwendet worden sind, "
          "geändert haben. Dazugehörige nachträglich abziehbare beziehungsweise zurückzuzahlende "
          "Vorsteuerberichtigungsbeträge (Grundstücke und so weiter, § 15a Absatz 1 Satz 2 UStG) fehlen jedoch. Bitte "
          "tragen Sie auch die dazugehörigen Vorsteuerberichtigungsbeträge ein.",
  };
  rule.check(controller, [](const Position& at) {
    // An amount in either column satisfies the mark, because a change can lead to a deduction or
    // to a repayment. The hint therefore needs both columns to be empty.
    return at.allFieldsFilled(E3007601) && at.allFieldsEmpty(E3008701, E3008702);
  });
}

// Names the same field as USt_30925, but for the opposite reason: there E3007601 is filled and
// lacks its amounts, here it is the entry that is missing. The two can never hold together.
void R_norv_k71_2024::mvk_USt_30926(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ber_VoSt_15a/Aend_Verh/USt_30926",
      .severity = Severity::hint,
      .number = "30926",
      .field = E3007601,
      .message =
          "Sie haben nachträglich abziehbare beziehungsweise zurückzuzahlende Vorsteuerberichtigungsbeträge zu "
          "Grundstücken und so weiter (§ 15a Absatz 1 Satz 2 UStG) angegeben. Es fehlt jedoch die Eintragung, dass "
          "sich im Jahr 2024 die für den ursprünglichen Vorsteuerabzug maßgebenden Verhältnisse bei Grundstücken, "
          "Grundstücksteilen, Gebäuden oder Gebäudeteilen, die innerhalb der letzten 10 Jahre erstmals tatsächlich und "
          "nicht nur einmalig zur Ausführung von Umsätzen verwendet worden sind, geändert haben. Bitte ergänzen Sie "
          "diese Eintragung.",
  };
  rule.check(controller, [](const Position& at) {
    // A single amount is enough. With only 300 in E3008702 this hint holds, and so does the error
    // USt_30381, since the total E3008902 is empty too.
    return at.anyFieldFilled(E3008701, E3008702) && at.allFieldsEmpty(E3007601);
  });
}

// The pair for other goods works on its own row. Amounts for real estate do not satisfy the mark
// E3008501, so each kind of goods that is marked needs an amount of its own.
void R_norv_k71_2024::mvk_USt_30927(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ber_VoSt_15a/Aend_Verh/USt_30927",
      .severity = Severity::hint,
      .number = "30927",
      .field = E3008501,
      .message =
          "Sie haben angegeben, dass sich im Jahr 2024 die für den ursprünglichen Vorsteuerabzug maßgebenden "
          "Verhältnisse bei anderen Wirtschaftsgütern und sonstigen Leistungen, die innerhalb der letzten 5 Jahre "
          "erstmals tatsächlich und nicht nur einmalig zur Ausführung von Umsätzen verwendet worden sind, geändert "
          "haben. Dazugehörige nachträglich abziehbare beziehungsweise zurückzuzahlende Vorsteuerberichtigungsbeträge "
          "(andere Wirtschaftsgüter und so weiter, § 15a Absatz 1 Satz 1 UStG) fehlen jedoch. Bitte tragen Sie auch "
          "die dazugehörigen Vorsteuerberichtigungsbeträge ein.",
  };
  rule.check(controller, [](const Position& at) {
    // Compares the mark with its row and not with the column lists used for the totals. The same
    // two amounts also enter those lists, one in each.
    return at.allFieldsFilled(E3008501) && at.allFieldsEmpty(E3008801, E3008802);
  });
}

// Asks for the mark when its row has amounts. If an amount was put in the wrong row, both
// directions react: with E3007601 marked but the amount in E3008801, USt_30925 and this rule hold
// together.
void R_norv_k71_2024::mvk_USt_30928(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ber_VoSt_15a/Aend_Verh/USt_30928",
      .severity = Severity::hint,
      .number = "30928",
      .field = E3008501,
      .message =
          "Sie haben nachträglich abziehbare beziehungsweise zurückzuzahlende Vorsteuerberichtigungsbeträge zu anderen "
          "Wirtschaftsgütern und so weiter (§ 15a Absatz 1 Satz 1 UStG) angegeben. Es fehlt jedoch die Eintragung, "
          "dass sich im Jahr 2024 die für den ursprünglichen Vorsteuerabzug maßgebenden Verhältnisse bei anderen "
          "Wirtschaftsgütern und sonstigen Leistungen, die innerhalb der letzten 5 Jahre erstmals tatsächlich und "
          "nicht nur einmalig zur Ausführung von Umsätzen verwendet worden sind, geändert haben. Bitte ergänzen Sie "
          "diese Eintragung.",
  };
  rule.check(controller, [](const Position& at) {
    return at.anyFieldFilled(E3008801, E3008802) && at.allFieldsEmpty(E3008501);
  });
}

// The pair for goods used only once, whose amounts are E3008803 and E3008804. These numbers follow
// directly on those for other goods, so take care not to mix up the rows when changing the lists.
void R_norv_k71_2024::mvk_USt_30929(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ber_VoSt_15a/Aend_Verh/USt_30929",
      .severity = Severity::hint,
      .number = "30929",
      .field = E3008601,
      .message =
          "Sie haben angegeben, dass sich im Jahr 2024 die für den ursprünglichen Vorsteuerabzug maßgebenden "
          "Verhältnisse bei Wirtschaftsgütern und sonstigen Leistungen, die nur einmalig zur Ausführung von Umsätzen "
          "verwendet worden sind, geändert haben. Dazugehörige nachträglich abziehbare beziehungsweise "
          "zurückzuzahlende Vorsteuerberichtigungsbeträge (Wirtschaftsgüter und so weiter, § 15a Absatz 2 UStG) fehlen "
          "jedoch. Bitte tragen Sie auch die dazugehörigen Vorsteuerberichtigungsbeträge ein.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3008601) && at.allFieldsEmpty(E3008803, E3008804);
  });
}

// Completes the three pairs. A row with neither mark nor amounts, or with both, satisfies its
// pair.
void R_norv_k71_2024::mvk_USt_30930(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ber_VoSt_15a/Aend_Verh/USt_30930",
      .severity = Severity::hint,
      .number = "30930",
      .field = E3008601,
      .message =
          "Sie haben nachträglich abziehbare beziehungsweise zurückzuzahlende Vorsteuerberichtigungsbeträge zu "
          "Wirtschaftsgütern und so weiter (§ 15a Absatz 2 UStG) angegeben. Es fehlt jedoch die Eintragung, dass sich "
          "im Jahr 2024 die für den ursprünglichen Vorsteuerabzug maßgebenden Verhältnisse bei Wirtschaftsgütern und "
          "sonstigen Leistungen, die nur einmalig zur Ausführung von Umsätzen verwendet worden sind, geändert haben. "
          "Bitte ergänzen Sie diese Eintragung.",
  };
  rule.check(controller, [](const Position& at) {
    return at.anyFieldFilled(E3008803, E3008804) && at.allFieldsEmpty(E3008601);
  });
}

// A change goes with its reason.

void R_norv_k71_2024::mvk_USt_30931(RuntimeController& controller, const IndexVector&) const {
  // This pair works across the whole section instead of by row: any mark needs any reason. Which
  // reason belongs to which kind of goods is not checked.
  static constexpr Rule rule{
      .id = "/USt2A/Ber_VoSt_15a/Grund_Aend_Verh/USt_30931",
      .severity = Severity::hint,
      .number = "30931",
      .field = E3007801,
      .message =
          "Sie haben angegeben, dass sich im Jahr 2024 die für den ursprünglichen Vorsteuerabzug maßgebenden "
          "Verhältnisse geändert haben (durch Angabe(n) in Zeile 90, Zeile 91 und/oder Zeile 92). Bitte tragen Sie "
          "auch ein, wodurch sich die Verhältnisse, die ursprünglich für die Beurteilung des Vorsteuerabzugs maßgebend "
          "waren, geändert haben (Veräußerung, Lieferung im Sinne des § 3 Absatz 1b UStG, Wechsel der "
          "Besteuerungsform, § 15a Absatz 7 UStG oder Nutzungsänderung).",
  };
  rule.check(controller, [](const Position& at) {
    // The message names E3007801, the first of the reasons, although any entry in the list
    // satisfies the condition. With E3008601 marked and only E3007901 given, the rule is silent,
    // and USt_30933 goes on to ask for the details of the change of use.
    return at.anyFieldFilled(kChangedGoods) && at.allFieldsEmpty(kReasons);
  });
}

// The opposite direction of USt_30931. It is shown at E3007601 as the first of the three marks,
// but a mark for any of the goods settles it.
void R_norv_k71_2024::mvk_USt_30932(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ber_VoSt_15a/Aend_Verh/USt_30932",
      .severity = Severity::hint,
      .number = "30932",
      .field = E3007601,
      .message =
          "Sie haben angegeben, dass sich die Verhältnisse, die ursprünglich für die Beurteilung des Vorsteuerabzugs "
          "maßgebend waren, geändert haben (Veräußerung, Lieferung im Sinne des § 3 Absatz 1b UStG, Wechsel der "
          "Besteuerungsform, § 15a Absatz 7 UStG oder Nutzungsänderung). Bitte tragen Sie auch ein, wo sich im Jahr "
          "2024 die für den ursprünglichen Vorsteuerabzug maßgebenden Verhältnisse geändert haben (in den Zeilen 90, "
          "Zeile 91 und/oder Zeile 92).",
  };
  rule.check(controller, [](const Position& at) {
    // Amounts do not replace the marks here. With a reason and an amount in E3008701 but no mark
    // at all, both this hint and USt_30926 ask for the missing entry.
    return at.anyFieldFilled(kReasons) && at.allFieldsEmpty(kChangedGoods);
  });
}

// A change of use goes with its details. A small business may not enter one at all.

void R_norv_k71_2024::mvk_USt_30933(RuntimeController& controller, const IndexVector&) const {
  // The last four rules form two pairs: change of use with its kinds, and "other reasons" with the
  // text that names them. All four begin with the same check of the small business fields.
  static constexpr Rule rule{
      .id = "/USt2A/Ber_VoSt_15a/Grund_Aend_Verh/Nutz_aend/USt_30933",
      .severity = Severity::hint,
      .number = "30933",
      .field = E3008001,
      .message =
          "Sie haben angegeben, dass bei der Berichtigung des Vorsteuerabzugs nach § 15a UStG eine Nutzungsänderung "
          "vorliegt. Bitte tragen Sie auch ein, ob ein Übergang von steuerpflichtiger zu steuerfreier Vermietung oder "
          "umgekehrt beziehungsweise Änderung des Verwendungsschlüssels bei gemischt genutzten Grundstücken und/oder "
          "eine steuerfreie Vermietung bisher eigengewerblich genutzter Räume oder umgekehrt beziehungsweise ein "
          "Übergang von einer Vermietung für NATO- oder ähnliche Zwecke zu einer nach § 4 Nummer 12 UStG steuerfreien "
          "Vermietung und/oder andere Gründe für eine Nutzungsänderung vorliegen.",
  };
  rule.check(controller, [](const Position& at) {
    // One filled field of kSmallBusiness switches the rule off, so that a small business is not
    // asked to complete something it may not enter. E3008402 is not among the kinds: if it is
    // filled alone beside E3007901, this hint and USt_30936 both hold.
    return at.allFieldsEmpty(kSmallBusiness) && at.allFieldsFilled(E3007901) && at.allFieldsEmpty(kChangesOfUse);
  });
}

// The way back from the kinds to the change of use itself. Without E3007901 the kinds would give
// details of a reason that was never stated.
void R_norv_k71_2024::mvk_USt_30934(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ber_VoSt_15a/Grund_Aend_Verh/Nutz_aend/USt_30934",
      .severity = Severity::hint,
      .number = "30934",
      .field = E3007901,
      .message =
          "Sie haben angegeben, dass bei der Berichtigung des Vorsteuerabzugs nach § 15a UStG ein Übergang von "
          "steuerpflichtiger zu steuerfreier Vermietung oder umgekehrt beziehungsweise Änderung des "
          "Verwendungsschlüssels bei gemischt genutzten Grundstücken und/oder eine steuerfreie Vermietung bisher "
          "eigengewerblich genutzter Räume oder umgekehrt beziehungsweise ein Übergang von einer Vermietung für NATO- "
          "oder ähnliche Zwecke zu einer nach § 4 Nummer 12 UStG steuerfreien Vermietung und/oder andere Gründe für "
          "eine Nutzungsänderung vorliegen. Bitte tragen Sie auch ein, dass es sich um eine Nutzungsänderung handelt.",
  };
  rule.check(controller, [](const Position& at) {
    // Another reason such as E3007801 does not satisfy this rule, although it does satisfy
    // USt_30931. Only the change of use, E3007901, goes with the kinds.
    return at.allFieldsEmpty(kSmallBusiness) && at.anyFieldFilled(kChangesOfUse) && at.allFieldsEmpty(E3007901);
  });
}

// Applies to the last kind only, since the others are fully described by their own entry, while
// "other reasons" says nothing without a text.
void R_norv_k71_2024::mvk_USt_30935(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ber_VoSt_15a/Grund_Aend_Verh/Nutz_aend/USt_30935",
      .severity = Severity::hint,
      .number = "30935",
      .field = E3008402,
      .message =
          "Sie haben angegeben, dass bei der Berichtigung des Vorsteuerabzugs nach § 15a UStG andere Gründe für die "
          "Nutzungsänderung vorliegen. Bitte tragen Sie auch ein, welche Gründe für die Nutzungsänderung vorliegen.",
  };
  rule.check(controller, [](const Position& at) {
    // Does not look at E3007901. With E3008401 filled alone, this rule asks for the text and
    // USt_30934 asks for the change of use, so both hints appear.
    return at.allFieldsEmpty(kSmallBusiness) && at.allFieldsFilled(E3008401) && at.allFieldsEmpty(E3008402);
  });
}

// Catches a text whose mark is missing. USt_30934 does not see this case, because the text is not
// part of kChangesOfUse.
void R_norv_k71_2024::mvk_USt_30936(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ber_VoSt_15a/Grund_Aend_Verh/Nutz_aend/USt_30936",
      .severity = Severity::hint,
      .number = "30936",
      .field = E3008401,
      .message =
          "Sie haben angegeben, welche Gründe für die Nutzungsänderung bei der Berichtigung des Vorsteuerabzugs nach § "
          "15a UStG vorliegen. Bitte kreuzen Sie auch an, dass andere Gründe für die Nutzungsänderung vorliegen.",
  };
  rule.check(controller, [](const Position& at) {
    // Once E3008401 is filled in answer to this hint, it counts as a kind of change of use, so
    // USt_30934 then demands E3007901 if that is still empty.
    return at.allFieldsEmpty(kSmallBusiness) && at.allFieldsFilled(E3008402) && at.allFieldsEmpty(E3008401);
  });
}

}  // namespace norv_k71_2024
