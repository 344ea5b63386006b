// Line 3, E3000601: the mark of a corrected declaration.

#include "generated/R_norv_k71_2024.h"
#include "generated/Rule.h"

namespace norv_k71_2024 {

using namespace fields;

void R_norv_k71_2024::mvk_USt_2024_30002(RuntimeController& controller, const IndexVector&) const {
  static constexpr Rule rule{
      .id = "/USt2A/Ber_Erkl/USt_2024_30002",
      .severity = Severity::hint,
      .number = "30002",
      .field = E3000601,
      .message =
          "Sie haben in Zeile 3 angegeben, dass es sich um eine berichtigte Erklärung handelt. Bitte die Zeile 3 nur "
          "angeben, wenn Sie eine bereits übermittelte Erklärung berichtigen wollen. Falls Sie die Daten aus dem "
          "Vorjahr übernommen haben, ist die Zeile 3 gegebenenfalls noch aus dem Vorjahr versorgt. In diesem Fall "
          "bitte die Zeile 3 entfernen.",
  };
  rule.check(controller, [](const Position& at) {
    // A filled mark is enough, even in a genuine correction, because the test does not look at
    // whether an earlier declaration was sent. With severity error the rule would object to valid
    // corrections too; as a hint it asks the user to check the entry.
    return at.allFieldsFilled(E3000601);
  });
}

}  // namespace norv_k71_2024
