// The computation of the tax: lines that follow from the lines above them.
//
//   107  E3009801  subtotal: lines 102 to 106
//   110  E3010201  remaining amount: line 107 less 108 (E3009901) and 109 (E3010001)
//   115  E3010601  tax or surplus: lines 110 to 114
//   117  E3011101  remaining tax or surplus: line 115 less 116 (E3010602)
//   119  E3011401  final payment or refund: line 117 less the advance payments in 118 (E3011301)

#include "generated/R_norv_k71_2024.h"
#include "generated/Rule.h"

namespace norv_k71_2024 {

using namespace fields;

namespace {

// The tax of each section.
constexpr auto kLines102To106 = listOf(E3009201, E3009401, E3009501, E3009502, E3009602);

// The remaining amount and what is added to it.
constexpr auto kLines110To114 = listOf(E3010201, E3009701, E3010301, E3010401, E3010501);

}  // namespace

// Line 107.

void R_norv_k71_2024::mvk_USt_30630(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Berech_USt/USt_30630",
      .severity = Severity::error,
      .number = "30630",
      .field = E3009801,
      .message =
          "Die angegebene Zwischensumme in der Berechnung der zu entrichtenden Umsatzsteuer stimmt nicht mit der Summe "
          "der Beträge aus den Zeilen 102 bis 106 des Hauptvordrucks der Umsatzsteuer (Vordruck USt 2 A) überein.",
  };
  // The lambda describes the fault, not the valid state: it returns true when the message applies.
  // It captures nothing, so all it knows comes from the position it is given.
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3009801) && at.anyFieldFilled(kLines102To106) &&
           at.number(E3009801) != at.sum(kLines102To106);
  });
}

void R_norv_k71_2024::mvk_USt_30905(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Berech_USt/USt_30905",
      .severity = Severity::error,
      .number = "30905",
      .field = E3009801,
      .message =
          "Die angegebene Zwischensumme in der Berechnung der zu entrichtenden Umsatzsteuer wurde angegeben, es wurden "
          "jedoch keine Beträge aus den Zeilen 102 bis 106 des Hauptvordrucks der Umsatzsteuer (Vordruck USt 2 A) "
          "erklärt.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3009801) && at.allFieldsEmpty(kLines102To106);
  });
}

void R_norv_k71_2024::mvk_USt_30912(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Berech_USt/USt_30912",
      .severity = Severity::error,
      .number = "30912",
      .field = E3009801,
      .message =
          "Die Zwischensumme in der Berechnung der zu entrichtenden Umsatzsteuer wurde nicht angegeben, es wurden "
          "jedoch die einzelnen Beträge erklärt.",
  };
  rule.check(controller, [](const Position& at) {
    return at.anyFieldFilled(kLines102To106) && at.allFieldsEmpty(E3009801);
  });
}

// Line 110.

void R_norv_k71_2024::mvk_USt_30632(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Berech_USt/USt_30632",
      .severity = Severity::error,
      .number = "30632",
      .field = E3010201,
      .message =
          "Der angegebene verbleibende Betrag in der Berechnung der zu entrichtenden Umsatzsteuer stimmt nicht mit der "
          "Differenz der Beträge aus den Zeilen 107 bis 109 des Hauptvordrucks der Umsatzsteuer (Vordruck USt 2 A) "
          "überein.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3010201) && at.anyFieldFilled(E3009801, E3009901, E3010001) &&
           at.number(E3010201) != at.number(E3009801) - at.number(E3009901) - at.number(E3010001);
  });
}

void R_norv_k71_2024::mvk_USt_30907(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Berech_USt/USt_30907",
      .severity = Severity::error,
      .number = "30907",
      .field = E3010201,
      .message =
          "Der angegebene verbleibende Betrag in der Berechnung der zu entrichtenden Umsatzsteuer wurde angegeben, es "
          "wurden jedoch keine Beträge aus den Zeilen 107 bis 109 des Hauptvordrucks der Umsatzsteuer (Vordruck USt 2 "
          "A) erklärt.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3010201) && at.allFieldsEmpty(E3009801, E3009901, E3010001);
  });
}

void R_norv_k71_2024::mvk_USt_30913(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Berech_USt/USt_30913",
      .severity = Severity::error,
      .number = "30913",
      .field = E3010201,
      .message =
          "Der verbleibende Betrag wurde in der Berechnung der zu entrichtenden Umsatzsteuer nicht angegeben, es "
          "wurden aber in den Zeilen 107 bis 109 des Hauptvordrucks der Umsatzsteuer (Vordruck USt 2 A) Angaben "
          "getätigt.",
  };
  rule.check(controller, [](const Position& at) {
    return at.anyFieldFilled(E3009801, E3009901, E3010001) && at.allFieldsEmpty(E3010201);
  });
}

// Line 115.

void R_norv_k71_2024::mvk_USt_30634(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Berech_USt/USt_30634",
      .severity = Severity::error,
      .number = "30634",
      .field = E3010601,
      .message =
          "Die angegebene Umsatzsteuer / der angegebene Überschuss in der Berechnung der zu entrichtenden Umsatzsteuer "
          "stimmt nicht mit der Summe der Beträge aus den Zeilen 110 bis 114 des Hauptvordrucks der Umsatzsteuer "
          "(Vordruck USt 2 A) überein.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3010601) && at.anyFieldFilled(kLines110To114) &&
           at.number(E3010601) != at.sum(kLines110To114);
  });
}

void R_norv_k71_2024::mvk_USt_30909(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Berech_USt/USt_30909",
      .severity = Severity::error,
      .number = "30909",
      .field = E3010601,
      .message =
          "Die angegebene Umsatzsteuer / der angegebene Überschuss in der Berechnung der zu entrichtenden Umsatzsteuer "
          "wurde angegeben, es wurden jedoch keine Beträge aus den Zeilen 110 bis 114 des Hauptvordrucks der "
          "Umsatzsteuer (Vordruck USt 2 A) erklärt.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3010601) && at.allFieldsEmpty(kLines110To114);
  });
}

void R_norv_k71_2024::mvk_USt_30914(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Berech_USt/USt_30914",
      .severity = Severity::error,
      .number = "30914",
      .field = E3010601,
      .message =
          "Es wurden Angaben in den Zeilen 110 bis 114 des Hauptvordrucks der Umsatzsteuer (Vordruck USt 2 A) "
          "getätigt, die Umsatzsteuer / der Überschuss wurde jedoch in der Berechnung der zu entrichtenden "
          "Umsatzsteuer nicht erklärt.",
  };
  rule.check(controller, [](const Position& at) {
    return at.anyFieldFilled(kLines110To114) && at.allFieldsEmpty(E3010601);
  });
}

// Line 117.

void R_norv_k71_2024::mvk_USt_30070(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Berech_USt/Tabelle/Verbl_USt/USt_30070",
      .severity = Severity::error,
      .number = "30070",
      .field = E3011101,
      .message =
          "Die verbleibende Umsatzsteuer / der verbleibende Überschuss ist in jedem Fall auszufüllen (Selbstberechnete "
          "USt / Überschuss des Unternehmers).",
  };
  rule.check(controller, [](const Position& at) {
    // No other field is consulted, so the line is required even in a declaration without turnover.
    // Entering 0 satisfies the test, and 30910 lets that 0 stand.
    return at.allFieldsEmpty(E3011101);
  });
}

void R_norv_k71_2024::mvk_USt_30636(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Berech_USt/Tabelle/Verbl_USt/USt_30636",
      .severity = Severity::error,
      .number = "30636",
      .field = E3011101,
      .message =
          "Die angegebene verbleibende Umsatzsteuer / der angegebene verbleibende Überschuss in der Berechnung der zu "
          "entrichtenden Umsatzsteuer stimmt nicht mit der Differenz der Beträge aus den Zeilen 115 und 116 des "
          "Hauptvordrucks der Umsatzsteuer (Vordruck USt 2 A) überein.",
  };
  rule.check(controller, [](const Position& at) {
    // Unlike the other lines of the computation, this one may be off by ten euros.
    return at.allFieldsFilled(E3011101) && at.anyFieldFilled(E3010601, E3010602) &&
           differByMoreThan10(at.number(E3011101), at.number(E3010601) - at.number(E3010602));
  });
}

void R_norv_k71_2024::mvk_USt_30910(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Berech_USt/Tabelle/Verbl_USt/USt_30910",
      .severity = Severity::error,
      .number = "30910",
      .field = E3011101,
      .message =
          "Die angegebene verbleibende Umsatzsteuer / der angegebene verbleibende Überschuss in der Berechnung der zu "
          "entrichtenden Umsatzsteuer wurde erklärt, es wurden jedoch keine Beträge aus den Zeilen 115 und 116 des "
          "Hauptvordrucks der Umsatzsteuer (Vordruck USt 2 A) angegeben.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3011101) && at.number(E3011101) != 0 && at.allFieldsEmpty(E3010601, E3010602);
  });
}

// Lines 118 and 119.

void R_norv_k71_2024::mvk_USt_30915(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Berech_USt/Tabelle/Verbl_USt/USt_30915",
      .severity = Severity::error,
      .number = "30915",
      .field = E3011301,
      .message =
          "Das Vorauszahlungssoll ist in jedem Fall auszufüllen. Wurden keine Vorauszahlungen geleistet, ist der Wert "
          "\"0,00\" einzutragen.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsEmpty(E3011301);
  });
}

void R_norv_k71_2024::mvk_USt_30620(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Berech_USt/Tabelle/Zahl_Erstatt/USt_30620",
      .severity = Severity::error,
      .number = "30620",
      .field = E3011401,
      .message = "Die Abschlusszahlung / der Erstattungsanspruch ist in jedem Fall auszufüllen.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsEmpty(E3011401);
  });
}

void R_norv_k71_2024::mvk_USt_30638(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Berech_USt/Tabelle/Zahl_Erstatt/USt_30638",
      .severity = Severity::error,
      .number = "30638",
      .field = E3011401,
      .message =
          "Die angegebene Abschlusszahlung / der angegebene Erstattungsanspruch in der Berechnung der zu entrichtenden "
          "Umsatzsteuer stimmt nicht mit der Differenz der Beträge aus den Zeilen 117 und 118 des Hauptvordrucks der "
          "Umsatzsteuer (Vordruck USt 2 A) überein.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3011401) && at.anyFieldFilled(E3011101, E3011301) &&
           at.number(E3011401) != at.number(E3011101) - at.number(E3011301);
  });
}

void R_norv_k71_2024::mvk_USt_30911(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Berech_USt/Tabelle/Zahl_Erstatt/USt_30911",
      .severity = Severity::error,
      .number = "30911",
      .field = E3011401,
      .message =
          "Die angegebene Abschlusszahlung / der angegebene Erstattungsanspruch in der Berechnung der zu entrichtenden "
          "Umsatzsteuer wurde erklärt, es wurden jedoch keine Beträge aus den Zeilen 117 und 118 des Hauptvordrucks "
          "der Umsatzsteuer (Vordruck USt 2 A) angegeben.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3011401) && at.allFieldsEmpty(E3011101, E3011301);
  });
}

}  // namespace norv_k71_2024
