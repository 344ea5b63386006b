#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/include/print/DataSetService.h"
#include "host/include/print/FormatState.h"

namespace norv::print2 {

/// A "fixierungsklasse": prepares the variables of the document. Created and run once for each payload block, before
/// any attendant. The global scope then holds the template's "globalevariablen", the print mode, "norv.betriebsmodus"
/// and "norv.print.norvPrintVersion"; there is no local one.
class NORV_API FormatFixationExternalClass : public BaseObject {
 public:
  /// `exportNames` are those that the element lists in "exportvariablen", `klassenVariablen` its "variable" elements.
  /// All of `exportVariablen` goes into the global scope afterwards, listed or not. A class that exports nothing
  /// although names are listed has given up, and the print fails.
  virtual void fixate(FormatState& state, const std::vector<std::string>& exportNames,
                      const SimplyTypedMap& klassenVariablen, SimplyTypedMap& exportVariablen) = 0;
  /// Called once the exports have reached the global scope.
  virtual void finishFixation() = 0;

  /// Sets the variable to `prefix` and the field's value. When the field has none: false if it is optional, else a
  /// warning in the host's log and false.
  virtual bool exportDataField(FormatState& state, std::string_view path, SimplyTypedMap& exportVariablen,
                               std::string_view variableName, bool optional, std::string_view prefix) const;

 protected:
  /// Both answer null when the state has none.
  static BaseIntrusivePtr<DataSetServiceNoRVDataImpl> getDataSetService(const FormatState& state) {
    return DataSetServiceNoRVDataImpl::of(state);
  }
  static BaseIntrusivePtr<FormatStateVariables> getVariables(const FormatState& state, variable_scope_t scope) {
    return state.getVariables(scope);
  }
};

/// Appends the items of a list as templates write it: without the white space around them, and without empty ones.
NORV_API void PrintUtil_splitStringX(std::string_view list, char separator, std::vector<std::string>& items);

}  // namespace norv::print2
