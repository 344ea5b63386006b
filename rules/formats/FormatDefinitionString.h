#pragma once

#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "rules/Hash.h"
#include "rules/formats/FormatBeschreibung.h"
#include "rules/formats/FormatParameter.h"
#include "rules/formats/IFormatDefinition.h"
#include "rules/formats/ITableCache.h"

namespace sivrelrules_54_0 {

/// Free text and the three kinds of enumeration. Closed enumerations sort in the order of their list, all else
/// alphabetically without regard to case.
class FormatDefinitionString final : public IFormatDefinition {
 public:
  using Wertemenge = std::set<std::string, std::less<>>;

  /// The pattern is compiled by the first check, which throws std::runtime_error if it is malformed.
  explicit FormatDefinitionString(const TextBeschreibung& beschreibung);
  /// Throws std::out_of_range when column texts are missing.
  explicit FormatDefinitionString(const EnumerationBeschreibung& beschreibung);
  explicit FormatDefinitionString(const OffeneEnumerationBeschreibung& beschreibung);
  /// Borrows its table. Throws std::out_of_range for an unknown table or column, std::invalid_argument when values and
  /// presentation texts differ in number.
  FormatDefinitionString(const TabellenEnumerationBeschreibung& beschreibung, const ITableCache& tabellen);

  PruefStatus validate(const PruefKontext& kontext, const IMetaDataValidierung* metadaten) const override;
  const boost::any& getParameter(std::string_view key) const override { return parameter_.get(key); }
  std::string getNullwert(const IMetaDataValidierung&, const DarstellungsInformation&) const override { return {}; }
  FormatTyp getTyp() const override { return FormatTyp::text; }
  std::string convert(std::string_view wert, const DarstellungsOptionen& optionen, bool toDisplay,
                      const IDefdatenSteuernummer* defdaten) const override;
  int compare(std::string_view a, std::string_view b) const override;

  bool isOhnePruefung() const { return format_.ohnePruefung; }
  /// The lengths that the field's metadata reports, which need not be those that are checked.
  std::int32_t getMinLaenge() const { return format_.minLaengeMeta; }
  std::int32_t getMaxLaenge() const { return format_.maxLaengeMeta; }
  /// The record's own message, or else the catalogue's general one.
  std::string getFehlertext() const;

  std::string_view getSchluesselSpalte() const { return schluesselSpalte_; }
  /// The further columns of a closed enumeration, the category columns of a table-backed one.
  const std::vector<std::string>& getSpalten() const { return spalten_; }
  /// A value's text in one of the further columns; empty when there is no such value or column.
  const std::string& getSpaltenwert(std::string_view wert, std::string_view spalte) const;
  /// The values of the table's rows that have exactly these texts in the category columns.
  const Wertemenge& getCategoryValues(const std::vector<std::string>& kategorien) const;

 private:
  using Zuordnung = std::map<std::string, std::string, std::less<>>;

  FormatDefinitionString(std::string_view feldtyp, const TextBeschreibung& format);

  void setWerte(const std::vector<std::string>& werte);
  void pairUp(const std::vector<std::string>& werte, const std::vector<std::string>& oberflaechenwerte);
  bool isListed(std::string_view text, const DarstellungsOptionen& optionen) const;

  TextBeschreibung format_;
  FormatParameter parameter_;

  // Of closed and table-backed enumerations.
  std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>> positionen_;
  std::vector<std::string> oberflaechenwerte_;
  Zuordnung wertZuOberflaeche_;
  Zuordnung oberflaecheZuWert_;
  std::vector<std::string> spalten_;
  std::map<std::string, TextMap> spaltenTabelle_;
  std::string_view schluesselSpalte_;
  const Tabelle* tabelle_ = nullptr;
  std::map<std::vector<std::string>, Wertemenge> kategorieIndex_;
};

}  // namespace sivrelrules_54_0
