/*
 * Looks up the parameters of a conditional assignment by name.
 */
#include "host/include/print/FormatConditionalAssignmentPredicate.h"

namespace norv::print2 {

FormatConditionalAssignmentPredicate::~FormatConditionalAssignmentPredicate() = default;

// When the name is unknown, `value` keeps what it held, so a caller can preset a default.
bool FormatConditionalAssignmentPredicate::getParameter(std::string_view name, std::string& value) const {
  const auto found = parameters_.find(name);
  if (found == parameters_.end()) return false;
  value = found->second;
  return true;
}

}  // namespace norv::print2
