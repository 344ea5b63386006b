#pragma once

#include <string_view>

#include "generated/Position.h"

namespace norv_k71_2024 {

using sivrelrules_54_0::IndexVector;
using sivrelrules_54_0::Severity;

/// When a rule fires: a borrowed function from a Position to bool.
class Condition {
 public:
  template <class Function>
  Condition(const Function& function)
      : function_(&function), call_([](const void* erased, const Position& at) -> bool {
          return (*static_cast<const Function*>(erased))(at);
        }) {}

  bool operator()(const Position& at) const { return call_(function_, at); }

 private:
  const void* function_;
  bool (*call_)(const void*, const Position&);
};

/// What a rule reports, and the frame that all rules share. A std::runtime_error from the condition becomes a finding
/// at the first position and ends the rule; any other exception ends the run.
struct Rule {
  std::string_view id;
  Severity severity;
  std::string_view number;
  Field field;
  std::string_view message;  ///< MainValidatorController::expandMessage explains what may stand between two "$".

  /// Reports once if the condition holds.
  void check(RuntimeController& controller, Condition condition) const;

  /// Reports for each repetition of the field's group in which the condition holds. `section` is the repetition of the
  /// section that the rule runs for.
  void checkEachRepetition(RuntimeController& controller, const IndexVector& section, Condition condition) const;
};

}  // namespace norv_k71_2024
