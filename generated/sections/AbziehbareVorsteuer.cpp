// Deductible input tax, lines 79 to 88.
//
//   79  E3006201  from invoices
//   80  E3006301  from intra-Community acquisitions
//   81  E3006401  from imports
//   82  E3006503  from removals from a tax warehouse
//   83  E3006502  from supplies under § 13b UStG
//   84  E3006601  by average rates
//   85  E3006701  for new vehicles
//   86  E3006801  from triangular transactions
//   87  E3006901  total, carried into line 108 (E3009901)
//   88  E3007001  reduction under § 17 UStG

#include "generated/R_norv_k71_2024.h"
#include "generated/Rule.h"

namespace norv_k71_2024 {

using namespace fields;

namespace {

// Lines 79 to 86.
constexpr auto kInputTax = listOf(E3006201, E3006301, E3006401, E3006503, E3006502, E3006601, E3006701, E3006801);

// Lines 79, 84 and 85.
constexpr auto kReducibleInputTax = listOf(E3006201, E3006601, E3006701);

}  // namespace

// The total, and its way into the computation.

void R_norv_k71_2024::mvk_USt_30317(RuntimeController& controller, const IndexVector&) const {
  // This rule, 30367 and 30901 divide between them the ways in which total and lines can disagree:
  // both are filled but differ, only the lines are filled, or only the total is. A change to one
  // condition has to be checked against the other two, or a case is reported twice or not at all.
  static constexpr Rule rule{
      .id = "/USt2A/Abz_VoSt/Tabelle/Abz_VoSt_Sum/USt_30317",
      .severity = Severity::error,
      .number = "30317",
      .field = E3006901,
      .message =
          "Die angegebene Summe der abziehbaren Vorsteuerbeträge stimmt nicht mit der Summe der einzelnen Beträge "
          "überein.",
  };
  // Condition keeps only a pointer to this lambda. The temporary lives until check returns, which
  // suffices because the condition is evaluated inside that call.
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3006901) && at.anyFieldFilled(kInputTax) && at.number(E3006901) != at.sum(kInputTax);
  });
}

void R_norv_k71_2024::mvk_USt_30367(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Abz_VoSt/Tabelle/Abz_VoSt_Sum/USt_30367",
      .severity = Severity::error,
      .number = "30367",
      .field = E3006901,
      .message =
          "Die Summe der abziehbaren Vorsteuerbeträge wurde nicht angegeben, es wurden jedoch die einzelnen Beträge "
          "erklärt.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsEmpty(E3006901) && at.anyFieldFilled(kInputTax);
  });
}

void R_norv_k71_2024::mvk_USt_30901(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Abz_VoSt/Tabelle/Abz_VoSt_Sum/USt_30901",
      .severity = Severity::error,
      .number = "30901",
      .field = E3006901,
      .message =
          "Die Summe der abziehbaren Vorsteuerbeträge wurde angegeben, es wurden jedoch keine Einzelbeträge erklärt.",
  };
  rule.check(controller, [](const Position& at) {
    // allFieldsEmpty is not the opposite of anyFieldFilled: a line with a formal error is neither
    // empty nor filled. If such a line is the only entry, both this rule and 30317 stay silent.
    return at.allFieldsFilled(E3006901) && at.allFieldsEmpty(kInputTax);
  });
}

void R_norv_k71_2024::mvk_USt_30150(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Abz_VoSt/Tabelle/Abz_VoSt_Sum/USt_30150",
      .severity = Severity::error,
      .number = "30150",
      .field = E3006901,
      .message =
          "Die Summe der abziehbaren Vorsteuerbeträge wurde nicht in das Schema zur Berechnung der zu entrichtenden "
          "Umsatzsteuer übertragen.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3006901) && at.allFieldsEmpty(E3009901);
  });
}

void R_norv_k71_2024::mvk_USt_30240(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Abz_VoSt/Tabelle/Abz_VoSt_Sum/USt_30240",
      .severity = Severity::error,
      .number = "30240",
      .field = E3009901,
      .message =
          "Die Summe der abziehbaren Vorsteuerbeträge wurde fehlerhaft in das Schema zur Berechnung der zu "
          "entrichtenden Umsatzsteuer übertragen.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3009901) && at.allFieldsFilled(E3006901) && at.number(E3009901) != at.number(E3006901);
  });
}

// Input tax without the turnover that it belongs to.

void R_norv_k71_2024::mvk_USt_2022_30312(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Abz_VoSt/Tabelle/Abz_VoSt_Sum/USt_2022_30312",
      .severity = Severity::hint,
      .number = "30312",
      .field = E3006301,
      .message =
          "Sie haben Eintragungen zu Vorsteuerbeträgen aus innergemeinschaftlichen Erwerben von Gegenständen (§ 15 "
          "Absatz 1 Satz 1 Nummer 3 UStG) in Zeile 80 vorgenommen, jedoch keine Angaben zu steuerpflichtigen "
          "innergemeinschaftlichen Erwerben (Zeilen 51, 52, 54 und 55) getätigt. Bitte prüfen Sie, ob die Eintragung "
          "in Zeile 80 zu entfernen oder zusätzlich Eintragungen in den Zeilen 51, 52, 54 oder 55 vorzunehmen sind.",
  };
  rule.check(controller, [](const Position& at) {
    // 50 and -50 both call for a matching acquisition, while 0 claims no input tax and stays
    // silent. On the other side a field only has to be filled, so a 0 in one of the eight fields
    // already suppresses the hint.
    return at.allFieldsFilled(E3006301) && at.number(E3006301) != 0 &&
           at.allFieldsEmpty(E3100902, E3100903, E3101301, E3101302, E3101303, E3101304, E3101401, E3101402);
  });
}

void R_norv_k71_2024::mvk_USt_2024_30948(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Abz_VoSt/Tabelle/USt_2024_30948",
      .severity = Severity::hint,
      .number = "30948",
      .field = E3006503,
      .message =
          "Sie haben Eintragungen zu Vorsteuerbeträgen für die Steuer, die der Abnehmer als Auslagerer nach § 13a "
          "Absatz 1 Nummer 6 UStG schuldet (§ 15 Absatz 1 Satz 1 Nummer 5 UStG), in Zeile 82 vorgenommen, jedoch keine "
          "Angaben zu Lieferungen, die der Auslagerung vorangegangen sind (Zeile 57) getätigt. Bitte prüfen Sie, ob "
          "die Eintragung in Zeile 82 zu entfernen oder zusätzlich eine Eintragung in der Zeile 57 vorzunehmen ist.",
  };
  rule.check(controller, [](const Position& at) {
    // A value in either field is enough to suppress the hint. Amounts are not compared, so input
    // tax of 1,000 beside a turnover of 1 passes.
    return at.allFieldsFilled(E3006503) && at.number(E3006503) != 0 && at.allFieldsEmpty(E3102804, E3102805);
  });
}

void R_norv_k71_2024::mvk_USt_2024_30949(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Abz_VoSt/Tabelle/USt_2024_30949",
      .severity = Severity::hint,
      .number = "30949",
      .field = E3006502,
      .message =
          "Sie haben Eintragungen zur Vorsteuer aus Leistungen im Sinne des § 13b UStG (§ 15 Absatz 1 Satz 1 Nummer 4 "
          "UStG), in Zeile 83 vorgenommen, jedoch keine Umsätze zum Leistungsempfänger als Steuerschuldner (Zeilen 65, "
          "66 und 67) getätigt. Bitte prüfen Sie, ob die Eintragung in Zeile 83 zu entfernen oder zusätzlich "
          "Eintragungen in den Zeilen 65, 66 oder 67 vorzunehmen sind.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3006502) && at.number(E3006502) != 0 &&
           at.allFieldsEmpty(E3102205, E3102206, E3102307, E3102308, E3102503, E3102504);
  });
}

void R_norv_k71_2024::mvk_USt_2024_30951(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Abz_VoSt/Tabelle/USt_2024_30951",
      .severity = Severity::hint,
      .number = "30951",
      .field = E3006801,
      .message =
          "Sie haben Eintragungen zu Vorsteuerbeträgen aus innergemeinschaftlichen Dreiecksgeschäften (§ 25b Absatz 5 "
          "UStG) in Zeile 86 vorgenommen, jedoch keine Angaben zu Lieferungen, für die der letzte Abnehmer die "
          "Umsatzsteuer im innergemeinschaftlichen Dreiecksgeschäft schuldet (Zeilen 60, 61, 62, 63) getätigt. Bitte "
          "prüfen Sie, ob die Eintragung in Zeile 86 zu entfernen oder zusätzlich Eintragungen in den Zeilen 60, 61, "
          "62 oder 63 vorzunehmen sind.",
  };
  rule.check(controller, [](const Position& at) {
    // A formal error in one of these seven fields suppresses the hint as a filled one does,
    // because the field is then no longer empty.
    return at.allFieldsFilled(E3006801) && at.number(E3006801) != 0 &&
           at.allFieldsEmpty(E3101701, E3101702, E3102301, E3102302, E3102305, E3102303, E3102304);
  });
}

// A reduction needs input tax, and negative input tax suggests a reduction.

void R_norv_k71_2024::mvk_USt_2021_30942(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Abz_VoSt/Tabelle/Erg_Ang/USt_2021_30942",
      .severity = Severity::error,
      .number = "30942",
      .field = E3007001,
      .message =
          "Sie haben Eintragungen zur Minderung der abziehbaren Vorsteuerbeträge § 17 Absatz 1 Satz 2 in Verbindung "
          "mit Absatz 2 Nummer 1 Satz 1 UStG (in den Zeilen 79, 84 und 85 enthalten) getätigt, aber keine "
          "Vorsteuerbeträge in Zeile 79, 84 und 85 angegeben. Bitte entsprechende Vorsteuerbeträge in Zeile 79, 84 und "
          "85 eintragen.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3007001) && at.number(E3007001) != 0 && at.allFieldsEmpty(kReducibleInputTax);
  });
}

// The reduction has to be empty, so even a 0 in it, which 30942 lets pass, suppresses this hint.
void R_norv_k71_2024::mvk_USt_2021_30943(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Abz_VoSt/Tabelle/Erg_Ang/USt_2021_30943",
      .severity = Severity::hint,
      .number = "30943",
      .field = E3007001,
      .message =
          "Sie haben negative Beträge zu abziehbaren Vorsteuerbeträgen eingetragen. Eintragungen zur Minderung der "
          "abziehbaren Vorsteuerbeträge § 17 Absatz 1 Satz 2 in Verbindung mit Absatz 2 Nummer 1 Satz 1 UStG haben Sie "
          "jedoch nicht getätigt. Bitte prüfen Sie jeweils, ob es sich bei dem negativen Betrag um eine einzutragende "
          "Minderung der abziehbaren Vorsteuerbeträge nach § 17 Absatz 1 Satz 2 in Verbindung mit Absatz 2 Nummer 1 "
          "Satz 1 UStG handelt.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsEmpty(E3007001) && at.anyFieldFilled(kReducibleInputTax) &&
           ((at.allFieldsFilled(E3006201) && at.number(E3006201) < 0) ||
            (at.allFieldsFilled(E3006601) && at.number(E3006601) < 0) ||
            (at.allFieldsFilled(E3006701) && at.number(E3006701) < 0));
  });
}

}  // namespace norv_k71_2024
