/*
 * Declares the formats for a check box and for a choice between two texts. Both are filled by
 * their constructor from a constant record and offer only const methods afterwards. They answer
 * parameter queries from a stored set, and validate and convert take the presentation's options
 * per call, so one object can serve different presentations.
 */
#pragma once

#include "rules/formats/FormatBeschreibung.h"
#include "rules/formats/FormatParameter.h"
#include "rules/formats/IFormatDefinition.h"

namespace sivrelrules_54_0 {

// A presentation's own texts for yes and no take the place of the record's.

/// A check box: its only value is the text for yes.
class FormatDefinitionJa final : public IFormatDefinition {
 public:
  explicit FormatDefinitionJa(const JaBeschreibung& beschreibung);

  PruefStatus validate(const PruefKontext& kontext, const IMetaDataValidierung* metadaten) const override;
  const boost::any& getParameter(std::string_view key) const override { return parameter_.get(key); }
  std::string getNullwert(const IMetaDataValidierung&, const DarstellungsInformation&) const override { return {}; }
  FormatTyp getTyp() const override { return FormatTyp::ja; }
  // With toDisplay the value goes from the record's text to the presentation's, without it the
  // other way round.
  std::string convert(std::string_view wert, const DarstellungsOptionen& optionen, bool toDisplay,
                      const IDefdatenSteuernummer* defdaten) const override;
  // All values tie, even an empty box and a ticked one, so sorting by this format changes nothing.
  int compare(std::string_view, std::string_view) const override { return 0; }

 private:
  // A view of the record's text, not a copy; the parameters hold their own string.
  std::string_view wahrWert_;
  FormatParameter parameter_;
};

/// One of two texts. Yes sorts first.
class FormatDefinitionJaNein final : public IFormatDefinition {
 public:
  explicit FormatDefinitionJaNein(const JaNeinBeschreibung& beschreibung);

  PruefStatus validate(const PruefKontext& kontext, const IMetaDataValidierung* metadaten) const override;
  const boost::any& getParameter(std::string_view key) const override { return parameter_.get(key); }
  std::string getNullwert(const IMetaDataValidierung&, const DarstellungsInformation&) const override { return {}; }
  FormatTyp getTyp() const override { return FormatTyp::jaNein; }
  std::string convert(std::string_view wert, const DarstellungsOptionen& optionen, bool toDisplay,
                      const IDefdatenSteuernummer* defdaten) const override;
  // Expects the record's texts; a presentation's text for yes would count as not yes.
  int compare(std::string_view a, std::string_view b) const override;

 private:
  std::string_view wahrWert_;
  std::string_view falschWert_;
  FormatParameter parameter_;
};

}  // namespace sivrelrules_54_0
