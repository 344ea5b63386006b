#pragma once

#include <memory>
#include <string>

#include "rules/IDaten.h"

namespace sivrelrules_54_0 {

using IKivoDatenIterator = IDatenIterator;

/// A payload's attributes "kivoId" and "verifikationsId", and the "referenzId" of each element that has one.
class IKivoDaten {
 public:
  virtual ~IKivoDaten() = default;

  /// Empty when the occurrence has no value.
  virtual std::string getWert(const IIdentifier* identifier) const = 0;
  virtual void addWert(const IIdentifier* identifier, std::string wert) = 0;
  virtual std::string getKivoId() const = 0;
  virtual void setKivoId(std::string kivoId) = 0;
  virtual std::string getVerifikationsId() const = 0;
  virtual void setVerifikationsId(std::string verifikationsId) = 0;
  virtual std::unique_ptr<IKivoDatenIterator> getIterator() const = 0;
};

}  // namespace sivrelrules_54_0
