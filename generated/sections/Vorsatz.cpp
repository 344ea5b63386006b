// The header data.

#include "generated/R_norv_k71_2024.h"
#include "generated/Rule.h"

namespace norv_k71_2024 {

using namespace fields;

// Required fields.

void R_norv_k71_2024::mvk_Bundesfinanzamtsnummer_Pflicht(RuntimeController& controller, const IndexVector&) const {
  // The field name between the dollar signs in the message is the same as in .field, so the two
  // have to be changed together.
  static constexpr Rule rule{
      .id = "/Vorsatz/Bundesfinanzamtsnummer_Pflicht",
      .severity = Severity::error,
      .number = "10436",
      .field = Bundesfinanzamtsnummer,
      .message = "Die Bundesfinanzamtsnummer muss im Feld $Bundesfinanzamtsnummer@-2@1@1$ angegeben werden.",
  };
  rule.check(controller, [](const Position& at) {
    // The condition describes the fault and not the valid state: true means the required entry is
    // missing and the error is reported.
    return at.allFieldsEmpty(Bundesfinanzamtsnummer);
  });
}

void R_norv_k71_2024::mvk_Vorsatzdaten_AbsName_Pflichtfeld_norv(RuntimeController& controller,
                                                                const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/Vorsatz/Vorsatzdaten_AbsName_Pflichtfeld_norv",
      .severity = Severity::error,
      .number = "10100",
      .field = AbsName,
      .message = "Der Absendername muss im Feld $AbsName@-2@1@1$ angegeben werden.",
  };
  rule.check(controller, [](const Position& at) {
    // The parts of the sender's data are tested by separate rules, so a header without name,
    // street and town yields three errors, each at its own field.
    return at.allFieldsEmpty(AbsName);
  });
}

void R_norv_k71_2024::mvk_Vorsatzdaten_AbsStr_Pflichtfeld_norv(RuntimeController& controller,
                                                               const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/Vorsatz/Vorsatzdaten_AbsStr_Pflichtfeld_norv",
      .severity = Severity::error,
      .number = "10110",
      .field = AbsStr,
      .message = "Die Straße des Absenders muss im Feld $AbsStr@-2@1@1$ angegeben werden.",
  };
  rule.check(controller, [](const Position& at) {
    // Only an empty field is reported; the content of the street is not examined in this section.
    return at.allFieldsEmpty(AbsStr);
  });
}

void R_norv_k71_2024::mvk_Vorsatzdaten_AbsOrt_Pflichtfeld_norv(RuntimeController& controller,
                                                               const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/Vorsatz/Vorsatzdaten_AbsOrt_Pflichtfeld_norv",
      .severity = Severity::error,
      .number = "10130",
      .field = AbsOrt,
      .message = "Der Ort des Absenders muss im Feld $AbsOrt@-2@1@1$ angegeben werden.",
  };
  rule.check(controller, [](const Position& at) {
    // The test does not depend on the street, so a missing town is reported even if the street is
    // missing too.
    return at.allFieldsEmpty(AbsOrt);
  });
}

void R_norv_k71_2024::mvk_Vorsatzdaten_Unterfallart_Pflichtfeld(RuntimeController& controller,
                                                                const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/Vorsatz/Vorsatzdaten_Unterfallart_Pflichtfeld",
      .severity = Severity::error,
      .number = "10425",
      .field = Unterfallart,
      .message = "Die Unterfallart muss im Feld $Unterfallart@-2@1@1$ angegeben werden.",
  };
  rule.check(controller, [](const Position& at) {
    // No condition on other header fields stands before this test, so the entry is required in
    // every declaration that is checked.
    return at.allFieldsEmpty(Unterfallart);
  });
}

void R_norv_k71_2024::mvk_Vorsatzdaten_Vorgang_Pflichtfeld(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/Vorsatz/Vorsatzdaten_Vorgang_Pflichtfeld",
      .severity = Severity::error,
      .number = "10427",
      .field = Vorgang,
      .message = "Der Vorgang muss im Feld $Vorgang@-2@1@1$ angegeben werden.",
  };
  rule.check(controller, [](const Position& at) {
    // As with the other required fields, the value itself is not compared with anything here.
    return at.allFieldsEmpty(Vorgang);
  });
}

void R_norv_k71_2024::mvk_Vorsatzdaten_Zeitraum_Pflichtfeld(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/Vorsatz/Vorsatzdaten_Zeitraum_Pflichtfeld",
      .severity = Severity::error,
      .number = "109000004",
      .field = Zeitraum,
      .message = "Der Zeitraum muss im Feld $Zeitraum@-2@1@1$ angegeben werden.",
  };
  rule.check(controller, [](const Position& at) {
    // An empty Zeitraum is reported here and nowhere else in this section, as
    // mvk_Vorsatzdaten_Zeitraum_VZ skips it.
    return at.allFieldsEmpty(Zeitraum);
  });
}

void R_norv_k71_2024::mvk_Vorsatzdaten_Copyright_Pflichtfeld(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/Vorsatz/Vorsatzdaten_Copyright_Pflichtfeld",
      .severity = Severity::error,
      .number = "10435",
      .field = Copyright,
      .message = "Das Copyright muss im Feld $Copyright@-2@1@1$ angegeben werden.",
  };
  rule.check(controller, [](const Position& at) {
    // Presence is sufficient; the wording of the entry is left open.
    return at.allFieldsEmpty(Copyright);
  });
}

void R_norv_k71_2024::mvk_Vorsatzdaten_OrdNrArt_Pflichtfeld(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/Vorsatz/Vorsatzdaten_OrdNrArt_Pflichtfeld",
      .severity = Severity::error,
      .number = "10423",
      .field = OrdNrArt,
      .message = "Die Art der Ordnungsnummer muss im Feld $OrdNrArt@-2@1@1$ angegeben werden.",
  };
  rule.check(controller, [](const Position& at) {
    // This has to be a rule of its own, because the two later rules on OrdNrArt and StNr stay
    // silent when OrdNrArt is empty.
    return at.allFieldsEmpty(OrdNrArt);
  });
}

void R_norv_k71_2024::mvk_Rueckuebermittlung_Bescheid_Pflichtfeld(RuntimeController& controller,
                                                                  const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/Vorsatz/Rueckuebermittlung/Rueckuebermittlung_Bescheid_Pflichtfeld",
      .severity = Severity::error,
      .number = "10438",
      .field = Bescheid,
      .message =
          "Im Feld $Bescheid@-2@1@1@1$ ist anzugeben, ob die Bereitstellung der Bescheiddaten zur elektronischen "
          "Abholung gewünscht wird.",
  };
  rule.check(controller, [](const Position& at) {
    // The filer has to answer either way. Declining is an entry too, the value "2", so an empty
    // field cannot stand for no.
    return at.allFieldsEmpty(Bescheid);
  });
}

// Identification numbers belong to the income tax.

void R_norv_k71_2024::mvk_Vorsatzdaten_ID_nicht_erlaubt(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/Vorsatz/Vorsatzdaten_ID_nicht_erlaubt",
      .severity = Severity::error,
      .number = "10079",
      .field = ID,
      .message =
          "Die Angabe einer Identifikationsnummer der steuerpflichtigen Person / Ehemann / Person A im Feld "
          "$ID@-2@1@1$ ist derzeit nur bei der Einkommensteuererklärung für unbeschränkt Steuerpflichtige ab dem "
          "Veranlagungszeitraum 2007 und bei der Einkommensteuererklärung für beschränkt Steuerpflichtige ab dem "
          "Veranlagungszeitraum 2011 erlaubt.",
  };
  rule.check(controller, [](const Position& at) {
    // Here the test is turned round compared with the required fields: a filled field is the fault
    // and an empty one is right. The content of the number does not matter.
    return at.allFieldsFilled(ID);
  });
}

void R_norv_k71_2024::mvk_Vorsatzdaten_IDEhefrau_nicht_erlaubt(RuntimeController& controller,
                                                               const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/Vorsatz/Vorsatzdaten_IDEhefrau_nicht_erlaubt",
      .severity = Severity::error,
      .number = "10080",
      .field = IDEhefrau,
      .message =
          "Die Angabe einer Identifikationsnummer der Ehefrau / Person B im Feld $IDEhefrau@-2@1@1$ ist derzeit nur "
          "bei der Einkommensteuererklärung für unbeschränkt Steuerpflichtige ab dem Veranlagungszeitraum 2007 "
          "erlaubt.",
  };
  rule.check(controller, [](const Position& at) {
    // Tested separately from ID, so a header with both numbers gets two errors, each with its own
    // explanation.
    return at.allFieldsFilled(IDEhefrau);
  });
}

// The year.

void R_norv_k71_2024::mvk_Vorsatzdaten_Zeitraum_VZ(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/Vorsatz/Vorsatzdaten_Zeitraum_VZ",
      .severity = Severity::error,
      .number = "109000005",
      .field = Zeitraum,
      .message = "Der Zeitraum im Feld $Zeitraum@-2@1@1$ muss dem Veranlagungsjahr entsprechen.",
  };
  // The lambda captures this because vz() is a member function. The rule object needs no capture,
  // as it is static.
  rule.check(controller, [this](const Position& at) {
    // Only the first four characters are compared, as a number, with the assessment year. If vz()
    // is 2024, a Zeitraum that begins with 2023 is reported. The presence test comes first so that
    // no year is read from an empty field.
    return at.allFieldsFilled(Zeitraum) && at.substringAsNumber(Zeitraum, 0, 4) != vz();
  });
}

// OrdNrArt is "S" for a filer with a tax number, "O" for one who asks for a new one.

void R_norv_k71_2024::mvk_Vorsatzdaten_OrdNrArt_NeuaufnahmeStNr(RuntimeController& controller,
                                                                const IndexVector&) const {
  // The error is attached to OrdNrArt, although StNr is the field that should be empty, since
  // either entry may be the mistaken one.
  static constexpr Rule rule{
      .id = "/Vorsatz/Vorsatzdaten_OrdNrArt_NeuaufnahmeStNr",
      .severity = Severity::error,
      .number = "10434",
      .field = OrdNrArt,
      .message =
          "Es wurde im Feld $OrdNrArt@-2@1@1$ angegeben, dass bei der Steuererklärung eine sogenannte Neuaufnahme "
          "vorgenommen werden soll, da keine Steuernummer vorhanden ist. Im Feld $StNr@-2@1@1$ wurde jedoch eine "
          "Steuernummer erklärt.",
  };
  rule.check(controller, [](const Position& at) {
    // All three parts are needed: "O" with an empty StNr is the regular case of a new
    // registration, and a filled StNr is wrong only in combination with "O".
    return at.allFieldsFilled(OrdNrArt) && at.text(OrdNrArt) == "O" && at.allFieldsFilled(StNr);
  });
}

// The counterpart of mvk_Vorsatzdaten_OrdNrArt_NeuaufnahmeStNr. As OrdNrArt cannot be "O" and "S"
// at once, at most one of the two fires.
void R_norv_k71_2024::mvk_Vorsatzdaten_OrdNrArt_Steuernummer(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/Vorsatz/Vorsatzdaten_OrdNrArt_Steuernummer",
      .severity = Severity::error,
      .number = "10433",
      .field = StNr,
      .message =
          "Es wurde im Feld $OrdNrArt@-2@1@1$ angegeben, dass die Steuererklärung mit einer vorhandenen Steuernummer "
          "abgegeben wird. Diese Steuernummer ist im Feld $StNr@-2@1@1$ zu erklären.",
  };
  rule.check(controller, [](const Position& at) {
    // The presence test on OrdNrArt keeps the text comparison away from an empty field, which
    // mvk_Vorsatzdaten_OrdNrArt_Pflichtfeld already reports. The format of a tax number that is
    // present is not checked here.
    return at.allFieldsFilled(OrdNrArt) && at.text(OrdNrArt) == "S" && at.allFieldsEmpty(StNr);
  });
}

// Bescheid is "2" if the filer does not want to fetch the notice.

void R_norv_k71_2024::mvk_Rueckuebermittlung_Bescheid_nicht_gewuenscht(RuntimeController& controller,
                                                                       const IndexVector&) const {
  // The anchor is Bescheid, the answer that contradicts the other entries, so one error covers
  // both the key and the address.
  static constexpr Rule rule{
      .id = "/Vorsatz/Rueckuebermittlung/Rueckuebermittlung_Bescheid_nicht_gewuenscht",
      .severity = Severity::error,
      .number = "10437",
      .field = Bescheid,
      .message =
          "Es wurde im Feld $Bescheid@-2@1@1@1$ angegeben, dass die Bereitstellung des Bescheids zur elektronischen "
          "Abholung nicht gewünscht wird. Daher dürfen auch keine Angaben zum Schlüssel für die Bescheidabholung und "
          "zur Adresse für die Benachrichtigung über zur Abholung bereitstehende Bescheide gemacht werden.",
  };
  rule.check(controller, [](const Position& at) {
    // The value is compared as text, not as a number. Either the key or the address is enough to
    // contradict the "2", and with another answer both may be filled without an error from this
    // rule.
    return at.allFieldsFilled(Bescheid) && at.text(Bescheid) == "2" &&
           at.anyFieldFilled(SchluesselRueckuebermittlung, AdresseRueckuebermittlung);
  });
}

}  // namespace norv_k71_2024
