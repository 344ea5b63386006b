#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "rules/FormalErrorReporting.h"
#include "rules/RunState.h"
#include "rules/ValidationLogger.h"
#include "rules/ValidationParameters.h"
#include "rules/formats/IFormatDefinition.h"
#include "rules/metadata/DarstellungsOptionen.h"
#include "rules/metadata/IMetaDataValidierung.h"

namespace sivrelrules_54_0 {

class FeldWerteIteratorWrapper;
class IValidatorIntern;
struct FormalFault;

/// The formal check: tests every entry of the data against the metadata, reports what fails and stores the rest in the
/// run state. Lives for one run, on its thread.
class CheckCommand {
 public:
  /// Copies the parameters and borrows the rest.
  CheckCommand(const IValidatorIntern* regeln, const ValidationParameters& parameter,
               const IMetaDataValidierung* metaValidierung, ILogger* logger);
  CheckCommand(const CheckCommand&) = delete;
  CheckCommand& operator=(const CheckCommand&) = delete;

  void checkFieldValues(IErgebnis& ergebnis);

  /// Both fill in "<fieldName>", and do nothing when the rule kind leaves formal errors out.
  void addFormalError(IErgebnis& ergebnis, const IIdentifier& identifier, std::string_view key,
                      std::string_view text) const;
  void addFormalErrorLogged(IErgebnis& ergebnis, const IIdentifier& identifier, std::string_view key,
                            std::string_view text) const;

 protected:
  ValidationLogger logger_;
  const ValidationParameters parameter_;
  const IValidatorIntern& regeln_;
  const IMetaDataValidierung& meta_;
  const DarstellungsOptionen darstellungsOptionen_;
  RunState runState_;
  std::int32_t tolerierteFehler_ = 0;  ///< Those with the key "testIDNummer".

 private:
  /// The entry under check, and where its errors go.
  struct Entry {
    const IIdentifier& identifier;
    const MetaElement& element;
    IErgebnis& ergebnis;
  };

  struct CollectedValue {
    RtInternalIdentifier identifier;
    StoredValue value;
  };

  void checkField(const Entry& entry, const FeldWerteIteratorWrapper& werte);
  bool checkIndexBounds(const Entry& entry) const;
  bool checkIndexCount(const Entry& entry) const;
  bool checkIndexLowerBounds(const Entry& entry) const;
  bool checkIndexUpperBounds(const Entry& entry) const;
  bool checkUsb(const Entry& entry) const;
  PruefStatus checkValue(const Entry& entry, std::string& wert) const;
  bool isLegalValue(std::string_view wert, const IFormatDefinition& format) const;

  /// Reports, and returns false.
  bool fail(const Entry& entry, const FormalFault& fault, Placeholders placeholders = {}) const;
  void report(IErgebnis& ergebnis, const IIdentifier& identifier, const FormalFault& fault,
              Placeholders placeholders = {}) const;

  void collectValue(const Entry& entry, StoredValue&& value);
  void collectContainerValue(const Entry& entry, const FeldWerteIteratorWrapper& werte);
  void storeCollectedValues();
  void markContainersPresent(const RtInternalIdentifier& inner);
  void reportUnknownFields(IErgebnis& ergebnis) const;

  const LegalCharTester zeichenPruefer_;
  const bool formaleFehlerMelden_;
  const bool containerHabenWerte_;
  std::vector<CollectedValue> collected_;  ///< The values that must be stored in a certain order.
  std::vector<const RtInternalIdentifier*> stored_;
  std::set<RtInternalIdentifier> collectedInSubAreas_;
};

}  // namespace sivrelrules_54_0
