#pragma once

#include <string_view>

#include <boost/any.hpp>

#include "rules/IApplikationsBed.h"
#include "rules/IDaten.h"
#include "rules/IErgebnis.h"
#include "rules/ILogger.h"
#include "rules/ValidationParameters.h"
#include "rules/metadata/IMetaEntity.h"

namespace sivrelrules_54_0 {

/// A rule set as its callers see it. Any number of threads may use it at once.
class IERValidator {
 public:
  virtual ~IERValidator() = default;

  /// Checks the data formally and runs the rules. Borrows its arguments for the call.
  virtual void checkAll(const IDaten* daten, const ApplikationsBedingungen& bedingungen, IErgebnis* ergebnis,
                        const ValidationParameters& parameter, ILogger* logger) const = 0;

  /// Lives until the library is unloaded.
  virtual const IMetaDatenartVZApp* getMetaDatenartVZApp() const = 0;

  /// A property of the rule set.
  virtual boost::any getWert(std::string_view key) const = 0;
};

}  // namespace sivrelrules_54_0
