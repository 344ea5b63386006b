#pragma once

#include <map>
#include <memory>
#include <string_view>

namespace sivrelrules_54_0 {

/// The rules of one country for its VAT identification numbers. Stateless; any thread may call it.
class IUstIdNrValidator {
 public:
  virtual ~IUstIdNrValidator() = default;

  /// Whether length, form and check digits of a number without its prefix are right.
  virtual bool check(std::string_view id) const = 0;
  /// The prefix of the country's numbers.
  virtual std::string_view getLaenderkuerzel() const = 0;
};

/// Owns the validators of the member states, Great Britain and Northern Ireland. Read-only once created.
class UstIdNrValidatorRegistry {
 public:
  static const UstIdNrValidatorRegistry& getInstance();

  /// Null for an unknown prefix. That of Greece is "EL".
  const IUstIdNrValidator* getValidator(std::string_view prefix) const;
  /// The German rules, but with a leading zero allowed.
  const IUstIdNrValidator& getDeutschlandValidatorMitNull() const { return *deutschlandMitNull_; }

 private:
  UstIdNrValidatorRegistry();
  void fillValidators();
  template <typename Validator, typename... Arguments>
  void add(Arguments... arguments);

  std::map<std::string_view, std::unique_ptr<IUstIdNrValidator>> validators_;
  std::unique_ptr<IUstIdNrValidator> deutschlandMitNull_;
};

}  // namespace sivrelrules_54_0
