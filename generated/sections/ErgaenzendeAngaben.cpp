// Supplementary information on turnover, lines 69 to 78.
//
//   71  E3105101  electronic services and distance sales within the Community, taxed at home
//   72  E3105102  the same, taxed in other member states
//   73  E3105602  transfer of a business as a whole
//   78  E3106101  reduction of the basis under § 17 UStG

#include "generated/R_norv_k71_2024.h"
#include "generated/Rule.h"

namespace norv_k71_2024 {

using namespace fields;

namespace {

// Lines 20 and 21.
constexpr auto kSmallBusiness = listOf(E3002301, E3002401);

// The bases of lines 22 to 27.
constexpr auto kBasesAt19And7 = listOf(E3003303, E3003405, E3003505, E3004401, E3003703, E3003803);

// Lines 21, 22, 25, 28, 31, 33 and 34.
constexpr auto kReducibleTurnover = listOf(E3002401, E3003303, E3003304, E3004401, E3004402, E3002801, E3005001,
                                           E3005002, E3005005, E3005006, E3005801);

}  // namespace

// Lines 71 and 72 end at 10000 euros, and exclude each other.

void R_norv_k71_2024::mvk_USt_30809(RuntimeController& controller, const IndexVector&) const {
  // The predicate passed to check describes the wrong entry, not the right one: when it returns
  // true, the message applies. It captures nothing and the rule is a compile-time constant, so no
  // rule here depends on the result of another. Turning a comparison round would report the
  // correct forms instead.
  static constexpr Rule rule{
      .id = "/USt2A/Erg_Ang_Ums/USt_30809",
      .severity = Severity::error,
      .number = "30809",
      .field = E3105101,
      .message =
          "Der Wert in Zeile 71 zu Telekommunikations-, Rundfunk- und Fernsehdienstleistungen sowie auf elektronischem "
          "Weg erbrachte sonstige Leistungen an im übrigen Gemeinschaftsgebiet ansässige Nichtunternehmer sowie "
          "innergemeinschaftliche Fernverkäufe in das übrige Gemeinschaftsgebiet unter der Voraussetzung des § 3a "
          "Absatz 5 Sätze 3 und 4 UStG und § 3c Absatz 4 Sätze 1 und 2 UStG (in Abschnitt \"Angaben zur Besteuerung "
          "der Kleinunternehmer (§ 19 Absatz 1 UStG)\" oder in Abschnitt \"Steuerpflichtige Lieferungen, sonstige "
          "Leistungen und unentgeltliche Wertabgaben\" enthalten) übersteigt den Betrag von 10.000 €. Entsprechende "
          "Umsätze von mehr als 10.000 € sind ab dem Umsatz, der zur Überschreitung des Betrags von 10.000 € geführt "
          "hat, jeweils in dem Staat zu versteuern, in dem der Leistungsempfänger ansässig ist oder seinen Wohnsitz "
          "oder gewöhnlichen Aufenthaltsort hat. Sofern die oben genannten Umsätze im vorangegangenen Kalenderjahr "
          "10.000 € nicht überschritten haben, ist daher der in diesem Kalenderjahr den Betrag von 10.000 € "
          "überschreitende Betrag ab dem Umsatz, der zur Überschreitung geführt hat, in Zeile 75 bei den übrigen nicht "
          "steuerbaren Umsätzen (Leistungsort nicht im Inland) einzutragen. Haben diese Umsätze im vorangegangenen "
          "Kalenderjahr 10.000 € überschritten, sind diese Umsätze insgesamt in Zeile 75 bei den übrigen nicht "
          "steuerbaren Umsätzen (Leistungsort nicht im Inland) zu erklären. Als Folge der Überschreitung der 10.000 € "
          "Grenze müssen Sie sich entweder in den Mitgliedstaaten, in denen Sie die genannten Leistungen ausführen, "
          "umsatzsteuerlich erfassen lassen und dort ihren Melde- und Erklärungspflichten nachkommen oder die "
          "Vereinfachungsmöglichkeit durch die Sonderregelung (Mini-)One-Stop-Shop in Anspruch nehmen. Nähere "
          "Informationen zu der vorgenannten Sonderregelung erhalten Sie beim BZSt (www.bzst.de).",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3105101) && at.number(E3105101) > 10000;
  });
}

void R_norv_k71_2024::mvk_USt_30812(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Erg_Ang_Ums/USt_30812",
      .severity = Severity::error,
      .number = "30812",
      .field = E3105102,
      .message =
          "Der Wert in Zeile 72 zu Telekommunikations-, Rundfunk- und Fernsehdienstleistungen sowie auf elektronischem "
          "Weg erbrachte sonstige Leistungen an im übrigen Gemeinschaftsgebiet ansässige Nichtunternehmer "
          "innergemeinschaftliche Fernverkäufe in das übrige Gemeinschaftsgebiet unter der Voraussetzung des § 3a "
          "Absatz 5 Sätze 3 und 4 UStG und § 3c Absatz 4 Sätze 1 und 2 UStG (in anderen EU-Mitgliedstaaten zu "
          "versteuern) übersteigt den Betrag von 10.000 €. Sofern diese Umsätze im vorangegangenen Kalenderjahr 10.000 "
          "€ nicht überschritten haben, ist der in diesem Kalenderjahr den Betrag von 10.000 € überschreitende Betrag "
          "ab dem Umsatz, der zur Überschreitung geführt hat, in Zeile 75 bei den übrigen nicht steuerbaren Umsätzen "
          "(Leistungsort nicht im Inland) einzutragen. Haben diese Umsätze im vorangegangenen Kalenderjahr 10.000 € "
          "überschritten, sind diese Umsätze insgesamt in Zeile 75 bei den übrigen nicht steuerbaren Umsätzen "
          "(Leistungsort nicht im Inland) zu erklären.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3105102) && at.number(E3105102) > 10000;
  });
}

void R_norv_k71_2024::mvk_USt_30813(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Erg_Ang_Ums/USt_30813",
      .severity = Severity::error,
      .number = "30813",
      .field = E3105101,
      .message =
          "Es wurden Telekommunikations-, Rundfunk- und Fernsehdienstleistungen sowie auf elektronischem Weg erbrachte "
          "sonstige Leistungen an im übrigen Gemeinschaftsgebiet ansässige Nichtunternehmer sowie "
          "innergemeinschaftliche Fernverkäufe in das übrige Gemeinschaftsgebiet unter der Voraussetzung des § 3a "
          "Absatz 5 Sätze 3 und 4 UStG und § 3c Absatz 4 Sätze 1 und 2 UStG sowohl in Zeile 71 als im Inland "
          "steuerpflichtige Leistungen (in Abschnitt \"Angaben zur Besteuerung der Kleinunternehmer (§ 19 Absatz 1 "
          "UStG)\" oder in Abschnitt \"Steuerpflichtige Lieferungen, sonstige Leistungen und unentgeltliche "
          "Wertabgaben\" enthalten) als auch in Zeile 72 als im übrigen Gemeinschaftsgebiet steuerpflichtige "
          "Leistungen (in anderen EU-Mitgliedstaaten zu versteuern) angegeben. Es darf nur eines der beiden Felder "
          "angegeben werden.",
  };
  rule.check(controller, [](const Position& at) {
    // A 0 counts as no turnover here, although the field is filled. So 5000 and 0 pass, while 5000
    // and 200 fire. Without the two comparisons with 0, a filer who writes 0 in the line that
    // doesn't apply would get an error. Negative amounts count as entries.
    return at.allFieldsFilled(E3105101) && at.number(E3105101) != 0 && at.allFieldsFilled(E3105102) &&
           at.number(E3105102) != 0;
  });
}

// Line 71 is part of the taxable turnover, or of that of a small business.

void R_norv_k71_2024::mvk_USt_30810(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Erg_Ang_Ums/USt_30810",
      .severity = Severity::hint,
      .number = "30810",
      .field = E3105101,
      .message =
          "Es wurden Eintragungen in Zeile 71 bei Telekommunikations-, Rundfunk- und Fernsehdienstleistungen, sowie "
          "auf elektronischem Weg erbrachte sonstige Leistungen an im übrigen Gemeinschaftsgebiet ansässige "
          "Nichtunternehmer sowie innergemeinschaftliche Fernverkäufe in das übrige Gemeinschaftsgebiet unter der "
          "Voraussetzung des § 3a Absatz 5 Sätze 3 und 4 UStG und § 3c Absatz 4 Sätze 1 und 2 UStG (in Abschnitt "
          "\"Steuerpflichtige Lieferungen, sonstige Leistungen und unentgeltliche Wertabgaben\" enthalten) "
          "vorgenommen. Bei den Lieferungen und sonstigen Leistungen zu 19 % (Zeile 22), zu 7 % (Zeile 25) und den "
          "unentgeltlichen Wertabgaben zu 19 % (Zeilen 23 und 24) und 7 % (Zeilen 26 und 27) wurden aber keine "
          "Eintragungen in der entsprechenden Höhe getätigt. Bitte die Beträge bei den Lieferungen und sonstigen "
          "Leistungen zu 19 % und 7 % und den unentgeltlichen Wertabgaben zu 19 % und 7 % prüfen.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3105101) && at.number(E3105101) != 0 && at.number(E3105101) <= 10000 &&
           at.allFieldsEmpty(kSmallBusiness) && at.sum(kBasesAt19And7) < at.number(E3105101);
  });
}

void R_norv_k71_2024::mvk_USt_30811(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Erg_Ang_Ums/USt_30811",
      .severity = Severity::hint,
      .number = "30811",
      .field = E3105101,
      .message =
          "Es wurden Eintragungen in Zeile 71 bei Telekommunikations-, Rundfunk- und Fernsehdienstleistungen sowie auf "
          "elektronischem Weg erbrachte sonstige Leistungen an im übrigen Gemeinschaftsgebiet ansässige "
          "Nichtunternehmer sowie innergemeinschaftliche Fernverkäufe in das übrige Gemeinschaftsgebiet unter der "
          "Voraussetzung des § 3a Absatz 5 Sätze 3 und 4 UStG und § 3c Absatz 4 Sätze 1 und 2 UStG (in Abschnitt "
          "\"Angaben zur Besteuerung der Kleinunternehmer (§ 19 Absatz 1 UStG)\" enthalten) vorgenommen. Bei dem "
          "Umsatz im laufenden Kalenderjahr zu den Angaben zur Besteuerung der Kleinunternehmer (Zeile 21) wurden aber "
          "keine Eintragungen in der entsprechenden Höhe getätigt. Bitte die Beträge bei dem Umsatz im laufenden "
          "Kalenderjahr zu den Angaben zur Besteuerung der Kleinunternehmer prüfen.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3105101) && at.number(E3105101) != 0 && at.number(E3105101) <= 10000 &&
           at.anyFieldFilled(kSmallBusiness) && at.number(E3002401) < at.number(E3105101);
  });
}

// The transfer of a business.

void R_norv_k71_2024::mvk_USt_30807(RuntimeController& controller, const IndexVector&) const {
  // No value is wrong here. The hint asks for papers that the form itself can't carry, so it
  // appears for each form that reports such a transfer and can't be cleared by correcting an
  // amount.
  static constexpr Rule rule{
      .id = "/USt2A/Erg_Ang_Ums/USt_30807",
      .severity = Severity::hint,
      .number = "30807",
      .field = E3105602,
      .message =
          "Zu den eingetragenen nicht steuerbaren Umsätzen aus einer Geschäftsveräußerung im Ganzen gemäß § 1 Absatz "
          "1a UStG übersenden Sie bitte dem Finanzamt gesondert eine Kopie des Vertrags über die Geschäftsveräußerung "
          "im Ganzen und teilen den Namen, die Anschrift sowie, falls bekannt, das zuständige Finanzamt und die "
          "Steuernummer des Erwerbers mit.",
  };
  rule.check(controller, [](const Position& at) {
    // The amount plays no part: 0 fires as well, because a transfer without payment is still a
    // transfer. Adding a test for a value other than 0 would drop the request for the contract in
    // that case.
    return at.allFieldsFilled(E3105602);
  });
}

// Adds a second hint to that of 30807 when the entry is 0. Both then appear together, one asking
// for the contract and the other asking whether the 0 was meant at all.
void R_norv_k71_2024::mvk_USt_2024_30815(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Erg_Ang_Ums/USt_2024_30815",
      .severity = Severity::hint,
      .number = "30815",
      .field = E3105602,
      .message =
          "Sie haben eine Eintragung zu einer Geschäftsveräußerung im Ganzen gemäß § 1 Absatz 1a UStG in Zeile 73 mit "
          "dem Wert \"0\" vorgenommen. Der Wert \"0\" ist nur bei einer unentgeltlichen Übertragung eines Unternehmens "
          "oder eines gesondert geführten Betriebs einzutragen. Bitte prüfen Sie, ob diese Eintragung korrekt oder "
          "gegebenenfalls zu entfernen ist.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3105602) && at.number(E3105602) == 0;
  });
}

// A reduction needs turnover, and negative turnover suggests a reduction.

void R_norv_k71_2024::mvk_USt_2021_30940(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Erg_Ang_Ums/USt_2021_30940",
      .severity = Severity::error,
      .number = "30940",
      .field = E3106101,
      .message =
          "Sie haben Eintragungen zur Minderung der Bemessungsgrundlage nach § 17 Absatz 1 Satz 1 in Verbindung mit "
          "Absatz 2 Nummer 1 Satz 1 UStG getätigt, aber keine Umsätze im Abschnitt B (Angaben zur Besteuerung der "
          "Kleinunternehmer (§ 19 Absatz 1 UStG)) oder in Abschnitt C (Steuerpflichtige Lieferungen, sonstige "
          "Leistungen und unentgeltliche Wertabgaben) angegeben. Bitte entsprechende Umsätze im Abschnitt B (Angaben "
          "zur Besteuerung der Kleinunternehmer (§ 19 Absatz 1 UStG)) oder in Abschnitt C (Steuerpflichtige "
          "Lieferungen, sonstige Leistungen und unentgeltliche Wertabgaben) eintragen.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3106101) && at.number(E3106101) != 0 && at.allFieldsEmpty(kReducibleTurnover);
  });
}

void R_norv_k71_2024::mvk_USt_2021_30941(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Erg_Ang_Ums/USt_2021_30941",
      .severity = Severity::hint,
      .number = "30941",
      .field = E3106101,
      .message =
          "Sie haben negative Beträge in einem Umsatz im Abschnitt B (Angaben zur Besteuerung der Kleinunternehmer (§ "
          "19 Absatz 1 UStG)) oder in Abschnitt C (Steuerpflichtige Lieferungen, sonstige Leistungen und "
          "unentgeltliche Wertabgaben) eingetragen. Eintragungen zur Minderung der Bemessungsgrundlage nach § 17 "
          "Absatz 1 Satz 1 in Verbindung mit Absatz 2 Nummer 1 Satz 1 UStG haben Sie jedoch nicht getätigt. Bitte "
          "prüfen Sie jeweils, ob es sich bei dem negativen Betrag um eine einzutragende Minderung der "
          "Bemessungsgrundlage nach § 17 Absatz 1 Satz 1 in Verbindung mit Absatz 2 Nummer 1 Satz 1 UStG handelt.",
  };
  rule.check(controller, [](const Position& at) {
    // Each field is compared on its own, because a sum would hide the case: -200 beside 1000 adds
    // up to 800, yet the -200 must fire. The comparisons repeat the fields of kReducibleTurnover
    // in the same order. A field added to the list needs its own comparison here too, or its
    // negative amounts go unnoticed.
    return at.allFieldsEmpty(E3106101) && at.anyFieldFilled(kReducibleTurnover) &&
           ((at.allFieldsFilled(E3002401) && at.number(E3002401) < 0) ||
            (at.allFieldsFilled(E3003303) && at.number(E3003303) < 0) ||
            (at.allFieldsFilled(E3003304) && at.number(E3003304) < 0) ||
            (at.allFieldsFilled(E3004401) && at.number(E3004401) < 0) ||
            (at.allFieldsFilled(E3004402) && at.number(E3004402) < 0) ||
            (at.allFieldsFilled(E3002801) && at.number(E3002801) < 0) ||
            (at.allFieldsFilled(E3005001) && at.number(E3005001) < 0) ||
            (at.allFieldsFilled(E3005002) && at.number(E3005002) < 0) ||
            (at.allFieldsFilled(E3005005) && at.number(E3005005) < 0) ||
            (at.allFieldsFilled(E3005006) && at.number(E3005006) < 0) ||
            (at.allFieldsFilled(E3005801) && at.number(E3005801) < 0));
  });
}

}  // namespace norv_k71_2024
