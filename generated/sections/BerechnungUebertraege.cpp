// The computation of the tax: lines that take over the total of another section. Where a test is missing here, that
// section makes it.
//
//   line            takes over
//   102  E3009201   37   E3006001  taxable turnover
//   103  E3009401   56   E3101501  intra-Community acquisitions
//   104  E3009602   58   E3102904  removal from a tax warehouse
//   105  E3009501   64   E3102401  triangular transactions
//   106  E3009502   68   E3102601  tax owed under § 13b UStG
//   108  E3009901   87   E3006901  deductible input tax
//   109  E3010001   101  E3008901  input tax deductible afterwards
//   111  E3009701   101  E3008902  input tax to be repaid
//   116  E3010602   UN   E3202102  creditable amounts

#include "generated/R_norv_k71_2024.h"
#include "generated/Rule.h"

namespace norv_k71_2024 {

using namespace fields;

// A total that was not carried over.

void R_norv_k71_2024::mvk_USt_30180(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Berech_USt/USt_30180",
      .severity = Severity::error,
      .number = "30180",
      .field = E3009401,
      .message =
          "Die Summe der Umsatzsteuer auf innergemeinschaftliche Erwerbe wurde nicht in das Schema zur Berechnung der "
          "zu entrichtenden Umsatzsteuer übertragen.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3101501) && at.allFieldsEmpty(E3009401);
  });
}

void R_norv_k71_2024::mvk_USt_30193(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Berech_USt/USt_30193",
      .severity = Severity::error,
      .number = "30193",
      .field = E3009602,
      .message =
          "Die Summe der Umsatzsteuer, die vom Auslagerer oder Lagerhalter geschuldet wird (§ 13a Absatz 1 Nummer 6 "
          "UStG), wurde nicht in das Schema zur Berechnung der zu entrichtenden Umsatzsteuer übertragen.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3102904) && at.allFieldsEmpty(E3009602);
  });
}

void R_norv_k71_2024::mvk_USt_30190(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Berech_USt/USt_30190",
      .severity = Severity::error,
      .number = "30190",
      .field = E3009501,
      .message =
          "Die Summe der Umsatzsteuer, die vom letzten Abnehmer im innergemeinschaftlichen Dreiecksgeschäft geschuldet "
          "wird (§ 25b Absatz 2 UStG), wurde nicht in das Schema zur Berechnung der zu entrichtenden Umsatzsteuer "
          "übertragen.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3102401) && at.allFieldsEmpty(E3009501);
  });
}

void R_norv_k71_2024::mvk_USt_30146(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Berech_USt/USt_30146",
      .severity = Severity::error,
      .number = "30146",
      .field = E3009502,
      .message =
          "Die Summe der Umsatzsteuer, die vom Leistungsempfänger nach § 13b UStG geschuldet wird, wurde nicht in das "
          "Schema zur Berechnung der zu entrichtenden Umsatzsteuer übertragen.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3102601) && at.allFieldsEmpty(E3009502);
  });
}

void R_norv_k71_2024::mvk_USt_30225(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Berech_USt/USt_30225",
      .severity = Severity::error,
      .number = "30225",
      .field = E3010602,
      .message =
          "Die Summe der anrechenbaren Beträge wurde nicht in das Schema zur Berechnung der zu entrichtenden "
          "Umsatzsteuer übertragen.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3202102) && at.allFieldsEmpty(E3010602);
  });
}

// A total that arrived changed.

void R_norv_k71_2024::mvk_USt_30270(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Berech_USt/USt_30270",
      .severity = Severity::error,
      .number = "30270",
      .field = E3009401,
      .message =
          "Die Summe der Umsatzsteuer auf innergemeinschaftliche Erwerbe wurde fehlerhaft in das Schema zur Berechnung "
          "der zu entrichtenden Umsatzsteuer übertragen.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3009401) && at.allFieldsFilled(E3101501) && at.number(E3009401) != at.number(E3101501);
  });
}

void R_norv_k71_2024::mvk_USt_30311(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Berech_USt/USt_30311",
      .severity = Severity::error,
      .number = "30311",
      .field = E3009602,
      .message =
          "Die Summe der Umsatzsteuer, die vom Auslagerer oder Lagerhalter geschuldet wird (§ 13a Absatz 1 Nummer 6 "
          "UStG), wurde fehlerhaft in das Schema zur Berechnung der zu entrichtenden Umsatzsteuer übertragen.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3009602) && at.allFieldsFilled(E3102904) && at.number(E3009602) != at.number(E3102904);
  });
}

void R_norv_k71_2024::mvk_USt_30280(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Berech_USt/USt_30280",
      .severity = Severity::error,
      .number = "30280",
      .field = E3009501,
      .message =
          "Die Summe der Umsatzsteuer, die vom letzten Abnehmer im innergemeinschaftlichen Dreiecksgeschäft geschuldet "
          "wird (§ 25b Absatz 2 UStG), wurde fehlerhaft in das Schema zur Berechnung der zu entrichtenden Umsatzsteuer "
          "übertragen.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3009501) && at.allFieldsFilled(E3102401) && at.number(E3009501) != at.number(E3102401);
  });
}

void R_norv_k71_2024::mvk_USt_30283(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Berech_USt/USt_30283",
      .severity = Severity::error,
      .number = "30283",
      .field = E3009502,
      .message =
          "Die Summe der Umsatzsteuer, die vom Leistungsempfänger nach § 13b UStG geschuldet wird, wurde fehlerhaft in "
          "das Schema zur Berechnung der zu entrichtenden Umsatzsteuer übertragen.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3009502) && at.allFieldsFilled(E3102601) && at.number(E3009502) != at.number(E3102601);
  });
}

void R_norv_k71_2024::mvk_USt_30313(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Berech_USt/USt_30313",
      .severity = Severity::error,
      .number = "30313",
      .field = E3010602,
      .message =
          "Die Summe der anrechenbaren Beträge wurde fehlerhaft in das Schema zur Berechnung der zu entrichtenden "
          "Umsatzsteuer übertragen.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3010602) && at.allFieldsFilled(E3202102) && at.number(E3010602) != at.number(E3202102);
  });
}

// A line without its total.

void R_norv_k71_2024::mvk_USt_30452(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Berech_USt/USt_30452",
      .severity = Severity::error,
      .number = "30452",
      .field = E3009201,
      .message =
          "Die Summe der Umsatzsteuer auf steuerpflichtige Lieferungen, sonstige Leistungen und unentgeltliche "
          "Wertabgaben wurde in das Schema zur Berechnung der zu entrichtenden Umsatzsteuer eingetragen, das zu "
          "übertragende Feld selbst wurde jedoch nicht gefüllt.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3009201) && at.allFieldsEmpty(E3006001);
  });
}

void R_norv_k71_2024::mvk_USt_30490(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Berech_USt/USt_30490",
      .severity = Severity::error,
      .number = "30490",
      .field = E3009401,
      .message =
          "Die Summe der Umsatzsteuer auf innergemeinschaftliche Erwerbe wurde in das Schema zur Berechnung der zu "
          "entrichtenden Umsatzsteuer eingetragen, das zu übertragende Feld selbst wurde jedoch nicht gefüllt.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3009401) && at.allFieldsEmpty(E3101501);
  });
}

void R_norv_k71_2024::mvk_USt_30540(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Berech_USt/USt_30540",
      .severity = Severity::error,
      .number = "30540",
      .field = E3009602,
      .message =
          "Die Summe der Umsatzsteuer, die vom Auslagerer oder Lagerhalter geschuldet wird (§ 13a Absatz 1 Nummer 6 "
          "UStG), wurde in das Schema zur Berechnung der zu entrichtenden Umsatzsteuer eingetragen. Das zu "
          "übertragende Feld selbst wurde jedoch nicht gefüllt.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3009602) && at.allFieldsEmpty(E3102904);
  });
}

void R_norv_k71_2024::mvk_USt_30500(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Berech_USt/USt_30500",
      .severity = Severity::error,
      .number = "30500",
      .field = E3009501,
      .message =
          "Die Summe der Umsatzsteuer, die vom letzten Abnehmer im innergemeinschaftlichen Dreiecksgeschäft geschuldet "
          "wird (§ 25b Absatz 2 UStG), wurde in das Schema zur Berechnung der zu entrichtenden Umsatzsteuer "
          "eingetragen, das zu übertragende Feld selbst wurde jedoch nicht gefüllt.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3009501) && at.allFieldsEmpty(E3102401);
  });
}

void R_norv_k71_2024::mvk_USt_30503(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Berech_USt/USt_30503",
      .severity = Severity::error,
      .number = "30503",
      .field = E3009502,
      .message =
          "Die Summe der Umsatzsteuer, die vom Leistungsempfänger nach § 13b UStG geschuldet wird, wurde in das Schema "
          "zur Berechnung der zu entrichtenden Umsatzsteuer eingetragen, das zu übertragende Feld selbst wurde jedoch "
          "nicht gefüllt.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3009502) && at.allFieldsEmpty(E3102601);
  });
}

void R_norv_k71_2024::mvk_USt_30460(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Berech_USt/USt_30460",
      .severity = Severity::error,
      .number = "30460",
      .field = E3009901,
      .message =
          "Die Summe der abziehbaren Vorsteuerbeträge wurde in das Schema zur Berechnung der zu entrichtenden "
          "Umsatzsteuer eingetragen, das zu übertragende Feld selbst wurde jedoch nicht gefüllt.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3009901) && at.allFieldsEmpty(E3006901);
  });
}

void R_norv_k71_2024::mvk_USt_30470(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Berech_USt/USt_30470",
      .severity = Severity::error,
      .number = "30470",
      .field = E3010001,
      .message =
          "Die Summe der Vorsteuerbeträge, die auf Grund des § 15a UStG nachträglich abziehbar sind, wurde in das "
          "Schema zur Berechnung der zu entrichtenden Umsatzsteuer eingetragen, das zu übertragende Feld selbst wurde "
          "jedoch nicht gefüllt.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3010001) && at.allFieldsEmpty(E3008901);
  });
}

void R_norv_k71_2024::mvk_USt_30480(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Berech_USt/USt_30480",
      .severity = Severity::error,
      .number = "30480",
      .field = E3009701,
      .message =
          "Die Summe der Vorsteuerbeträge, die auf Grund des § 15a UStG zurückzuzahlen sind, wurde in das Schema zur "
          "Berechnung der zu entrichtenden Umsatzsteuer eingetragen, das zu übertragende Feld selbst wurde jedoch "
          "nicht gefüllt.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3009701) && at.allFieldsEmpty(E3008902);
  });
}

}  // namespace norv_k71_2024
