// Tax-exempt turnover, lines 38 to 49.

#include "generated/R_norv_k71_2024.h"
#include "generated/Rule.h"

namespace norv_k71_2024 {

using namespace fields;

namespace {

// Lines 41 to 44: further turnover with deduction of input tax.
constexpr auto kWithDeduction = listOf(E3103801, E3103902, E3104001, E3104101);

// Lines 46 and 47: turnover without it that is no part of the total turnover.
constexpr auto kWithoutDeduction = listOf(E3104401, E3104502);

}  // namespace

// Line 45 is the total of lines 41 to 44.

void R_norv_k71_2024::mvk_USt_30345(RuntimeController& controller, const IndexVector&) const {
  // The anchor is the total E3104201, not one of the amounts, since the comparison cannot tell
  // which of the amounts is wrong.
  static constexpr Rule rule{
      .id = "/USt2A/Ums_stfrei/Tabelle/Mit_VoSt_Abz/Ums_stfrei_weit/USt_30345",
      .severity = Severity::error,
      .number = "30345",
      .field = E3104201,
      .message =
          "Die angegebene Summe der weiteren steuerfreien Umsätze mit Vorsteuerabzug stimmt nicht mit der Summe der "
          "einzelnen Beträge überein.",
  };
  rule.check(controller, [](const Position& at) {
    // Both presence tests must hold before the numbers are compared, which leaves an empty total
    // to mvk_USt_30415 and a total without amounts to mvk_USt_30804. With 200 and 300 entered, 500
    // passes and 499 is reported, as no rounding difference is allowed.
    return at.allFieldsFilled(E3104201) && at.anyFieldFilled(kWithDeduction) &&
           at.number(E3104201) != at.sum(kWithDeduction);
  });
}

// The three rules on E3104201 share kWithDeduction, so a change to that list alters what is summed
// and what demands a total at the same time.
void R_norv_k71_2024::mvk_USt_30415(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ums_stfrei/Tabelle/Mit_VoSt_Abz/Ums_stfrei_weit/USt_30415",
      .severity = Severity::error,
      .number = "30415",
      .field = E3104201,
      .message =
          "Die Summe der weiteren steuerfreien Umsätze mit Vorsteuerabzug wurde nicht angegeben, es wurden jedoch die "
          "einzelnen Beträge erklärt.",
  };
  rule.check(controller, [](const Position& at) {
    // A single filled amount makes the total mandatory, even when it would merely repeat that
    // amount. If the whole block is empty, nothing is reported.
    return at.allFieldsEmpty(E3104201) && at.anyFieldFilled(kWithDeduction);
  });
}

void R_norv_k71_2024::mvk_USt_30804(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ums_stfrei/Tabelle/Mit_VoSt_Abz/Ums_stfrei_weit/USt_30804",
      .severity = Severity::error,
      .number = "30804",
      .field = E3104201,
      .message =
          "Die Summe der weiteren steuerfreien Umsätze mit Vorsteuerabzug wurde angegeben, es wurden jedoch keine "
          "einzelnen Beträge erklärt.",
  };
  rule.check(controller, [](const Position& at) {
    // This is the mirror image of mvk_USt_30415: here the total is present and each of the amounts
    // behind it is empty.
    return at.allFieldsFilled(E3104201) && at.allFieldsEmpty(kWithDeduction);
  });
}

// Line 48 is the total of lines 46 and 47.

void R_norv_k71_2024::mvk_USt_30346(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ums_stfrei/Tabelle/Ohne_VoSt_Abz/Nicht_Ges_Ums/USt_30346",
      .severity = Severity::error,
      .number = "30346",
      .field = E3104601,
      .message =
          "Die angegebene Summe der steuerfreien Umsätze ohne Vorsteuerabzug, die nicht zum Gesamtumsatz (§ 19 Absatz "
          "3 UStG) gehören nach § 4 Nummer 12 UStG (Vermietung und Verpachtung von Grundstücken und so weiter), stimmt "
          "nicht mit der Summe der einzelnen Beträge überein.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3104601) && at.anyFieldFilled(kWithoutDeduction) &&
           at.number(E3104601) != at.sum(kWithoutDeduction);
  });
}

void R_norv_k71_2024::mvk_USt_30416(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ums_stfrei/Tabelle/Ohne_VoSt_Abz/Nicht_Ges_Ums/USt_30416",
      .severity = Severity::error,
      .number = "30416",
      .field = E3104601,
      .message =
          "Die Summe der steuerfreien Umsätze ohne Vorsteuerabzug, die nicht zum Gesamtumsatz (§ 19 Absatz 3 UStG) "
          "gehören nach § 4 Nummer 12 UStG (Vermietung und Verpachtung von Grundstücken und so weiter), wurde nicht "
          "angegeben, es wurden jedoch die einzelnen Beträge erklärt.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsEmpty(E3104601) && at.anyFieldFilled(kWithoutDeduction);
  });
}

void R_norv_k71_2024::mvk_USt_30805(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ums_stfrei/Tabelle/Ohne_VoSt_Abz/Nicht_Ges_Ums/USt_30805",
      .severity = Severity::error,
      .number = "30805",
      .field = E3104601,
      .message =
          "Die Summe der steuerfreien Umsätze ohne Vorsteuerabzug, die nicht zum Gesamtumsatz (§ 19 Absatz 3 UStG) "
          "gehören nach § 4 Nummer 12 UStG (Vermietung und Verpachtung von Grundstücken und so weiter), wurde "
          "angegeben, es wurden jedoch keine einzelnen Beträge erklärt.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3104601) && at.allFieldsEmpty(kWithoutDeduction);
  });
}

}  // namespace norv_k71_2024
