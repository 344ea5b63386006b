#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "rules/RunState.h"
#include "rules/RuntimeController.h"
#include "rules/ValidationParameters.h"
#include "rules/metadata/DarstellungsOptionen.h"
#include "rules/values/Strings.h"
#include "tests/support/TestRuleSet.h"
#include "tests/support/Values.h"

// The controller's services over a run state that is filled directly, without formal check.
namespace sivrelrules_54_0::test {

/// The test rule set with a partly known date and a range without years.
inline const IMetaDataValidierung& controllerMetadata() {
  static constexpr FormatBeschreibung kVage =
      DatumBeschreibung{.maske = "dd.MM.yyyy", .teilbekanntheit = Teilbekanntheit::JahrOptional};
  static constexpr FormatBeschreibung kSaison =
      DatumBereichBeschreibung{.maske = "dd.MM", .trenner = "-", .jahreswechsel = Jahreswechsel::endeImFolgejahr};
  static const std::vector<FeldTabelle> felder = [] {
    std::vector<FeldTabelle> all(std::begin(kTestFelder), std::end(kTestFelder));
    all.push_back({.uniqueName = "Vage", .pfad = "/Haupt/Vage", .format = &kVage});
    all.push_back({.uniqueName = "Saison", .pfad = "/Haupt/Saison", .format = &kSaison});
    return all;
  }();
  static const TestRuleSet ruleSet(kTestContainer, felder);
  return *ruleSet.getMetaDataValidierung();
}

/// Reads the text form of a reference, or a short one: "Betrag" has index 1 throughout, and "PostenText[2-9]" gives
/// the first level that repeats another. A leading "?" makes the reference uncertain.
inline FieldReference reference(std::string_view text, const IMetaDataValidierung& metadata = controllerMetadata()) {
  const bool uncertain = text.starts_with('?');
  std::string full(ltrim(text, "?"));
  if (full.find('@') == std::string::npos) {
    std::vector<std::string> parts = split(rtrim(full, "]"), '[');
    full = parts[0] + "@-2";
    for (const Index maximum : metadata.getElement(parts[0]).maxIndices) {
      const bool takesToken = maximum > 1 && parts.size() > 1;
      full += "@" + (takesToken ? parts[1] : "1");
      if (takesToken) parts.pop_back();
    }
  }
  const FieldReference parsed = parseFieldReference(full);
  FieldReferenceBuilder builder;
  builder.initFrom(parsed).setTemplate(parsed.getTemplate());
  return builder.setFlag(!full.starts_with('/')).setUncertain(uncertain).build();
}

/// References separated by blanks.
inline std::vector<FieldReference> references(std::string_view texts) {
  std::vector<FieldReference> list;
  for (const std::string& text : split(texts, ' ')) {
    if (!text.empty()) list.push_back(reference(text));
  }
  return list;
}

inline RtInternalIdentifier id(std::string_view text) { return resolveFieldReference({}, reference(text)); }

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
        data.addValue(occurrence, std::string(value), std::string(value));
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
