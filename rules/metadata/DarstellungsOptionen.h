#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rules/formats/FormatBeschreibung.h"
#include "rules/formats/dates/DatumsDarstellung.h"
#include "rules/metadata/DarstellungsInformation.h"

namespace sivrelrules_54_0 {

/// The checked view of a DarstellungsInformation that the formats ask while they check and convert values. Read-only;
/// building one from an empty presentation allocates nothing.
class DarstellungsOptionen {
 public:
  /// `jahr` completes dates without a year. Throws UngueltigeDarstellungsInformationException.
  DarstellungsOptionen(char defaultDezimalTrenner, const DarstellungsInformation& darstellung, std::int32_t jahr);

  std::string_view getOption(std::string_view key) const { return darstellung_.getWert(key); }

  /// The presentation's separator, or the declaration's when it sets none.
  char getDezimalTrenner() const { return dezimalTrenner_; }
  char getDefaultDezimalTrenner() const { return defaultDezimalTrenner_; }
  bool hasDezimalTrenner() const { return hatDezimalTrenner_; }
  bool isDezimalKomma() const { return dezimalTrenner_ != '.'; }

  /// DarstellungsInformation::kNull when the presentation sets none.
  std::string_view getWertWahr() const { return wertWahr_; }
  std::string_view getWertFalsch() const { return wertFalsch_; }

  bool isKonvertiereSteuernummer() const { return konvertiereSteuernummer_; }
  bool isKonvertiereEnumerationen() const { return konvertiereEnumerationen_; }

  // With a presentation that has no entry at all, these five return their input; else see DatumsDarstellung.
  std::string datumFromDarstellung(std::string_view wert, std::string_view maske, bool teilbekannt) const;
  std::string datumToDarstellung(std::string_view wert, std::string_view maske, bool teilbekannt) const;
  std::string datumBereichFromDarstellung(std::string_view wert, std::string_view maske, std::string_view trenner,
                                          Jahreswechsel jahreswechsel) const;
  std::string datumBereichToDarstellung(std::string_view wert, std::string_view maske, std::string_view trenner,
                                        Jahreswechsel jahreswechsel) const;
  std::string toDarstellungsMaske(std::string_view maske) const;

  std::string_view getDatumBereichTrenner(std::string_view standard) const {
    return datumsDarstellung_.getBereichTrenner(standard);
  }
  /// Whether a date of this mask is presented as day and month with a closing point, like "31.12.".
  bool isTagMonatDarstellung(std::string_view maske) const { return datumsDarstellung_.brauchtSchlusspunkt(maske); }
  std::int32_t getMinAnzeigeLaenge(std::string_view maske) const {
    return datumsDarstellung_.getMinAnzeigeLaenge(maske);
  }
  std::int32_t getMaxAnzeigeLaenge(std::string_view maske) const {
    return datumsDarstellung_.getMaxAnzeigeLaenge(maske);
  }
  std::int32_t getMinAnzeigeLaengeBereich(std::string_view maske, std::string_view trenner) const {
    return datumsDarstellung_.getMinAnzeigeLaengeBereich(maske, trenner);
  }
  std::int32_t getMaxAnzeigeLaengeBereich(std::string_view maske, std::string_view trenner) const {
    return datumsDarstellung_.getMaxAnzeigeLaengeBereich(maske, trenner);
  }

 private:
  DarstellungsInformation darstellung_;
  DatumsDarstellung datumsDarstellung_;
  bool konvertiereSteuernummer_;
  bool konvertiereEnumerationen_;
  bool hatDezimalTrenner_;
  std::string wertWahr_;
  std::string wertFalsch_;
  char defaultDezimalTrenner_;
  char dezimalTrenner_;
};

/// The decimal separator as a regular expression: index 0 is the point, index 1 the comma.
constexpr std::string_view dezimalTrennerToRegex(std::int32_t index) { return index == 0 ? "\\." : ","; }

}  // namespace sivrelrules_54_0
