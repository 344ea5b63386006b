#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "host/include/print/FormatState.h"
#include "host/include/print/XMLConfigObject.h"

namespace norv::print2 {

/// The class that a "bedingung" names in "auswerten". The engine creates one object of each such class for a payload
/// block, and hands it the element's attributes, with their variables expanded, before each evaluation.
class NORV_API FormatConditionalAssignmentPredicate : public BaseObject {
 public:
  ~FormatConditionalAssignmentPredicate() override;

  /// `context` is the scope of the element being drawn. A heading's scope may lie outside the state's innermost one.
  virtual bool evaluate(FormatState& state, FormatContext& context) const = 0;

  /// False, and `value` untouched, when the element has no such attribute.
  bool getParameter(std::string_view name, std::string& value) const;
  void setParameters(AttributeMap parameters) { parameters_ = std::move(parameters); }

 private:
  AttributeMap parameters_;
};

}  // namespace norv::print2
