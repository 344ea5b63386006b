#pragma once

#include <string>

#include "comp/norvtav2/print/PrintVariables.h"
#include "host/include/print/IteratorAttendant.h"

namespace norv::print2 {

/// Turns each step of the walk into local variables for the template: the value as it is printed, its Sachbereich
/// and Kennzahl, the current form, sub-area and repetition, and the space before the first field of a block.
class BasicIteratorAttendant : public IteratorAttendant {
 public:
  void beginScope(FormatState& state, const Instance& instance) override;
  void beginFeld(FormatState& state, const Instance& instance, const DataField& field) override;
  void beginVordruck(FormatState& state, const Instance& instance, int formNumber) override;
  void beginUntersachbereich(FormatState& state, const Instance& instance, int number) override;
  void beginMZIBereich(FormatState& state, const Instance& instance, int index) override;

  virtual void formatFeldwert(const FormatState& state, const DataField& field, std::string& value,
                              std::string& kennzahlWert) const;
  /// The legal form whose key the field holds.
  virtual std::string getRechtsformText(const DataField& field) const;
  /// The religion whose key the field holds, as that year's forms name it. Empty without a data-set service.
  virtual std::string replaceReligionsschluessel(const FormatState& state, const DataField& field, int year) const;

 protected:
  // Both answer null, and log an error, when the state has none.
  static Variables accessVariables(const FormatState& state, variable_scope_t scope);
  static DataSetService findDataSetService(const FormatState& state);

  static void markFirstField(FormatStateVariables& variables);
  static std::string getVeranlagungszeitraum(const FormatState& state);
};

/// Also remembers the Sachbereich of the last field, for the conditions that ask whether it changes.
class ErklIteratorAttendant : public BasicIteratorAttendant {
 public:
  void endFeld(FormatState& state, const Instance& instance, const DataField& field) override;
};

}  // namespace norv::print2
