#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "rules/RunState.h"
#include "rules/RuntimeController.h"
#include "rules/ValidationParameters.h"
#include "rules/metadata/DarstellungsOptionen.h"
#include "tests/rules/References.h"
#include "tests/support/Values.h"

// The controller's services over a run state that is filled directly, so that a test can give any text to any field.
// What needs the formal check or the reporting of findings uses RuleRun.
namespace sivrelrules_54_0::test {

/// In place of a value: the field has a formal error.
inline constexpr std::string_view kFaulty = "!";

struct RunParts {
  explicit RunParts(const IMetaDataValidierung& metadata) : data(metadata, parameters, options) {}

  ValidationParameters parameters{.pruefDatum = dateTime("2025-03-04 05:06:07")};
  DarstellungsOptionen options{',', {}, 2024};
  ValidationLogger logger{nullptr};
  RunState data;
};

class ControllerRun : public RunParts, public RuntimeController {
 public:
  using Values = std::initializer_list<std::pair<std::string_view, std::string_view>>;

  explicit ControllerRun(Values values, const IMetaDataValidierung& metadata = controllerMetadata())
      : RunParts(metadata), RuntimeController(nullptr, data, logger, parameters, metadata) {
    for (const auto& [field, value] : values) {
      const RtInternalIdentifier occurrence = resolveFieldReference({}, reference(field, metadata));
      if (value == kFaulty) {
        data.markInvalidByFinding(occurrence);
      } else {
        data.addValue(occurrence, {std::string(value), std::string(value)});
      }
    }
  }

  void startRule(std::string_view, Severity, bool) override {}
  void reportFinding(InternedName, const IterationState&, std::string_view, std::string_view) override {}
  void reportEvaluationError(InternedName, const IterationState&, std::string_view, const std::exception&) override {}
  void logRuleNotEvaluated(std::string_view reason) override { skipReasons.emplace_back(reason); }

  std::vector<std::string> skipReasons;
};

}  // namespace sivrelrules_54_0::test
