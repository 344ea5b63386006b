#pragma once

#include <memory>
#include <string>

#include "rules/IDaten.h"
#include "rules/ValidationLogger.h"

namespace sivrelrules_54_0 {

/// Walks the data for the formal check and traces each step.
class FeldWerteIteratorWrapper {
 public:
  /// Borrows the logger.
  FeldWerteIteratorWrapper(const ValidationLogger& logger, std::unique_ptr<IDatenIterator> iterator);

  /// True while it stands on an entry.
  bool isGueltig() const { return iterator_->hasNext(); }
  /// Throws std::runtime_error unless it stands on an entry.
  const IIdentifier& getAktuellesElement() const;
  std::string getAktuellerWert() const { return iterator_->getWert(); }
  void weiterschalten();

 private:
  const ValidationLogger& logger_;
  std::unique_ptr<IDatenIterator> iterator_;
};

}  // namespace sivrelrules_54_0
