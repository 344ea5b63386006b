#pragma once

namespace sivrelrules_54_0 {

class RuntimeController;
struct ValidationParameters;

/// The rules of a rule set. Shared by all runs, so it keeps no state.
class IValidatorIntern {
 public:
  virtual ~IValidatorIntern() = default;

  virtual void prepare(RuntimeController& controller) const = 0;

  /// Runs the rules of the parameters' rule kind.
  virtual void alleRegeln(RuntimeController& controller, const ValidationParameters& parameter) const = 0;
};

}  // namespace sivrelrules_54_0
