#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "comp/norvtav2/Namespaces.h"
#include "host/include/print/DataField.h"
#include "host/include/print/FormatState.h"

namespace norv::print2::businesslogic::formatter {

/// What a formatter may look at. Borrowed for one call.
struct FieldContext {
  const DataField& field;
  const FormatState& state;
  std::string veranlagungszeitraum;
  /// May be null.
  const iface::IPrintDaten* printDaten = nullptr;
};

/// Turns a value of the payload into its printed form. One that does not fit its format, as a preview may hold, is
/// printed as it is. Formatters have no state, so all threads share them.
class Formatter : public BaseObject {
 public:
  /// `kennzahlWert`, which may be null, receives the text for the box beside the field's Kennzahl.
  void format(std::string& result, const FieldContext& context, std::string* kennzahlWert) const;

 protected:
  struct Printed {
    std::string text;
    /// Nothing leaves the caller's as it is.
    std::optional<std::string> kennzahlWert;
  };

 private:
  virtual Printed print(const std::string& value, const FieldContext& context) const = 0;
};

/// Prints the value as it is.
class DefaultFormatter : public Formatter {
  Printed print(const std::string& value, const FieldContext& context) const override;
};
class StringFormatter final : public DefaultFormatter {};

/// "1234567,5" becomes "1.234.567,5". Where two decimals are due, digits without a comma count as hundredths.
class ZahlFormatter : public Formatter {
  Printed print(const std::string& value, const FieldContext& context) const override;
};
class GeldMitCentFormatter final : public ZahlFormatter {};
class GeldOhneCentFormatter final : public ZahlFormatter {};

/// Puts the value into the template's "k_true_drucktext".
class JaFormatter : public DefaultFormatter {
  Printed print(const std::string& value, const FieldContext& context) const override;
};

/// As JaFormatter for the value that the field's "jaWert" names; any other goes into "k_false_drucktext".
class JaNeinFormatter final : public JaFormatter {
  Printed print(const std::string& value, const FieldContext& context) const override;
};

/// Sets the points, and adds the assessment year to a date that lacks one.
class DatumFormatter : public DefaultFormatter {
  Printed print(const std::string& value, const FieldContext& context) const override;
};

class DatumBereichFormatter final : public DatumFormatter {
  Printed print(const std::string& value, const FieldContext& context) const override;
};

/// Gives tax numbers, unit-value file numbers and e-mail addresses their display form.
class VordefiniertFormatter final : public DefaultFormatter {
  Printed print(const std::string& value, const FieldContext& context) const override;
};

/// Prints the key or, for a field with "oberflaechenwertDrucken", its text.
class EnumerationFormatter final : public DefaultFormatter {
  Printed print(const std::string& value, const FieldContext& context) const override;
};

class FormatterRegistry {
 public:
  static const FormatterRegistry& getInstance();

  /// For an unknown field format: the StringFormatter, and an error in the log.
  const Formatter& getFormatter(std::string_view feldformat) const;

 private:
  FormatterRegistry() = default;

  StringFormatter string_;
  ZahlFormatter zahl_;
  GeldMitCentFormatter geldMitCent_;
  GeldOhneCentFormatter geldOhneCent_;
  JaFormatter ja_;
  JaNeinFormatter jaNein_;
  DatumFormatter datum_;
  DatumBereichFormatter datumBereich_;
  VordefiniertFormatter vordefiniert_;
  EnumerationFormatter enumeration_;
};

}  // namespace norv::print2::businesslogic::formatter
