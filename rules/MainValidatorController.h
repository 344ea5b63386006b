#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rules/RtExternalIdentifier.h"
#include "rules/RuntimeController.h"

namespace sivrelrules_54_0 {

class CheckCommand;

/// The controller of a rules run: knows which rule is running and enters its findings. Borrows all it is given.
class MainValidatorController final : public RuntimeController {
 public:
  MainValidatorController(IErgebnis& ergebnis, RunState& runState, ValidationLogger& logger,
                          const ValidationParameters& parameters, const IMetaDataValidierung& metadata,
                          const CheckCommand& command)
      : RuntimeController(&ergebnis, runState, logger, parameters, metadata), command_(command) {}

  void startRule(std::string_view id, Severity severity, bool ohneWurzelindex) override;
  void reportFinding(InternedName field, const IterationState& state, std::string_view number,
                     std::string_view message) override;
  void reportEvaluationError(InternedName field, const IterationState& state, std::string_view number,
                             const std::exception& error) override;
  void logRuleNotEvaluated(std::string_view reason) override { logger_.logRegelNichtAusgewertet(regelId_, reason); }
  void logRuleChecked(std::string_view regelId) const { logger_.logRegelWirdGeprueft(regelId); }

  /// Asks the caller's condition of that name. Throws ValidatorException if it is missing or throws.
  ThreeValued evaluateApplikationsBedingung(std::string_view name, const RtInternalIdentifier& identifier) const;

  /// Reports a formal error that only the rules can find, and marks the occurrence invalid.
  void reportRuntimeFormalError(InternedName field, const IterationState& state, std::string_view errorKey,
                                std::int32_t formalErrorId);

  /// Replaces each placeholder, written between two "$":
  ///
  ///     StNr@-2@1@1            what the data call the occurrence, again between two "$"
  ///     …@1.Wert, …@1->cat     its value as given; its entry in a category
  ///     index(F).Wert, ->cat   the same for the key of the current repetition, whose index field is F
  ///     #2, #0+1, #F@-2@e@1    an index of the state; its last index plus 1; the last index of an occurrence
  ///     #Usb                   the number of the sub-area as given
  ///     #LfdNr.AnlageNBez      the person that the first-level index stands for
  ///     (nothing)              "$"
  std::string expandMessage(std::string_view message, const IterationState& state) const;

 private:
  void addFinding(InternedName field, const IterationState& state, std::string_view number, std::string_view message);
  RtExternalIdentifier reportedIdentifier(const RtInternalIdentifier& identifier) const;

  // MessagePlaceholders.cpp
  std::string expandToken(std::string_view token, const IterationState& state) const;
  std::string expandIndexToken(std::string_view token, const IterationState& state) const;
  std::string expandKeyToken(std::string_view token, const IterationState& state) const;
  std::string expandFieldToken(std::string_view token, const IterationState& state) const;

  const CheckCommand& command_;
  std::string regelId_;
  Severity schwere_ = Severity::error;
  bool ohneWurzelindex_ = false;
};

}  // namespace sivrelrules_54_0
