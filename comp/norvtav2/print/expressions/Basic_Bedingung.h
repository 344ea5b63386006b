#pragma once

#include "comp/norvtav2/print/PrintVariables.h"
#include "host/include/print/FormatConditionalAssignmentPredicate.h"

namespace norv::print2 {

/// The tests that the plug-in's conditions are made of. Each is false for a null field.
class Basic_Bedingung : public FormatConditionalAssignmentPredicate {
 protected:
  // Both answer null, and log an error, when the state has none.
  static Variables accessVariables(const FormatState& state, variable_scope_t scope = variable_scope_t::global);
  static DataSetService findDataSetService(const FormatState& state);

  static bool hatKennzahl(const DataField* field);
  /// The field stands in the first repetition of its group.
  static bool hatMZI_1(const DataField* field);
  /// The field has a sub-area, and the document is of a type that shows them.
  static bool hatUSB(const DataItemDataField* field, const FormatState& state);
  /// The current field has a Sachbereich, and not the one of the field before it.
  static bool istSachbereichswechsel(const FormatState& state);
};

}  // namespace norv::print2
