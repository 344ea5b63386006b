#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "comp/norvtav2/steps/ProcessingSteps.h"
#include "comp/norvtav2/steps/TavErgebnisAdapter.h"
#include "rules/IApplikationsBed.h"

// The conditions that a rule can ask the plug-in to decide.
namespace norv::tav2 {

class TavApplikationsbedingung : public rules::IApplikationsBed {
 public:
  /// Called before every run. All four are borrowed for that run.
  void setContext(const ProcessingOptions* options, const TAVDaten* block, const ProcessingContext* context,
                  TavErgebnisAdapter* ergebnis) {
    options_ = options;
    block_ = block;
    context_ = context;
    ergebnis_ = ergebnis;
  }

  const ProcessingOptions* getOptions() const { return options_; }
  const TAVDaten* getBlock() const { return block_; }
  const ProcessingContext* getContext() const { return context_; }
  TavErgebnisAdapter* getErgebnis() const { return ergebnis_; }

 private:
  const ProcessingOptions* options_ = nullptr;
  const TAVDaten* block_ = nullptr;
  const ProcessingContext* context_ = nullptr;
  TavErgebnisAdapter* ergebnis_ = nullptr;
};

/// Whether the checks against the form's release date apply.
class CheckFreigabedatumPruefen final : public TavApplikationsbedingung {
 public:
  static constexpr std::string_view kName = "NORV_DV_Freigabedatum_pruefen";

  /// Where the options lift the checks by manufacturer, they are lifted for these.
  explicit CheckFreigabedatumPruefen(std::vector<std::int32_t> exemptManufacturers)
      : exemptManufacturers_(std::move(exemptManufacturers)) {}

  bool isErfuellt(const rules::IDaten*, const rules::IIdentifier&, IdentifierSet, IdentifierSet,
                  rules::ILogger*) override;

 private:
  bool isExempt(std::string_view herstellerId) const;

  std::vector<std::int32_t> exemptManufacturers_;
};

}  // namespace norv::tav2
