#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rules/formats/FormalErrors.h"
#include "rules/formats/verifiers/IFeldtypVordefiniert.h"

namespace sivrelrules_54_0 {

// The German texts of the formal errors, with placeholders such as "<fieldName>" and "<maxLength>" still to be filled.
// They lie in FormalErrorCatalogue.json, which the first look-up reads, so ask only once there is an error to report.
// Any thread may ask. Id 0 gives the empty text; an id that the catalogue lacks throws std::runtime_error.

/// By a FormalError.
std::string formalErrorTextById(std::int32_t id);

/// By the error key of a predefined type and the id that its verifier answered.
std::string formalErrorTextByKey(std::string_view errorKey, std::int32_t fehlerId);

/// The same two look-ups as an object.
class DefaultFehlerLookup : public IFeldtypVordefiniertFehlerIds, public IFormaleFehlerConstants {
 public:
  virtual std::string getFehlertext(std::string_view errorKey, std::int32_t fehlerId) const {
    return formalErrorTextByKey(errorKey, fehlerId);
  }
  virtual std::string getFormalFehlertext(std::int32_t id) const { return formalErrorTextById(id); }
};

/// For messages that concern no field: drops a leading "Feld …:".
class UtilFehlerLookup : public DefaultFehlerLookup {
 public:
  std::string getFehlertext(std::string_view errorKey, std::int32_t fehlerId) const override;
};

}  // namespace sivrelrules_54_0
