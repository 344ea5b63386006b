#pragma once

#include <string>
#include <string_view>

#include <boost/any.hpp>

#include "rules/formats/PruefKontext.h"

namespace sivrelrules_54_0 {

class DarstellungsInformation;
class IMetaDataValidierung;

/// Enumerations are of the type text.
enum class FormatTyp { zahl = 0, text = 1, datum = 2, datumBereich = 3, ja = 4, jaNein = 5, vordefiniert = 6 };

/// The format of a field. Immutable, and shared by all runs.
class IFormatDefinition {
 public:
  virtual ~IFormatDefinition() = default;

  /// Reports the first test that the context's value fails. Throws only for faults of the rule set.
  virtual PruefStatus validate(const PruefKontext& kontext, const IMetaDataValidierung* meta) const = 0;

  /// Empty for a key that the format does not know.
  virtual const boost::any& getParameter(std::string_view key) const = 0;

  /// What a message shows for a field without value.
  virtual std::string getNullwert(const IMetaDataValidierung& meta,
                                  const DarstellungsInformation& darstellung) const = 0;

  virtual FormatTyp getTyp() const = 0;

  /// From the internal form to the presentation (`toDisplay`), or back. `defdaten` may be null.
  virtual std::string convert(std::string_view wert, const DarstellungsOptionen& /*optionen*/, bool /*toDisplay*/,
                              const IDefdatenSteuernummer* /*defdaten*/) const {
    return std::string(wert);
  }

  /// -1, 0 or 1 as `a` sorts before, with or after `b`.
  virtual int compare(std::string_view a, std::string_view b) const = 0;
};

/// What IFormatDefinition::compare answers for two things that have an order.
template <class T>
int compareResult(const T& a, const T& b) {
  return int{b < a} - int{a < b};
}

}  // namespace sivrelrules_54_0
