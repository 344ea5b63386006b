/*
 * Runs the formal check on the data and then, if the mode and the error count allow it, the rules.
 * The run state is filled before either starts, since the rules' controller is built on it. The
 * formal check has to come first because mayRunRules asks the sink how many errors it holds.
 */
#include "rules/ValidationCommand.h"

#include "rules/Exceptions.h"
#include "rules/IValidatorIntern.h"
#include "rules/MainValidatorController.h"

namespace sivrelrules_54_0 {

void ValidationCommand::execute(const IDaten* daten, const ApplikationsBedingungen& bedingungen, IErgebnis* ergebnis) {
  const auto start = logger_.startZeitmessung();
  runState_.setApplikationsBedingungen(bedingungen);
  runState_.setDaten(daten);
  validate(required(ergebnis, "result sink"));
  // Not reached if the check or a rule throws, so only a completed run logs its time.
  logger_.logZeitmessung("Die Validierung der neuen Schnittstelle benoetigt ", start);
}

void ValidationCommand::validate(IErgebnis& ergebnis) {
  checkFieldValues(ergebnis);
  if (!mayRunRules(ergebnis)) return;

  MainValidatorController controller(ergebnis, runState_, logger_, parameter_, meta_, *this);
  logger_.info("Starte alleRegeln");
  regeln_.prepare(controller);
  regeln_.alleRegeln(controller, parameter_);
}

bool ValidationCommand::mayRunRules(const IErgebnis& ergebnis) const {
  const auto stop = [this](std::string_view reason) {
    if (logger_.isInfoEnabled()) logger_.info(reason);
    return false;
  };
  if (parameter_.pruefModus == PruefModus::nurFormal)
    return stop("Ende der Plausibilitaetspruefung, da nur formale Pruefung.");
  // The limit itself still passes: with 2 tolerated errors, a count of 2 lets the rules run and 3
  // stops them.
  if (parameter_.pruefModus == PruefModus::regelnWennFormalKorrekt && ergebnis.getFehlerAnzahl() > tolerierteFehler_) {
    return stop("Ende der Plausibilitaetspruefung, da Fehlern in der formalen Pruefung");
  }
  return true;
}

}  // namespace sivrelrules_54_0
