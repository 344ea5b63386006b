#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>

#include "rules/IDaten.h"
#include "rules/ILogger.h"

namespace sivrelrules_54_0 {

/// A condition that only the caller can decide; a rule asks for it by name.
class IApplikationsBed {
 public:
  virtual ~IApplikationsBed() = default;

  /// Sorted, without duplicates, and borrowed for the call.
  using IdentifierSet = std::span<const IIdentifier* const>;

  /// `ungueltige` are the occurrences known to be invalid so far. The runtime leaves `weitere` empty.
  virtual bool isErfuellt(const IDaten* daten, const IIdentifier& identifier, IdentifierSet weitere,
                          IdentifierSet ungueltige, ILogger* logger) = 0;
};

/// Borrowed conditions by name.
using ApplikationsBedingungen = std::map<std::string, IApplikationsBed*, std::less<>>;

}  // namespace sivrelrules_54_0
