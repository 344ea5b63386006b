/*
 * Sets up what the rule services share for one run and provides the two services here: looking up
 * a field's format and refusing rules while the sub-areas' index fields conflict.
 */
#include "rules/RuntimeController.h"

#include "rules/RunState.h"
#include "rules/ValidationParameters.h"
#include "rules/metadata/IMetaDataValidierung.h"

namespace sivrelrules_54_0 {

RuntimeController::RuntimeController(IErgebnis* ergebnis, RunState& runState, ValidationLogger& logger,
                                     const ValidationParameters& parameters, const IMetaDataValidierung& metadata)
    : ergebnis_(ergebnis),
      runState_(runState),
      logger_(logger),
      parameters_(parameters),
      metadata_(metadata),
      runDateTime_(parameters.pruefDatum),
      honoursStrict_(!metadata.isHModell()) {}

const IFormatDefinition* RuntimeController::getFormatDefinition(InternedName field) const {
  const MetaElement* element = metadata_.findElementById(field);
  return element ? element->format : nullptr;
}

bool RuntimeController::checkUsbIndexFields() {
  if (!runState_.getUsbRegistry().hasConflict()) return true;
  // The deriving class decides where this goes, as the method is pure virtual; skipping the rule
  // is left to the caller.
  logRuleNotEvaluated("Regel wird nicht ausgewertet, da nicht alle USB Index Felder korrekt angegeben sind.");
  return false;
}

}  // namespace sivrelrules_54_0
