#pragma once

#include <cstdint>
#include <string_view>

#include "rules/IIdentifier.h"

namespace sivrelrules_54_0 {

enum class Severity : std::int32_t { error = 0, hint = 1, info = 2 };

/// The origin of every finding that does not come from a rule.
inline constexpr std::string_view kFormalePruefung = "formalePruefung";

/// Receives the findings of one validation run. Borrowed by the run; called on the run's thread.
///
/// `origin` and `key` are a rule's id and error number, or kFormalePruefung and an error key. No argument outlives
/// the call.
class IErgebnis {
 public:
  virtual ~IErgebnis() = default;

  virtual void addInfo(std::string_view origin, std::string_view key, const IIdentifier* identifier,
                       std::string_view message) = 0;
  virtual void addHinweis(std::string_view origin, std::string_view key, const IIdentifier* identifier,
                          std::string_view message) = 0;
  virtual void addFehler(std::string_view origin, std::string_view key, const IIdentifier* identifier,
                         std::string_view message) = 0;
  virtual std::int32_t getFehlerAnzahl() const = 0;
};

}  // namespace sivrelrules_54_0
