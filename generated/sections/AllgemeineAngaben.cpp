// The general data, lines 4 to 19.
//
//   4   E3000901            name
//   7   E3001101            street
//   8   E3001203, E3001204  house number and its suffix; E3001205 supplements the address
//   9   E3001206, E3001207  postcode and town
//   10  E3001403, E3001404  postcode and number of the post-office box
//   13  E3001402            established abroad
//   14  E3001801            fiscal representative
//   15  E3001401            first period of the business
//   16  E3001501            second period
//   17  E3002203            tax on agreed or on received considerations
//   18  E3001701            the refund is to be offset
//   19  E3002201, E3002202  mark and text of a supplementary statement

#include "generated/R_norv_k71_2024.h"
#include "generated/Rule.h"

namespace norv_k71_2024 {

using namespace fields;

// Name and address.

void R_norv_k71_2024::mvk_USt_30096(RuntimeController& controller, const IndexVector&) const {
  // These values are fixed at compile time and shared by all calls; whatever depends on the
  // declaration reaches the rule through the Position given to the lambda. The designated
  // initialisers must keep the order in which Rule declares its members, or the code does not
  // compile.
  static constexpr Rule rule{
      .id = "/USt2A/Allg/Unternehmen/USt_30096",
      .severity = Severity::error,
      .number = "30096",
      .field = E3000901,
      .message = "Der Name des Unternehmers in Zeile 4 muss angegeben werden.",
  };
  // The lambda describes the faulty state: true means that the message applies. The rules below
  // follow the same convention, so a condition must not be turned round to describe the correct
  // case.
  rule.check(controller, [](const Position& at) {
    // The name is demanded only where the main form exists. The test on the section comes first
    // and, if it fails, ends the evaluation.
    return at.containerExists(Section::USt2A) && at.allFieldsEmpty(E3000901);
  });
}

// Covers only the case in which neither kind of address has been started. As soon as one of the
// five fields is filled this rule is silent, and the gaps are left to mvk_USt_30675 for the street
// address and to mvk_USt_30095 for the post-office box.
void R_norv_k71_2024::mvk_USt_30094(RuntimeController& controller, const IndexVector&) const {
  // The compiler joins the pieces of the message into one string, so a piece that breaks between
  // words has to keep its trailing space.
  static constexpr Rule rule{
      .id = "/USt2A/Allg/Unternehmen/Adr/USt_30094",
      .severity = Severity::error,
      .number = "30094",
      .field = E3001101,
      .message =
          "Auf der Umsatzsteuerjahreserklärung müssen die vollständigen Adressdaten des Unternehmers, bestehend aus "
          "Straße, Postleitzahl und Ort und/oder die Postfachadresse, bestehend aus Postfach mit Postleitzahl, "
          "angegeben werden.",
  };
  rule.check(controller, [](const Position& at) {
    // House number, suffix and address supplement are not in this list. A declaration with house
    // number 12 and nothing else therefore still counts as having no address and is reported here.
    return at.allFieldsEmpty(E3001101, E3001206, E3001207, E3001403, E3001404);
  });
}

void R_norv_k71_2024::mvk_USt_30092(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Allg/Unternehmen/Adr/USt_30092",
      .severity = Severity::error,
      .number = "30092",
      .field = E3001203,
      .message = "Es wurde ein Hausnummerzusatz angegeben, jedoch keine Hausnummer.",
  };
  rule.check(controller, [](const Position& at) {
    // The suffix is tested on its own, whether or not a street is given. With a street and suffix
    // "a" but no number, both this error and the hint of mvk_USt_30097 apply.
    return at.allFieldsFilled(E3001204) && at.allFieldsEmpty(E3001203);
  });
}

void R_norv_k71_2024::mvk_USt_30095(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Allg/Unternehmen/Adr/USt_30095",
      .severity = Severity::error,
      .number = "30095",
      .field = E3001403,
      .message = "Das Postfach und die zugehörige Postleitzahl müssen immer gemeinsam angegeben werden.",
  };
  rule.check(controller, [](const Position& at) {
    // partiallyFilled holds when at least one of the fields is filled and at least one is empty,
    // so for two fields it means exactly one of them. The first test is thus already implied. A
    // box without its postcode is reported, as is the postcode without a box; both or neither
    // pass.
    return at.anyFieldFilled(E3001403, E3001404) && at.partiallyFilled(E3001403, E3001404);
  });
}

void R_norv_k71_2024::mvk_USt_30675(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Allg/Unternehmen/Adr/USt_30675",
      .severity = Severity::error,
      .number = "30675",
      .field = E3001101,
      .message =
          "Es müssen die vollständigen Adressdaten des Unternehmers, bestehend aus Straße, Postleitzahl und Ort, "
          "angegeben werden.",
  };
  // A street and postcode without a town are reported, since one of the three required fields is
  // empty. If all three are empty the rule is silent, and mvk_USt_30094 decides whether a
  // post-office box makes up for the street address.
  rule.check(controller, [](const Position& at) {
    // The first test follows from the second: a house number alone is no error here.
    return at.anyFieldFilled(E3001101, E3001203, E3001204, E3001205, E3001206, E3001207) &&
           at.partiallyFilled(E3001101, E3001206, E3001207);
  });
}

// Unlike the missing street, postcode or town, a missing house number is only a hint. For that
// reason E3001203 is absent from the required fields of mvk_USt_30675.
void R_norv_k71_2024::mvk_USt_30097(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Allg/Unternehmen/Adr/USt_30097",
      .severity = Severity::hint,
      .number = "30097",
      .field = E3001203,
      .message = "Es wurde eine Straße eingegeben, aber keine Hausnummer. Bitte die Hausnummer ergänzen.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3001101) && at.allFieldsEmpty(E3001203);
  });
}

// The annexes UN and FV go with their marks.

void R_norv_k71_2024::mvk_USt_30087(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Allg/Im_Ausl_ans_Unt/USt_30087",
      .severity = Severity::error,
      .number = "30087",
      .field = E3001402,
      .message =
          "Es wurde erklärt, dass es sich um einen im Ausland ansässigen Unternehmer handelt. Auf der somit "
          "erforderlichen Anlage UN wurden jedoch keine Angaben getätigt. Auf der Anlage UN ist hierbei insbesondere "
          "eine Aussage zum Antrag auf Vergütung von Vorsteuern im Abschnitt Vorsteuer-Vergütungsverfahren beim "
          "Bundeszentralamt für Steuern zu tätigen.",
  };
  rule.check(controller, [](const Position& at) {
    // Only the presence of the annex is tested, not what it contains. The answer on the refund of
    // input tax, which the message also mentions, is demanded by mvk_USt_30673_UN once the annex
    // exists.
    return at.allFieldsFilled(E3001402) && at.containerMissing(Section::UN);
  });
}

// The mirror image of mvk_USt_30087. The two can't apply together, because one needs the mark
// filled and the other needs it empty; between them they let pass only mark and annex together, or
// neither.
void R_norv_k71_2024::mvk_USt_30088(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Allg/Im_Ausl_ans_Unt/USt_30088",
      .severity = Severity::error,
      .number = "30088",
      .field = E3001402,
      .message =
          "Auf der Anlage UN wurden Angaben getätigt. Es wurde jedoch nicht erklärt, dass es sich um einen im Ausland "
          "ansässigen Unternehmer handelt.",
  };
  rule.check(controller, [](const Position& at) {
    // The error is attached to the mark on the main form, not to a field of the annex, because the
    // user can clear it by setting the mark.
    return at.allFieldsEmpty(E3001402) && at.containerExists(Section::UN);
  });
}

void R_norv_k71_2024::mvk_USt_2020_30938(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Allg/Fiskalvertr/USt_2020_30938",
      .severity = Severity::error,
      .number = "30938",
      .field = E3001801,
      .message =
          "Es wurde erklärt, dass es sich um einen Fiskalvertreter handelt. Auf der somit erforderlichen Anlage FV "
          "wurden jedoch keine Angaben getätigt.",
  };
  rule.check(controller, [](const Position& at) {
    // An annex that exists but has no entries satisfies this rule; mvk_USt_2020_31001_FV reports
    // that case.
    return at.allFieldsFilled(E3001801) && at.containerMissing(Section::FV);
  });
}

// The counterpart of mvk_USt_2020_30938 for an annex without the mark. A change to the fields or
// the section of one of the two has to be made in the other as well, or a combination would be
// reported by both or by neither.
void R_norv_k71_2024::mvk_USt_2020_30939(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Allg/Fiskalvertr/USt_2020_30939",
      .severity = Severity::error,
      .number = "30939",
      .field = E3001801,
      .message =
          "Auf der Anlage FV wurden Angaben getätigt. Es wurde jedoch nicht erklärt, dass es sich um einen "
          "Fiskalvertreter handelt.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsEmpty(E3001801) && at.containerExists(Section::FV);
  });
}

// The duration of the business.

void R_norv_k71_2024::mvk_USt_30081(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Allg/Dauer_Unt_Eig/USt_30081",
      .severity = Severity::error,
      .number = "30081",
      .field = E3001501,
      .message =
          "Bei der Dauer der Unternehmereigenschaft wurde ein 2. Zeitraum angegeben, dessen Beginn vor dem Ende des 1. "
          "angegebenen Zeitraums liegt.",
  };
  // Both periods must be filled before their dates are read, and the order of the tests ensures
  // this. If the first period ends on 30.06., a second one that begins on 29.06. is reported.
  rule.check(controller, [](const Position& at) {
    // The second period may begin on the day on which the first ends.
    return at.allFieldsFilled(E3001501, E3001401) && at.startDate(E3001501) < at.endDate(E3001401);
  });
}

void R_norv_k71_2024::mvk_USt_30086(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Allg/Dauer_Unt_Eig/USt_30086",
      .severity = Severity::error,
      .number = "30086",
      .field = E3001501,
      .message =
          "Bei der Dauer der Unternehmereigenschaft wurde ein 2. Zeitraum erklärt, der 1. Zeitraum wurde jedoch nicht "
          "angegeben.",
  };
  rule.check(controller, [](const Position& at) {
    // Here the first period is empty, while mvk_USt_30081 needs both, so a second period never
    // draws both messages.
    return at.allFieldsFilled(E3001501) && at.allFieldsEmpty(E3001401);
  });
}

void R_norv_k71_2024::mvk_USt_30089(RuntimeController& controller, const IndexVector&) const {
  // The message spells out the year 2024, whereas the test takes the year from vz(). The two have
  // to agree.
  static constexpr Rule rule{
      .id = "/USt2A/Allg/Dauer_Unt_Eig/USt_30089",
      .severity = Severity::hint,
      .number = "30089",
      .field = E3001401,
      .message =
          "Der Besteuerungszeitraum 2024 der Umsatzsteuererklärung ist noch nicht abgelaufen. Bitte füllen Sie in "
          "diesem Fall den 1. Zeitraum (Feld $E3001401@-2@1@1@1@1$) und gegebenenfalls den 2. Zeitraum (Feld "
          "$E3001501@-2@1@1@1@1$) der Dauer der Unternehmereigenschaft aus.",
  };
  // The lambda captures this because vz() is called on the rule object; the other lambdas in these
  // sections need nothing but the Position.
  rule.check(controller, [this](const Position& at) {
    // The comparison includes the tax year itself. With vz() at 2024, a declaration checked on
    // 31.12.2024 gets the hint, and one checked on 01.01.2025 does not. A second period entered
    // alone also silences the hint, but then mvk_USt_30086 reports an error.
    return at.containerExists(Section::USt2A) && year(at.currentDate()) <= vz() &&
           at.allFieldsEmpty(E3001401, E3001501);
  });
}

void R_norv_k71_2024::mvk_USt_30676(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Allg/Dauer_Unt_Eig/USt_30676",
      .severity = Severity::hint,
      .number = "30676",
      .field = E3001401,
      .message =
          "Bei der Dauer der Unternehmereigenschaft wurde der Zeitraum vom 01.01. bis zum 31.12.2024 eingetragen. Eine "
          "Eintragung soll hier nur erfolgen, falls die Unternehmereigenschaft nicht vom 01.01. bis zum 31.12.2024 "
          "besteht. Bitte prüfen Sie, ob die Eintragung zu korrigieren oder zu entfernen ist.",
  };
  rule.check(controller, [](const Position& at) {
    // The two dates are computed the first time the lambda runs and are kept for later runs, so
    // they have to hold for every declaration that is checked in the same process.
    static const Day firstDay = at.date("01.01.", "dd.MM.");
    static const Day lastDay = at.date("31.12.", "dd.MM.");
    // Both ends must match. A period from 01.01. to 30.11. is a genuine restriction and passes, as
    // does one from 02.01. to 31.12. Only the first period is examined.
    return at.allFieldsFilled(E3001401) && at.startDate(E3001401) == firstDay && at.endDate(E3001401) == lastDay;
  });
}

// Line 17 is required, except of a small business (lines 20 and 21).

void R_norv_k71_2024::mvk_USt_30093(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Allg/Best_Art/USt_30093",
      .severity = Severity::error,
      .number = "30093",
      .field = E3002203,
      .message =
          "Es ist in jedem Fall anzugeben, ob die Steuer nach vereinbarten Entgelten (§ 16 Absatz 1 Satz 1 UStG; falls "
          "ja, bitte eine \"1\" eintragen) oder nach vereinnahmten Entgelten (§ 20 UStG; falls ja, bitte eine \"2\" "
          "eintragen) berechnet wurde. Erstreckt sich die Berechnung der Steuer nach vereinnahmten Entgelten nur auf "
          "einzelne Unternehmensteile (§ 20 Satz 1 Nummer 2 in Verbindung mit Satz 2 oder § 20 Satz 1 Nummer 3 UStG), "
          "bitte eine \"3\" eintragen.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsEmpty(E3002203) && at.allFieldsEmpty(E3002301, E3002401);
  });
}

void R_norv_k71_2024::mvk_USt_2019_30098(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Allg/Best_Art/USt_2019_30098",
      .severity = Severity::hint,
      .number = "30098",
      .field = E3002203,
      .message =
          "Sie haben Angaben zur Besteuerung der Kleinunternehmer (Abschnitt B) und zur Berechnung der Steuer nach "
          "vereinbarten oder vereinnahmten Entgelten (Zeile 17) gemacht. Wird die Kleinunternehmer-Regelung (§ 19 "
          "UStG) angewendet, ist keine Angabe in Zeile 17 erforderlich. Bitte entfernen Sie den Eintrag in Zeile 17, "
          "wenn Sie die Kleinunternehmer-Regelung anwenden.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3002203) && at.anyFieldFilled(E3002301, E3002401);
  });
}

// Offsetting needs a refund in line 119, or a corrected declaration (line 3).

void R_norv_k71_2024::mvk_USt_2022_30011(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Allg/Verrech/USt_2022_30011",
      .severity = Severity::error,
      .number = "30011",
      .field = E3001701,
      .message =
          "Sie wünschen eine Verrechnung. Es liegt jedoch kein verrechnungsfähiger Betrag vor. Bitte überprüfen Sie "
          "Ihre Eingabe in Zeile 18 zu Verrechnung des Erstattungsbetrages erwünscht / Erstattungsbetrag ist "
          "abgetreten.",
  };
  rule.check(controller, [](const Position& at) {
    // A refund is a negative amount in E3011401, so zero counts as nothing to offset: 0 and 250
    // are reported, -250 is not. E3011401 must be filled before it is read as a number; while it
    // is empty the rule stays silent. A filled E3000601 switches the rule off whatever the amount.
    return at.allFieldsFilled(E3001701, E3011401) && at.number(E3011401) >= 0 && at.allFieldsEmpty(E3000601);
  });
}

// The supplementary statement.

void R_norv_k71_2024::mvk_USt_30917(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Allg/Erg_Ang_Erkl/USt_30917",
      .severity = Severity::error,
      .number = "30917",
      .field = E3002201,
      .message =
          "Es wurde im Feld $E3002201@-2@1@1@1@1$ angegeben, dass noch weitere oder abweichende Angaben oder "
          "Sachverhalte zu berücksichtigen sind. Im Feld $E3002202@-2@1@1@1@1$ wurden jedoch keine Angaben gemacht, "
          "oder umgekehrt.",
  };
  rule.check(controller, [](const Position& at) {
    // With two fields this means exactly one is filled, which covers both directions named in the
    // message: the mark without the text and the text without the mark.
    return at.partiallyFilled(E3002201, E3002202);
  });
}

void R_norv_k71_2024::mvk_USt_2020_30937(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Allg/Erg_Ang_Erkl/USt_2020_30937",
      .severity = Severity::hint,
      .number = "30937",
      .field = E3002201,
      .message =
          "Sie haben ergänzende Angaben eingetragen, die das Finanzamt prüfen wird. Diese Eintragung ist nur zu "
          "machen, wenn über die Angaben im Formular hinaus weitere oder abweichende Angaben oder Sachverhalte "
          "berücksichtigt werden sollen. Vorsorglich weisen wir Sie darauf hin, dass Angaben zu Bankverbindung, "
          "Adresse, Stundung, Verrechnung und Einspruch hier nicht berücksichtigt werden. Bitte teilen Sie diese "
          "Angaben dem Finanzamt gesondert mit.",
  };
  rule.check(controller, [](const Position& at) {
    // Applies only when mark and text are both there, so it never appears together with
    // mvk_USt_30917. It points to no fault; it tells the user what becomes of the statement.
    return at.allFieldsFilled(E3002201, E3002202);
  });
}

}  // namespace norv_k71_2024
