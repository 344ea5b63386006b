#pragma once

#include <memory>
#include <string>

#include "rules/IIdentifier.h"

namespace sivrelrules_54_0 {

/// Walks the entries of data, which must outlive it and stay unchanged. Starts on the first entry.
class IDatenIterator {
 public:
  virtual ~IDatenIterator() = default;

  /// True while it stands on an entry.
  virtual bool hasNext() const = 0;
  virtual void next() = 0;
  /// Owned by the data.
  virtual const IIdentifier* getIdentifier() const = 0;
  virtual std::string getWert() const = 0;
};

/// The values of one payload block. Borrowed by the runtime; called on the caller's thread.
class IDaten {
 public:
  virtual ~IDaten() = default;

  /// Empty when the occurrence has no value.
  virtual std::string getWert(const IIdentifier* identifier) const = 0;
  /// What messages call the occurrence.
  virtual std::string getFeldname(const IIdentifier* identifier) const = 0;
  virtual std::unique_ptr<IDatenIterator> getIterator() const = 0;
  /// Data that are only read need not store anything.
  // NOLINTNEXTLINE(performance-unnecessary-value-param): overrides keep the value
  virtual void addWert(const IIdentifier* /*identifier*/, std::string /*wert*/) {}
};

}  // namespace sivrelrules_54_0
