// Tax owed on removal from a tax warehouse (§ 13a Absatz 1 Nummer 6 UStG).
//
//       basis     tax
//   57  E3102804  E3102805  supplies that preceded the removal
//   58            E3102904  total

#include "generated/R_norv_k71_2024.h"
#include "generated/Rule.h"

namespace norv_k71_2024 {

using namespace fields;

void R_norv_k71_2024::mvk_USt_30131(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Auslag_13a/USt_30131",
      .severity = Severity::error,
      .number = "30131",
      .field = E3102804,
      .message =
          "Beim Steuerschuldner bei Auslagerung (§ 13a Absatz 1 Nummer 6 UStG) für Lieferungen, die der Auslagerung "
          "vorangegangen sind (§ 4 Nummer 4a Satz 1 Buchstabe a Satz 2 UStG) müssen die Bemessungsgrundlage ohne "
          "Umsatzsteuer und die Steuer gemeinsam angegeben werden.",
  };
  rule.check(controller, [](const Position& at) {
    // Exactly one of the two fields is filled. Only their presence is tested; whether the tax fits
    // the basis is not checked here.
    return at.partiallyFilled(E3102804, E3102805);
  });
}

void R_norv_k71_2024::mvk_USt_30354(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Auslag_13a/Tabelle/Auslag_13a_Sum/USt_30354",
      .severity = Severity::error,
      .number = "30354",
      .field = E3102904,
      .message =
          "Die angegebene Summe der Umsatzsteuer, die vom Auslagerer oder Lagerhalter geschuldet wird (§ 13a Absatz 1 "
          "Nummer 6 UStG), stimmt nicht mit der Summe der einzelnen Beträge überein.",
  };
  rule.check(controller, [](const Position& at) {
    // The total has a single item, so it is compared with that one amount instead of a sum. Both
    // must be filled, as the cases with one side missing belong to the two rules below. A tax of
    // 190 with a total of 190 passes; a total of 191 is reported.
    return at.allFieldsFilled(E3102904) && at.allFieldsFilled(E3102805) && at.number(E3102904) != at.number(E3102805);
  });
}

void R_norv_k71_2024::mvk_USt_30404(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Auslag_13a/Tabelle/Auslag_13a_Sum/USt_30404",
      .severity = Severity::error,
      .number = "30404",
      .field = E3102904,
      .message =
          "Die Summe der Umsatzsteuer, die vom Auslagerer oder Lagerhalter geschuldet wird (§ 13a Absatz 1 Nummer 6 "
          "UStG) wurde nicht angegeben, es wurden jedoch die einzelnen Beträge erklärt.",
  };
  rule.check(controller, [](const Position& at) {
    // The total is required as soon as the tax is given, although it can only repeat that amount.
    // The basis plays no part: tax alone draws this message and that of mvk_USt_30131.
    return at.allFieldsEmpty(E3102904) && at.allFieldsFilled(E3102805);
  });
}

void R_norv_k71_2024::mvk_USt_30801(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Auslag_13a/Tabelle/Auslag_13a_Sum/USt_30801",
      .severity = Severity::error,
      .number = "30801",
      .field = E3102904,
      .message =
          "Die Summe der Umsatzsteuer, die vom Auslagerer oder Lagerhalter geschuldet wird (§ 13a Absatz 1 Nummer 6 "
          "UStG) wurde angegeben, es wurden jedoch keine einzelnen Beträge erklärt.",
  };
  rule.check(controller, [](const Position& at) {
    // Depends on the tax, not on the basis. If basis and total are filled but the tax is empty,
    // this rule and mvk_USt_30131 both apply, and entering the tax clears both, provided that it
    // equals the total.
    return at.allFieldsFilled(E3102904) && at.allFieldsEmpty(E3102805);
  });
}

}  // namespace norv_k71_2024
