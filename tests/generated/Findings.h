#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "generated/ERValidator_norv_k71_2024.h"
#include "tests/support/Declarations.h"
#include "tests/support/FakeDefdatenSteuernummer.h"
#include "tests/support/RuntimeFakes.h"

namespace norv_k71_2024::test {

using namespace sivrelrules_54_0;
using namespace sivrelrules_54_0::test;
using Texts = std::vector<std::string>;

inline Texts words(std::string_view text) {
  Texts all = split(text, ' ');
  std::erase(all, "");
  return all;
}

/// The declaration as the plug-in hands it to the validator.
inline Declaration enriched(Declaration declaration) {
  return declaration.set("Bundesfinanzamtsnummer", std::string(kFinanzamt));
}

/// A valid value for the field; not 0 if it is an amount.
inline const std::string& sampleValue(std::string_view field) {
  // clang-format off
  static const Declaration samples = enriched(fullDeclaration()).set({
      {"E3000601", "1"}, {"E3001701", "1"}, {"E3002201", "1"}, {"E3002202", "Siehe Anschreiben"},
      {"E3002301", "8000"}, {"E3002401", "19500"}, {"E3105102", "700"}, {"E3105602", "50000"}, {"E3010501", "12,00"},
      {"E3200902", "4711"}, {"E3200905", "Max Muster"}, {"Informationsteil", "X"}, {"HinweisUStBescheid", "X"},
      {"ID", "86095742719"}, {"IDEhefrau", "47036892816"}, {"Ordnungsbegriff", "9181000000001"}, {"TeleNummer", "A1B"},
      {"ArtRueckuebermittlung", "INTERNET"}, {"SchluesselRueckuebermittlung", "QUJD"},
      {"AdresseRueckuebermittlung", "erika@example.org"},
  });
  // clang-format on
  return samples.get(field.substr(0, field.find('[')));
}

/// "E3009901=5,00 E3000601 -E3006901" sets the first field, gives the second its sample value and clears the third.
inline Declaration changed(Declaration declaration, std::string_view changes) {
  for (const std::string& change : words(changes)) {
    const std::size_t equals = change.find('=');
    if (change.front() == '-') {
      declaration.clear(change.substr(1));
    } else {
      declaration.set(change.substr(0, equals),
                      equals == change.npos ? sampleValue(change) : change.substr(equals + 1));
    }
  }
  return declaration;
}

/// Validates through the exported factory, on a day after the year of the declaration.
struct Validation {
  Validation() {
    parameter.defdatenSteuernummer = &steuernummern;
    parameter.pruefDatum = DateTime(Date(2025, 5, 20));
    logger.enabled = false;
  }

  std::vector<Finding> findings(const Declaration& declaration) {
    const FakeDaten daten(declaration.werte());
    FakeErgebnis ergebnis;
    validator->checkAll(&daten, {}, &ergebnis, parameter, &logger);
    return ergebnis.findings;
  }

  /// The findings in their order, each as "30270 E3009401", "hint 30097 E3001203", "31000 E3300201[2]" or
  /// "formal E3009401".
  Texts summary(const Declaration& declaration) {
    Texts all;
    for (const Finding& finding : findings(declaration)) {
      const std::size_t bracket = finding.field.find('[');
      all.push_back(concat(
          finding.severity == Severity::error  ? ""
          : finding.severity == Severity::hint ? "hint "
                                               : "info ",
          finding.origin == "formalePruefung" ? "formal" : finding.key, ' ',
          finding.field.substr(finding.field.rfind('/') + 1),
          bracket == std::string::npos ? "" : finding.field.substr(bracket, finding.field.find(']') + 1 - bracket)));
    }
    return all;
  }

  std::unique_ptr<const ERValidator_norv_k71_2024, decltype(&ReleaseERValidator_norv_k71_2024)> validator{
      ErzeugeERValidator_norv_k71_2024(), ReleaseERValidator_norv_k71_2024};
  FakeDefdatenSteuernummer steuernummern;
  ValidationParameters parameter;
  FakeLogger logger;
};

}  // namespace norv_k71_2024::test
