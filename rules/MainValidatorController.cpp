/*
 * Enters the findings of the running rule into the result and asks the conditions that the caller
 * supplies. startRule sets the id, severity and root index flag that addFinding reads, so it has
 * to run before the rule is evaluated. reportFinding and reportEvaluationError expand their
 * message and meet in addFinding. reportRuntimeFormalError goes its own way through command_ and,
 * unlike the others, changes the run state by marking the occurrence invalid.
 */
#include "rules/MainValidatorController.h"

#include <vector>

#include "rules/CheckCommand.h"
#include "rules/Exceptions.h"
#include "rules/FormalErrorReporting.h"
#include "rules/formats/FormalErrorCatalogue.h"
#include "rules/values/Strings.h"

namespace sivrelrules_54_0 {

void MainValidatorController::startRule(std::string_view id, Severity severity, bool ohneWurzelindex) {
  // Copied into a string, so the view need not outlive the call. All three values hold until the
  // next rule starts.
  regelId_ = id;
  schwere_ = severity;
  ohneWurzelindex_ = ohneWurzelindex;
}

void MainValidatorController::reportFinding(InternedName field, const IterationState& state, std::string_view number,
                                            std::string_view message) {
  addFinding(field, state, number, expandMessage(message, state));
}

void MainValidatorController::reportEvaluationError(InternedName field, const IterationState& state,
                                                    std::string_view number, const std::exception& error) {
  const std::string message = concat("Es trat ein Fehler beim Auswerten der Datenprüfung auf: ", error.what());
  std::string expanded;
  try {
    expanded = expandMessage(message, state);
  } catch (const std::exception&) {
    // The text can quote a value, "$" and all, that is no placeholder. The finding must not be lost for that.
    expanded = message;
  }
  addFinding(field, state, number, expanded);
}

void MainValidatorController::addFinding(InternedName field, const IterationState& state, std::string_view number,
                                         std::string_view message) {
  const RtExternalIdentifier identifier = reportedIdentifier(identifierAt(field, state));
  // Takes a pointer to a member of IErgebnis, so the severities share one call with the same
  // arguments and differ only in the method and the log line.
  const auto enter = [&](auto add, std::string_view logLine) {
    if (logger_.isDebugEnabled()) logger_.debug(logLine);
    (ergebnis_->*add)(regelId_, number, &identifier, message);
  };
  switch (schwere_) {
    case Severity::error: enter(&IErgebnis::addFehler, "Fuege Fehler ein"); break;
    case Severity::hint: enter(&IErgebnis::addHinweis, "Fuege Hinweis ein"); break;
    // Catches whatever is neither error nor hint, so a severity added later would be entered as
    // info without notice.
    default: enter(&IErgebnis::addInfo, "Fuege Info ein");
  }
  logger_.logRegelFeuert(regelId_, &identifier, runState_.getDaten());
}

RtExternalIdentifier MainValidatorController::reportedIdentifier(const RtInternalIdentifier& identifier) const {
  RtExternalIdentifier external = runState_.toExternalIdentifier(identifier);
  // Overwrites the root index that toExternalIdentifier chose with the one of the internal
  // identifier. A rule started with ohneWurzelindex keeps the converted one.
  if (!ohneWurzelindex_) external.setRootIndex(identifier.getRootIndex());
  return external;
}

ThreeValued MainValidatorController::evaluateApplikationsBedingung(std::string_view name,
                                                                   const RtInternalIdentifier& identifier) const {
  // Logged here, as the rule's handler sees only a finding.
  const auto failure = [this](const std::string& text) {
    if (logger_.isErrorEnabled()) logger_.error(text);
    // Returned instead of thrown, so that `throw` stands at the point of failure and the compiler
    // sees that the path ends there.
    return ValidatorException(metadata_.getAnwendung(), metadata_.getAppVersion(), metadata_.getDatenart(), text);
  };
  const RtExternalIdentifier external = runState_.toExternalIdentifier(identifier);
  IApplikationsBed* bedingung = runState_.getApplikationsBedingung(name);
  if (!bedingung) throw failure(concat("Applikationsbedingung '", name, "' für Regel '", regelId_, "' fehlt"));

  std::vector<const IIdentifier*> invalid;
  // Collects pointers, not copies: the occurrences handed out here must stay alive until
  // isErfuellt below has returned.
  runState_.forEachInvalidExternal([&](const IIdentifier& occurrence) { invalid.push_back(&occurrence); });

  // Both handlers only note what was thrown. The single throw behind them turns it into one
  // ValidatorException that names the condition and the rule, even if the condition threw
  // something that is no std::exception.
  std::string thrown;
  try {
    return toThreeValued(bedingung->isErfuellt(runState_.getDaten(), external, {}, invalid, logger_.getLogger()));
  } catch (const std::exception& error) {
    thrown = concat("Exception: '", error.what(), "'.");
  } catch (...) {
    thrown = "unbekannte Exception";
  }
  throw failure(concat("Applikationsbedingung '", name, "' in Regel '", regelId_, "' wirft ", thrown));
}

void MainValidatorController::reportRuntimeFormalError(InternedName field, const IterationState& state,
                                                       std::string_view errorKey, std::int32_t formalErrorId) {
  const RtInternalIdentifier identifier = identifierAt(field, state);
  const RtExternalIdentifier external = runState_.toExternalIdentifier(identifier);
  const std::string_view wert = runState_.getText(identifier);

  // Only the text for a missing mandatory field depends on the field; the others are found by
  // their id alone.
  std::string text = formalErrorId == FormalError::kMandatoryField ? metadata_.getPflichtfeldFehlertext(field.text())
                                                                   : formalErrorTextById(formalErrorId);
  text = fillFeldWert(replaceAll(text, "$<fieldName>.Value$", wert), runState_.getDaten(), &external, wert);
  command_.addFormalErrorLogged(*ergebnis_, external, errorKey, text);
  runState_.markInvalidByFinding(identifier);
}

}  // namespace sivrelrules_54_0
