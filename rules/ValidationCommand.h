#pragma once

#include "rules/CheckCommand.h"

namespace sivrelrules_54_0 {

/// One validation run: the formal check, then the rules.
class ValidationCommand : public CheckCommand {
 public:
  using CheckCommand::CheckCommand;

  /// Call once. Borrows its arguments; whatever the check or the rules throw passes through.
  void execute(const IDaten* daten, const ApplikationsBedingungen& bedingungen, IErgebnis* ergebnis);

 private:
  void validate(IErgebnis& ergebnis);
  bool mayRunRules(const IErgebnis& ergebnis) const;
};

}  // namespace sivrelrules_54_0
