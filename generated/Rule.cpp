/*
 * Evaluates the condition of a rule at one position or at each repetition and reports a finding
 * wherever it holds. Both entry points hand the shared run a function that supplies the positions,
 * so that starting the rule and turning a std::runtime_error into a finding happen in one place.
 */
#include "generated/Rule.h"

#include <algorithm>
#include <stdexcept>

#include "rules/RepetitionLoop.h"
#include "rules/RunState.h"

namespace norv_k71_2024 {

using namespace sivrelrules_54_0;

namespace {

// `forEachPosition` calls its argument with each position at which the rule is to be evaluated.
template <class ForEachPosition>
void run(const Rule& rule, RuntimeController& controller, Condition condition, ForEachPosition forEachPosition) {
  controller.startRule(rule.id, rule.severity, /*ohneWurzelindex=*/false);
  try {
    forEachPosition([&](const IterationState& state) {
      if (condition(Position(controller, state))) {
        controller.reportFinding(rule.field.reference().getName(), state, rule.number, rule.message);
      }
    });
  } catch (const std::runtime_error& error) {
    controller.reportEvaluationError(rule.field.reference().getName(), rule.field.firstPosition(), rule.number, error);
  }
}

}  // namespace

void Rule::check(RuntimeController& controller, Condition condition) const {
  run(*this, controller, condition, [this](const auto& evaluateAt) { evaluateAt(field.firstPosition()); });
}

void Rule::checkEachRepetition(RuntimeController& controller, const IndexVector& section, Condition condition) const {
  // Entry 0 is the root, so entry i belongs to level i - 1 of the path.
  IndexVector end = field.maxIndices();
  for (std::size_t i = 1; i < end.size(); ++i) {
    // The smaller bound wins: if the field allows 99 and the controller returns 3, the entry
    // becomes 3.
    end[i] = std::min(end[i], controller.getMaxIndex(static_cast<std::int32_t>(i) - 1));
  }
  RepetitionLoop loop(field.firstPosition().getIndices(), std::move(end),
                      &controller.getRunState()->getIndexRegistry());
  // Leaves before the rule is started if the loop cannot be restricted to this section, so nothing
  // is evaluated or reported.
  if (!loop.restrictTo(section)) return;

  run(*this, controller, condition, [&loop](const auto& evaluateAt) {
    for (auto positions = loop.begin(); positions.hasNext();) evaluateAt(positions.next());
  });
}

}  // namespace norv_k71_2024
