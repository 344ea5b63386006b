#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/FieldReference.h"
#include "rules/values/Strings.h"
#include "tests/support/TestRuleSet.h"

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

}  // namespace sivrelrules_54_0::test
