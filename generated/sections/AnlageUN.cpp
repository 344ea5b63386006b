// The annex UN, for businesses established abroad.
//
//   2, 3    E3201001, E3201002  IBAN and BIC
//   4, 5    E3200901, E3200902  bank; account number outside the SEPA area
//   6       E3200904, E3200905  the business holds the account; name of another holder
//   7       E3201301, E3201401  an authorised representative, an authorised recipient is appointed
//   8, 9    E3201501, E3201601  their name and street
//   10      E3201302, E3201303  house number and its suffix; E3201304 supplements the address
//   11      E3201403, E3201404  postcode and town
//   12      E3201503, E3201504  postcode and number of the post-office box
//   16      E3201101            a refund of input tax was applied for: yes or no
//   17, 18  E3201902, E3202002  creditable amounts
//   19      E3202102            their total, carried into line 116 of the main form (E3010602)

#include "generated/R_norv_k71_2024.h"
#include "generated/Rule.h"

namespace norv_k71_2024 {

using namespace fields;

namespace {

// Lines 8, 9, 11 and 12.
constexpr auto kNameAndAddress = listOf(E3201501, E3201601, E3201403, E3201404, E3201503, E3201504);

}  // namespace

// The bank details.

void R_norv_k71_2024::mvk_USt_30610_UN(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/UN/Allg/Bank/USt_30610_UN",
      .severity = Severity::error,
      .number = "30610",
      .field = E3200902,
      .message =
          "Bei der Bankverbindung kann entweder die Angabe von Kontonummer oder IBAN/BIC verwendet werden, die "
          "gleichzeitige Angabe ist nicht erlaubt.",
  };
  rule.check(controller, [](const Position& at) {
    // Either half of the SEPA details conflicts with the account number, so a BIC alone is enough.
    return at.allFieldsFilled(E3200902) && at.anyFieldFilled(E3201001, E3201002);
  });
}

void R_norv_k71_2024::mvk_USt_30612_UN(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/UN/Allg/Bank/USt_30612_UN",
      .severity = Severity::error,
      .number = "30612",
      .field = E3201001,
      .message =
          "Bei der Angabe der Bankverbindung im SEPA-Format ist die Angabe der IBAN erforderlich. Bei Angabe einer "
          "IBAN aus Albanien, Moldawien (Republik Moldau), Monaco, Montenegro, Nordmazedonien, San Marino oder der "
          "Schweiz ist zudem die Angabe des BIC erforderlich.",
  };
  rule.check(controller, [](const Position& at) {
    // There are two separate faults under one number: a BIC without an IBAN, and an IBAN without a
    // BIC where the country requires one. The outer brackets keep the two alternatives apart.
    return (at.allFieldsEmpty(E3201001) && at.allFieldsFilled(E3201002)) ||
           (at.allFieldsFilled(E3201001) &&
            at.substring(E3201001, 0, 2).isOneOf({"AL", "MD", "MC", "ME", "MK", "SM", "CH"}) &&
            at.allFieldsEmpty(E3201002));
  });
}

void R_norv_k71_2024::mvk_USt_30613_UN(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/UN/Allg/Bank/USt_30613_UN",
      .severity = Severity::error,
      .number = "30613",
      .field = E3200901,
      .message = "Bei den Bankverbindungsdaten fehlt die Angabe des Geldinstituts.",
  };
  rule.check(controller, [](const Position& at) {
    // Any other bank detail makes the name of the bank compulsory, whichever of the two formats is
    // used.
    return at.allFieldsEmpty(E3200901) && at.anyFieldFilled(E3200902, E3201001, E3201002);
  });
}

void R_norv_k71_2024::mvk_USt_30614_UN(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/UN/Allg/Bank/USt_30614_UN",
      .severity = Severity::error,
      .number = "30614",
      .field = E3200904,
      .message = "Bei den Bankverbindungsdaten fehlt die Angabe des Kontoinhabers.",
  };
  rule.check(controller, [](const Position& at) {
    // The name of the bank counts as a bank detail here, so it alone already calls for an account
    // holder. An IBAN with nothing else draws both this message and that of mvk_USt_30613_UN.
    return at.anyFieldFilled(E3200901, E3200902, E3201001, E3201002) && at.allFieldsEmpty(E3200904, E3200905);
  });
}

void R_norv_k71_2024::mvk_USt_30615_UN(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/UN/Allg/Bank/USt_30615_UN",
      .severity = Severity::error,
      .number = "30615",
      .field = E3200904,
      .message =
          "Es wurde erklärt, dass der Kontoinhaber der Unternehmer laut den allgemeinen Angaben auf dem Hauptvordruck "
          "der Umsatzsteuer (Vordruck USt 2 A) ist, es wurde jedoch gleichzeitig ein abweichender Name des "
          "Kontoinhabers angegeben.",
  };
  rule.check(controller, [](const Position& at) {
    // The two fields exclude each other: either the business holds the account or another holder
    // is named. Together with mvk_USt_30614_UN this means that exactly one of them must be filled
    // once bank details are given.
    return at.moreThanOneFilled(E3200904, E3200905);
  });
}

// The authorised representative or recipient.

void R_norv_k71_2024::mvk_USt_30674_UN(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/UN/Allg/Vollm/USt_30674_UN",
      .severity = Severity::error,
      .number = "30674",
      .field = E3201501,
      .message =
          "Es wurden Angaben zum Bevollmächtigten/Empfangsbevollmächtigten gemacht, der Name und die Adresseingaben "
          "fehlen jedoch. Es muss der Name und entweder die Straße, Postleitzahl und Ort oder das Postfach mit "
          "zugehöriger Postleitzahl angegeben werden.",
  };
  rule.check(controller, [](const Position& at) {
    // The shared list leaves out house number, suffix and address supplement. A mark with only a
    // house number is therefore still treated as having no name and address.
    return at.anyFieldFilled(E3201301, E3201401) && at.allFieldsEmpty(kNameAndAddress);
  });
}

void R_norv_k71_2024::mvk_USt_30680_UN(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/UN/Allg/Vollm/USt_30680_UN",
      .severity = Severity::error,
      .number = "30680",
      .field = E3201301,
      .message =
          "Zur angegebenen Person fehlt die Aussage, ob es sich um den Bevollmächtigten (§ 80 AO) oder den "
          "Empfangsbevollmächtigen (§ 123 AO) handelt.",
  };
  rule.check(controller, [](const Position& at) {
    // The reverse of mvk_USt_30674_UN, over the same list, so that a field added to the list
    // changes both rules alike. One of the two marks is enough, and setting both is not reported
    // here.
    return at.anyFieldFilled(kNameAndAddress) && at.allFieldsEmpty(E3201301, E3201401);
  });
}

void R_norv_k71_2024::mvk_USt_30686_UN(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/UN/Allg/Vollm/USt_30686_UN",
      .severity = Severity::error,
      .number = "30686",
      .field = E3201601,
      .message =
          "Es wurde der Name eines Bevollmächtigten/Empfangsbevollmächtigten angegeben, die Adressangaben fehlen "
          "jedoch. Es muss entweder die Straße, Postleitzahl und Ort oder das Postfach mit zugehöriger Postleitzahl "
          "angegeben werden.",
  };
  rule.check(controller, [](const Position& at) {
    // The list is that of kNameAndAddress without the name. A single address field ends this rule,
    // and the completeness of the address then falls to mvk_USt_30685_UN or mvk_USt_30617_UN.
    return at.allFieldsFilled(E3201501) && at.allFieldsEmpty(E3201601, E3201403, E3201404, E3201503, E3201504);
  });
}

void R_norv_k71_2024::mvk_USt_30685_UN(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/UN/Allg/Vollm/USt_30685_UN",
      .severity = Severity::error,
      .number = "30685",
      .field = E3201501,
      .message =
          "Es müssen die vollständigen Adressdaten des Bevollmächtigten/Empfangsbevollmächtigten, bestehend aus Name, "
          "Straße, Postleitzahl und Ort, angegeben werden.",
  };
  rule.check(controller, [](const Position& at) {
    // Unlike in mvk_USt_30675, the first test is needed. The name belongs to both kinds of
    // address, so a name with a complete post-office box would count as partially filled here, the
    // street being empty. The first test leaves out the name and so applies the rule only once a
    // street address has been started.
    return at.anyFieldFilled(E3201601, E3201302, E3201303, E3201304, E3201403, E3201404) &&
           at.partiallyFilled(E3201501, E3201601, E3201403, E3201404);
  });
}

void R_norv_k71_2024::mvk_USt_30617_UN(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/UN/Allg/Vollm/USt_30617_UN",
      .severity = Severity::error,
      .number = "30617",
      .field = E3201503,
      .message = "Der Name, das Postfach und die zugehörige Postleitzahl müssen immer gemeinsam angegeben werden.",
  };
  rule.check(controller, [](const Position& at) {
    // The first test again omits the name, for the same reason: without it, a name with a complete
    // street address would be reported for lacking a post-office box. With the box number filled
    // and the name missing, the rule applies even if the postcode is there.
    return at.anyFieldFilled(E3201503, E3201504) && at.partiallyFilled(E3201501, E3201503, E3201504);
  });
}

void R_norv_k71_2024::mvk_USt_30616_UN(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/UN/Allg/Vollm/USt_30616_UN",
      .severity = Severity::error,
      .number = "30616",
      .field = E3201302,
      .message = "Es wurde ein Hausnummerzusatz angegeben, jedoch keine Hausnummer.",
  };
  rule.check(controller, [](const Position& at) {
    // The same test as mvk_USt_30092 makes for the business itself, here on the fields of the
    // representative.
    return at.allFieldsFilled(E3201303) && at.allFieldsEmpty(E3201302);
  });
}

void R_norv_k71_2024::mvk_USt_30684_UN(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/UN/Allg/Vollm/USt_30684_UN",
      .severity = Severity::hint,
      .number = "30684",
      .field = E3201302,
      .message = "Es wurde eine Straße eingegeben, aber keine Hausnummer. Bitte die Hausnummer ergänzen.",
  };
  rule.check(controller, [](const Position& at) {
    // Only a hint, as for the business itself in mvk_USt_30097. mvk_USt_30685_UN accordingly
    // doesn't list the house number among its required fields.
    return at.allFieldsFilled(E3201601) && at.allFieldsEmpty(E3201302);
  });
}

// The refund procedure.

void R_norv_k71_2024::mvk_USt_30673_UN(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/UN/VoSt_Verguet_BZSt/USt_30673_UN",
      .severity = Severity::error,
      .number = "30673",
      .field = E3201101,
      .message =
          "Auf der Anlage UN wurden Eintragungen getätigt, es wurde jedoch keine Aussage zum Antrag auf Vergütung von "
          "Vorsteuern gemacht.",
  };
  rule.check(controller, [](const Position& at) {
    // Either answer, yes or no, satisfies the rule; only silence is reported. Since mvk_USt_30087
    // demands the annex of a business established abroad, the two rules together make such a
    // business answer the question.
    return at.containerExists(Section::UN) && at.allFieldsEmpty(E3201101);
  });
}

// The creditable amounts.

void R_norv_k71_2024::mvk_USt_30348_UN(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/UN/Anrech_Betr/USt_30348_UN",
      .severity = Severity::error,
      .number = "30348",
      .field = E3202102,
      .message =
          "Die angegebene Summe der anrechenbaren Beträge stimmt nicht mit der Summe der einzelnen Beträge überein.",
  };
  rule.check(controller, [](const Position& at) {
    // The total is checked only when at least one of the two amounts is filled. With 300 and 200,
    // a total of 500 passes and 450 is reported.
    return at.allFieldsFilled(E3202102) && at.anyFieldFilled(E3201902, E3202002) &&
           at.number(E3202102) != at.sum(E3201902, E3202002);
  });
}

void R_norv_k71_2024::mvk_USt_30418_UN(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/UN/Anrech_Betr/USt_30418_UN",
      .severity = Severity::error,
      .number = "30418",
      .field = E3202102,
      .message =
          "Die Summe der anrechenbaren Beträge wurde nicht angegeben, es wurden jedoch die einzelnen Beträge erklärt.",
  };
  rule.check(controller, [](const Position& at) {
    // One of the two amounts is enough to require the total, even though the total then merely
    // repeats it.
    return at.allFieldsEmpty(E3202102) && at.anyFieldFilled(E3201902, E3202002);
  });
}

void R_norv_k71_2024::mvk_USt_30950_UN(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/UN/Anrech_Betr/USt_30950_UN",
      .severity = Severity::error,
      .number = "30950",
      .field = E3202102,
      .message = "Die Summe der anrechenbaren Beträge wurde angegeben, es wurden jedoch keine Einzelwerte erklärt.",
  };
  rule.check(controller, [](const Position& at) {
    // The counterpart of mvk_USt_30418_UN. A total with no amounts is reported here, because
    // mvk_USt_30348_UN passes over it.
    return at.allFieldsFilled(E3202102) && at.allFieldsEmpty(E3201902, E3202002);
  });
}

void R_norv_k71_2024::mvk_USt_30545_UN(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/UN/Anrech_Betr/USt_30545_UN",
      .severity = Severity::error,
      .number = "30545",
      .field = E3202102,
      .message =
          "Die Summe der anrechenbaren Beträge wurde in das Schema zur Berechnung der zu entrichtenden Umsatzsteuer "
          "eingetragen, das zu übertragende Feld selbst wurde jedoch nicht gefüllt.",
  };
  rule.check(controller, [](const Position& at) {
    // Links the annex to the main form. Only the presence of the two fields is compared, not their
    // values. If an amount is filled, the total is empty and the main form already carries a
    // figure, this message and that of mvk_USt_30418_UN both appear.
    return at.allFieldsFilled(E3010602) && at.allFieldsEmpty(E3202102);
  });
}

}  // namespace norv_k71_2024
