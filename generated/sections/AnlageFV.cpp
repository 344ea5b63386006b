// The annex FV, in which a fiscal representative lists up to 99 businesses.
//
//   2   E3300201, E3300202  name and address of one business
//   2   E3300204            the total of its bases
//   14  E3300301            the total of all businesses

#include "generated/R_norv_k71_2024.h"
#include "generated/Rule.h"

namespace norv_k71_2024 {

using namespace fields;

// There is an entry, and each is complete.

void R_norv_k71_2024::mvk_USt_2020_31001_FV(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/FV/Aufst_aller_vertr_Unt/USt_2020_31001_FV",
      .severity = Severity::error,
      .number = "31001",
      .field = E3300201,
      .message =
          "Es wurde die Anlage FV angelegt, aber keine Eingaben zu Name, Anschrift und Summe der jeweiligen "
          "Bemessungsgrundlagen in EUR des vertretenen Unternehmers getätigt.",
  };
  rule.check(controller, [](const Position& at) {
    // One filled field in any entry is enough to silence this rule; gaps within an entry are left
    // to mvk_USt_2020_31000_FV. The total E3300301 is not in the list, so an annex holding only
    // the total is reported here and by mvk_USt_2020_31004_FV.
    return at.containerExists(Section::FV) && at.allFieldsEmpty(inAllRepetitions(E3300201, E3300202, E3300204));
  });
}

void R_norv_k71_2024::mvk_USt_2020_31000_FV(RuntimeController& controller, const IndexVector& section) const {
  static constexpr Rule rule{
      .id = "/FV/Aufst_aller_vertr_Unt/Einz/USt_2020_31000_FV",
      .severity = Severity::error,
      .number = "31000",
      .field = E3300201,
      .message =
          "Auf der Anlage FV müssen der Name, die Anschrift und die Summe der jeweiligen Bemessungsgrundlagen jedes "
          "vertretenen Unternehmers angegeben werden.",
  };
  // Each entry is judged by itself, which is why this method passes on its section argument.
  // Tested over all entries at once, a gap in one entry could not be told from a gap in another.
  rule.checkEachRepetition(controller, section, [](const Position& at) {
    // An entirely empty entry passes. A name and address without the amount are reported.
    return at.anyFieldFilled(E3300201, E3300202, E3300204) && at.partiallyFilled(E3300201, E3300202, E3300204);
  });
}

// The total.

void R_norv_k71_2024::mvk_USt_2020_31002_FV(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/FV/Aufst_aller_vertr_Unt/USt_2020_31002_FV",
      .severity = Severity::error,
      .number = "31002",
      .field = E3300301,
      .message =
          "Die auf der Anlage FV angegebene Summe der Summen der jeweiligen Bemessungsgrundlagen stimmt nicht mit der "
          "Summe der einzelnen Beträge überein.",
  };
  rule.check(controller, [](const Position& at) {
    // The sums are compared only if the total and at least one amount are present; the two cases
    // with one side missing have their own rules below. With amounts of 1000 and 500, a total of
    // 1500 passes and 1400 is reported. There is no tolerance for rounding.
    return at.allFieldsFilled(E3300301) && at.anyFieldFilled(inAllRepetitions(E3300204)) &&
           at.number(E3300301) != at.sum(inAllRepetitions(E3300204));
  });
}

void R_norv_k71_2024::mvk_USt_2020_31003_FV(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/FV/Aufst_aller_vertr_Unt/USt_2020_31003_FV",
      .severity = Severity::error,
      .number = "31003",
      .field = E3300301,
      .message =
          "Die Summe der Summen der jeweiligen Bemessungsgrundlagen auf der Anlage FV wurde nicht angegeben, es wurden "
          "jedoch die einzelnen Beträge erklärt.",
  };
  rule.check(controller, [](const Position& at) {
    // One amount in any entry is enough to require the total.
    return at.anyFieldFilled(inAllRepetitions(E3300204)) && at.allFieldsEmpty(E3300301);
  });
}

// Together with mvk_USt_2020_31002_FV and mvk_USt_2020_31003_FV this splits the cases without
// overlap: both sides present but different, total missing, amounts missing. At most one of the
// three messages appears, and none if both sides are empty.
void R_norv_k71_2024::mvk_USt_2020_31004_FV(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/FV/Aufst_aller_vertr_Unt/USt_2020_31004_FV",
      .severity = Severity::error,
      .number = "31004",
      .field = E3300301,
      .message =
          "Die Summe der Summen der jeweiligen Bemessungsgrundlagen auf der Anlage FV wurde angegeben, es wurden "
          "jedoch keine einzelnen Beträge erklärt.",
  };
  rule.check(controller, [](const Position& at) {
    return at.allFieldsFilled(E3300301) && at.allFieldsEmpty(inAllRepetitions(E3300204));
  });
}

}  // namespace norv_k71_2024
