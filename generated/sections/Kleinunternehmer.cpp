// Small businesses (§ 19 UStG), lines 20 and 21, and what they may not enter elsewhere.

#include "generated/R_norv_k71_2024.h"
#include "generated/Rule.h"

namespace norv_k71_2024 {

using namespace fields;

namespace {

// Lines 20 and 21: the turnover of the previous and of this year.
constexpr auto kSmallBusiness = listOf(E3002301, E3002401);

// Lines 22 to 31 and 35.
constexpr auto kRegularTurnover =
    listOf(E3003303, E3003304, E3003405, E3003406, E3003505, E3003506, E3004401, E3004402, E3003703, E3003704, E3003803,
           E3003804, E3002801, E3002901, E3003001, E3005001, E3005002, E3102901);

// Lines 3, 13 to 19, 117 and 119: entries from which no tax follows.
constexpr auto kGeneralEntries =
    listOf(E3000601, E3001701, E3001401, E3001402, E3001501, E3001801, E3002201, E3002203, E3011101, E3011401);

// The entries of the main form and of the annex UN that the tax is computed from.
constexpr auto kTaxationBases =
    listOf(E3002301, E3002401, E3003303, E3003405, E3003505, E3004401, E3003703, E3003803, E3002801, E3002901, E3003001,
           E3005001, E3005002, E3005201, E3005005, E3005006, E3005801, E3102901, E3005901, E3006201, E3006301, E3006401,
           E3006503, E3006502, E3006601, E3006701, E3006801, E3007001, E3007301, E3007601, E3008501, E3008601, E3008901,
           E3008902, E3010301, E3010401, E3010501, E3100901, E3100902, E3101301, E3101305, E3101303, E3101304, E3101401,
           E3101402, E3101801, E3101701, E3102301, E3102305, E3102303, E3102304, E3102205, E3102206, E3102307, E3102308,
           E3102503, E3102504, E3102804, E3102805, E3103301, E3103401, E3103501, E3104201, E3104401, E3104502, E3104902,
           E3105301, E3105101, E3105102, E3105602, E3105702, E3105801, E3105901, E3106001, E3106101, E3201101, E3201902,
           E3202002, E3201901);

}  // namespace

// Taxable turnover and input tax.

void R_norv_k71_2024::mvk_USt_30700(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Kleinuntern/USt_30700",
      .severity = Severity::error,
      .number = "30700",
      .field = E3002401,
      .message =
          "Sie haben Angaben zum Kleinunternehmer gemacht (Abschnitt B). Bei Inanspruchnahme der Besteuerung der "
          "Kleinunternehmer (§ 19 Absatz 1 UStG) sind Angaben zu Umsätzen zum allgemeinen beziehungsweise zum "
          "ermäßigten Steuersatz, zu anderen Steuersätzen sowie zur Steuer (Nachsteuer) auf vereinnahmte Anzahlungen "
          "infolge des Wechsels der Besteuerungsform (Abschnitt C) nicht zulässig. Steuerbeträge, die nach dem Wechsel "
          "von der Regelbesteuerung zur Kleinunternehmer-Regelung auf den Zeitraum der Regelbesteuerung entfallen und "
          "aufgrund der Berechnung der Steuer nach vereinnahmten Entgelten (§ 20 UStG) erst im Zeitraum der Anwendung "
          "der Kleinunternehmer-Regelung entstanden sind, sind in der Zeile 114 bei Steuer- und Vorsteuerbeträge, die "
          "auf frühere Besteuerungszeiträume entfallen, einzutragen. Gleiches gilt für Berichtigungen nach § 17 UStG "
          "bei Kleinunternehmern.",
  };
  rule.check(controller, [](const Position& at) {
    return at.anyFieldFilled(kSmallBusiness) && at.anyFieldFilled(kRegularTurnover);
  });
}

// Forbids input tax entry by entry, because the message leaves one kind open to small businesses.
// The fields are therefore listed singly and not taken as a whole block.
void R_norv_k71_2024::mvk_USt_30705(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Kleinuntern/USt_30705",
      .severity = Severity::error,
      .number = "30705",
      .field = E3002401,
      .message =
          "Bei Inanspruchnahme der Besteuerung der Kleinunternehmer (§ 19 Absatz 1 UStG) sind Angaben zu den "
          "abziehbaren Vorsteuerbeträgen ausschließlich zulässig für innergemeinschaftliche Lieferungen neuer "
          "Fahrzeuge außerhalb eines Unternehmens (§ 2a UStG) sowie von Kleinunternehmern im Sinne des § 19 Absatz 1 "
          "UStG (§ 15 Absatz 4a UStG).",
  };
  rule.check(controller, [](const Position& at) {
    // E3006701, which kTaxationBases has between E3006601 and E3006801, isn't in this list, so an
    // entry there doesn't fire. Adding it to complete the row would reject forms that pass now.
    return at.anyFieldFilled(kSmallBusiness) &&
           at.anyFieldFilled(E3006201, E3006301, E3006401, E3006503, E3006502, E3006601, E3006801);
  });
}

// Correction of input tax, lines 93 to 101, and lines 109 and 116 of the computation.

void R_norv_k71_2024::mvk_USt_30710(RuntimeController& controller, const IndexVector&) const {
  // The corrections are split over three rules with separate fields: this one, 30720 and 30725. An
  // entry thus brings the message for its own kind of correction, and no field is reported twice
  // among them.
  static constexpr Rule rule{
      .id = "/USt2A/Kleinuntern/USt_30710",
      .severity = Severity::error,
      .number = "30710",
      .field = E3007801,
      .message =
          "Bei Inanspruchnahme der Besteuerung der Kleinunternehmer (§ 19 Absatz 1 UStG) sind Angaben zur Berichtigung "
          "des Vorsteuerabzugs (§ 15a UStG) grundsätzlich nicht zulässig (Ausnahme: Wechsel der Besteuerungsform, § "
          "15a Absatz 7 UStG).",
  };
  rule.check(controller, [](const Position& at) {
    // Either of the two fields fires, while the message always hangs on E3007801. A form with just
    // E3007802 filled is still reported at that field.
    return at.anyFieldFilled(kSmallBusiness) && at.anyFieldFilled(E3007801, E3007802);
  });
}

void R_norv_k71_2024::mvk_USt_30720(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Kleinuntern/USt_30720",
      .severity = Severity::error,
      .number = "30720",
      .field = E3002401,
      .message =
          "Bei Inanspruchnahme der Besteuerung der Kleinunternehmer (§ 19 Absatz 1 UStG) sind Angaben zur Berichtigung "
          "des Vorsteuerabzugs (§ 15a UStG) wegen Nutzungsänderung nicht zulässig.",
  };
  rule.check(controller, [](const Position& at) {
    return at.anyFieldFilled(kSmallBusiness) && at.anyFieldFilled(E3007901, E3008001, E3008202, E3008401, E3008402);
  });
}

// Handles correction amounts that become deductible later. Of its fields, E3008901 is also in
// kTaxationBases, so an entry there counts as a basis of taxation for 30449.
void R_norv_k71_2024::mvk_USt_30725(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Kleinuntern/USt_30725",
      .severity = Severity::error,
      .number = "30725",
      .field = E3002401,
      .message =
          "Bei Inanspruchnahme der Besteuerung der Kleinunternehmer (§ 19 Absatz 1 UStG) sind Angaben zu nachträglich "
          "abziehbaren Vorsteuerberichtigungsbeträgen nach § 15a UStG nicht zulässig.",
  };
  rule.check(controller, [](const Position& at) {
    return at.anyFieldFilled(kSmallBusiness) && at.anyFieldFilled(E3008701, E3008801, E3008803, E3008901);
  });
}

// Repeats the ban for the computation part of the form, where amounts are carried over from other
// sections. Leaving out the source section doesn't help if the carried amount is still entered.
void R_norv_k71_2024::mvk_USt_30730(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Kleinuntern/USt_30730",
      .severity = Severity::error,
      .number = "30730",
      .field = E3002401,
      .message =
          "Bei Inanspruchnahme der Besteuerung der Kleinunternehmer (§ 19 Absatz 1 UStG) sind für die Berechnung der "
          "zu entrichtenden Umsatzsteuer Angaben zu nachträglich abziehbaren Vorsteuerberichtigungsbeträgen nach § 15a "
          "UStG sowie zu anrechenbaren Beträgen aus der Anlage UN nicht zulässig.",
  };
  rule.check(controller, [](const Position& at) {
    // E3010001 and E3010602 are tested with or, so each is enough. If the annex UN is attached as
    // well, 30760 fires beside this rule, as it looks at the annex and not at the amount carried
    // from it.
    return at.anyFieldFilled(kSmallBusiness) && at.anyFieldFilled(E3010001, E3010602);
  });
}

// Tax-exempt turnover (lines 41 to 45 and 49) and supplementary information (lines 69, 70 and 77).

void R_norv_k71_2024::mvk_USt_30735(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Kleinuntern/USt_30735",
      .severity = Severity::error,
      .number = "30735",
      .field = E3002401,
      .message =
          "Bei Inanspruchnahme der Besteuerung der Kleinunternehmer (§ 19 Absatz 1 UStG) sind Angaben zu steuerfreien "
          "Lieferungen, sonstigen Leistungen und unentgeltlichen Wertabgaben ausschließlich im Bereich der "
          "innergemeinschaftlichen Lieferungen (§ 4 Nummer 1 Buchstabe b UStG) und der steuerfreien, nicht zum "
          "Gesamtumsatz (§ 19 Absatz 3 UStG) gehörenden Umsätze ohne Vorsteuerabzug zulässig.",
  };
  rule.check(controller, [](const Position& at) {
    // The list names what is forbidden, so a tax-exempt entry outside it passes. E3104401 and
    // E3104502, for instance, are in kTaxationBases but not here, and a small business may fill
    // them without this message.
    return at.anyFieldFilled(kSmallBusiness) &&
           at.anyFieldFilled(E3103801, E3103901, E3103902, E3104001, E3104101, E3104201, E3104901, E3104902);
  });
}

// The first of three rules that each forbid a single supplementary entry. They are kept apart so
// that each message can explain its own case and hang on the very field to be cleared.
void R_norv_k71_2024::mvk_USt_30740(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Kleinuntern/USt_30740",
      .severity = Severity::error,
      .number = "30740",
      .field = E3105201,
      .message =
          "Bei Inanspruchnahme der Besteuerung der Kleinunternehmer (§ 19 Absatz 1 UStG) sind ergänzende Angaben zu "
          "Umsätzen, die auf Grund eines Verzichts auf Steuerbefreiung (§ 9 UStG) als steuerpflichtig behandelt worden "
          "sind, nicht zulässig.",
  };
  rule.check(controller, [](const Position& at) {
    // With one field, allFieldsFilled is a plain test for an entry. A 0 counts as one, so the
    // field has to be emptied and not set to 0.
    return at.anyFieldFilled(kSmallBusiness) && at.allFieldsFilled(E3105201);
  });
}

void R_norv_k71_2024::mvk_USt_30745(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Kleinuntern/USt_30745",
      .severity = Severity::error,
      .number = "30745",
      .field = E3105301,
      .message =
          "Bei Inanspruchnahme der Besteuerung der Kleinunternehmer (§ 19 Absatz 1 UStG) sind ergänzende Angaben zu "
          "steuerpflichtigen Umsätzen, für die der Leistungsempfänger die Steuer nach § 13b Absatz 5 UStG schuldet, "
          "nicht zulässig.",
  };
  rule.check(controller, [](const Position& at) {
    return at.anyFieldFilled(kSmallBusiness) && at.allFieldsFilled(E3105301);
  });
}

void R_norv_k71_2024::mvk_USt_30755(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Kleinuntern/USt_30755",
      .severity = Severity::error,
      .number = "30755",
      .field = E3106001,
      .message =
          "Bei Inanspruchnahme der Besteuerung der Kleinunternehmer (§ 19 Absatz 1 UStG) sind ergänzende Angaben zu "
          "den auf den inländischen Streckenanteil entfallenden Umsätzen grenzüberschreitender Personenbeförderungen "
          "im Luftverkehr (§ 26 Absatz 3 UStG) nicht zulässig.",
  };
  rule.check(controller, [](const Position& at) {
    return at.anyFieldFilled(kSmallBusiness) && at.allFieldsFilled(E3106001);
  });
}

// The annex UN.

void R_norv_k71_2024::mvk_USt_30760(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Kleinuntern/USt_30760",
      .severity = Severity::error,
      .number = "30760",
      .field = E3002401,
      .message =
          "Bei Inanspruchnahme der Besteuerung der Kleinunternehmer (§ 19 Absatz 1 UStG) sind Angaben auf der Anlage "
          "UN zur Umsatzsteuererklärung für im Ausland ansässige Unternehmer nicht zulässig.",
  };
  rule.check(controller, [](const Position& at) {
    // The annex is tested as a whole, not by its fields, so no list has to be kept in step when
    // the annex gains or loses a field.
    return at.anyFieldFilled(kSmallBusiness) && at.containerExists(Section::UN);
  });
}

// Of every filer: only a nil return, with 0 in lines 117 and 119, needs no basis of taxation.

void R_norv_k71_2024::mvk_USt_30449(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Kleinuntern/USt_30449",
      .severity = Severity::error,
      .number = "30449",
      .field = E3002301,
      .message =
          "Die Besteuerungsgrundlagen wurden unvollständig eingegeben (es wurde keines der für die Berechnung der "
          "Umsatzsteuer relevanten, verkennzifferten Felder gefüllt).",
  };
  rule.check(controller, [](const Position& at) {
    return ((at.allFieldsFilled(E3011101) && at.number(E3011101) != 0) ||
            (at.allFieldsFilled(E3011401) && at.number(E3011401) != 0) || at.allFieldsEmpty(E3011101) ||
            at.allFieldsEmpty(E3011401)) &&
           at.anyFieldFilled(kGeneralEntries) && at.allFieldsEmpty(kTaxationBases);
  });
}

}  // namespace norv_k71_2024
