// The person who helped to prepare the declaration.
//
//   E3002506            client number
//   E3002501            name
//   E3002503, E3002504  street; postcode and town
//   E3002602            the preparer is authorised to give tax help

#include "generated/R_norv_k71_2024.h"
#include "generated/Rule.h"

namespace norv_k71_2024 {

using namespace fields;

// The client number E3002506 is what triggers this rule. Without it, a missing name or address of
// the preparer is not reported here.
void R_norv_k71_2024::mvk_USt_2021_30944(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Mitwirk/Bearb/USt_2021_30944",
      .severity = Severity::error,
      .number = "30944",
      .field = E3002501,
      .message =
          "Die Angabe einer Mandantennummer ist dem Mitwirkenden an der Steuererklärung vorbehalten, daher müssen bei "
          "Angabe einer Mandantennummer auch Angaben zum Namen und zur Straßenadresse (bestehend aus Straße und "
          "Hausnummer sowie Postleitzahl und Ort) des Mitwirkenden an der Steuererklärung getätigt werden.",
  };
  rule.check(controller, [](const Position& at) {
    // One gap among the three fields suffices: name and street without postcode and town is
    // reported. The error is attached to the name E3002501 even when the name is filled and
    // another entry is missing.
    return at.anyFieldFilled(E3002506) && at.anyFieldEmpty(E3002501, E3002503, E3002504);
  });
}

void R_norv_k71_2024::mvk_USt_2021_30945(RuntimeController& controller, const IndexVector&) const {
  // The severity is hint, not error, because the message only calls the combination implausible: a
  // client number is usually, but not necessarily, used by tax advisers.
  static constexpr Rule rule{
      .id = "/USt2A/Mitwirk/Bearb/USt_2021_30945",
      .severity = Severity::hint,
      .number = "30945",
      .field = E3002602,
      .message =
          "Es wurden Angaben im Feld Mandantennummer getätigt, die Mitwirkung einer selbständig und "
          "eigenverantwortlich tätigen und zur Hilfeleistung in Steuersachen nach §§ 3 und 4 des "
          "Steuerberatungsgesetzes befugten Person oder Vereinigung wurde jedoch nicht angegeben. Da die "
          "Mandantennummer in der Regel von Angehörigen der steuerberatenden Berufe verwendet wird, erscheint dies "
          "unplausibel. Sofern die Steuererklärung unter Mitwirkung einer selbständig und eigenverantwortlich tätigen "
          "und zur Hilfeleistung in Steuersachen nach §§ 3 und 4 des Steuerberatungsgesetzes befugten Person oder "
          "Vereinigung erfolgt ist, geben Sie dies bitte entsprechend an.",
  };
  rule.check(controller, [](const Position& at) {
    // This test is independent of the name and address. A client number entered alone therefore
    // triggers both this hint and the error of mvk_USt_2021_30944.
    return at.anyFieldFilled(E3002506) && at.allFieldsEmpty(E3002602);
  });
}

}  // namespace norv_k71_2024
