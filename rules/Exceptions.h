#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace sivrelrules_54_0 {

class IMetaEntity;

/// A failure together with the rule set in which it happened.
class SivrelRulesException : public std::runtime_error {
 public:
  SivrelRulesException(std::string anwendung, std::string appVersion, std::string datenart, const std::string& message)
      : std::runtime_error(message),
        anwendung_(std::move(anwendung)),
        appVersion_(std::move(appVersion)),
        datenart_(std::move(datenart)) {}

  virtual std::string getMessage() const { return what(); }
  const std::string& getAnwendung() const { return anwendung_; }
  const std::string& getAppVersion() const { return appVersion_; }
  const std::string& getDatenart() const { return datenart_; }

 private:
  std::string anwendung_;
  std::string appVersion_;
  std::string datenart_;
};

/// An application condition is missing or has failed.
class ValidatorException : public SivrelRulesException {
 public:
  using SivrelRulesException::SivrelRulesException;
};

/// The payload cannot be read.
class XMLException : public SivrelRulesException {
 public:
  explicit XMLException(const std::string& message) : SivrelRulesException({}, {}, {}, message) {}
};

/// A value cannot be converted because it does not fit its field's format.
class FormalUngueltigException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A metadata entity was asked for a key that it does not define.
class SchluesselNichtDefiniertException : public std::runtime_error {
 public:
  SchluesselNichtDefiniertException(std::string key, const IMetaEntity* entity)
      : std::runtime_error("Unbekannter Schluessel '" + key + "' beim Zugriff auf die Metadatenschnittstelle."),
        key_(std::move(key)),
        entity_(entity) {}

  const std::string& getSchluessel() const { return key_; }
  const IMetaEntity* getEntity() const { return entity_; }

 private:
  std::string key_;
  const IMetaEntity* entity_;
};

class UngueltigeDarstellungsInformationException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class DivisionByZero : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What the pointer points to; std::runtime_error naming `what` if it is null.
template <class T>
T& required(T* pointer, const char* what) {
  if (!pointer) throw std::runtime_error(std::string("Internal error: missing ") + what + ".");
  return *pointer;
}

}  // namespace sivrelrules_54_0
