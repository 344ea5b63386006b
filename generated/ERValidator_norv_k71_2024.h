#pragma once

#include <memory>
#include <mutex>
#include <string_view>

#include "rules/IERValidator.h"

namespace norv_k71_2024 {

/// The validator of the K71 declaration for 2024. Cheap to create: metadata and rules are built on first use. Any
/// number of threads may use it at once.
// Not final: callers outside the library can reach its operations only through the virtual table.
class ERValidator_norv_k71_2024 : public sivrelrules_54_0::IERValidator {
 public:
  ERValidator_norv_k71_2024();
  ~ERValidator_norv_k71_2024() override;

  /// An exception that ends the run is logged, and leaves unchanged.
  void checkAll(const sivrelrules_54_0::IDaten* daten, const sivrelrules_54_0::ApplikationsBedingungen& bedingungen,
                sivrelrules_54_0::IErgebnis* ergebnis, const sivrelrules_54_0::ValidationParameters& parameter,
                sivrelrules_54_0::ILogger* logger) const override;

  const sivrelrules_54_0::IMetaDatenartVZApp* getMetaDatenartVZApp() const override;

  /// Answers "Datenart", "AppVersion", "Version", "Anwendung", "BranchUrsprung", "Dezimaltrenner", "VZbasiert",
  /// "VETRIXDV" and "VZ" as the metadata would, without building it. Throws std::runtime_error for any other key.
  boost::any getWert(std::string_view key) const override;

 private:
  struct RuleSet;

  /// Builds the rule set on the first call, and again only if that failed.
  const RuleSet& initValidator() const;

  mutable std::once_flag initialised_;
  mutable std::unique_ptr<const RuleSet> ruleSet_;
};

/// Exported: a new validator, which the caller hands back to ReleaseERValidator_norv_k71_2024.
[[gnu::visibility("default")]] const ERValidator_norv_k71_2024* ErzeugeERValidator_norv_k71_2024();

/// Exported. Ignores a null pointer.
[[gnu::visibility("default")]] void ReleaseERValidator_norv_k71_2024(const ERValidator_norv_k71_2024* validator);

}  // namespace norv_k71_2024
