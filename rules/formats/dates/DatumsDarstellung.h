#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rules/formats/FormatBeschreibung.h"

namespace sivrelrules_54_0 {

class DarstellungsInformation;

/// The date options of a presentation: order of the parts, separators and optional zeros. Read-only.
/// Every `maske` below is a field's internal mask.
class DatumsDarstellung {
 public:
  /// `standardJahr` completes dates without a year. Throws UngueltigeDarstellungsInformationException.
  DatumsDarstellung(std::int32_t standardJahr, const DarstellungsInformation& darstellung);

  /// The mask under which dates of `maske` are presented.
  std::string getAnzeigeFormat(std::string_view maske) const;
  /// Whether such a date may be presented with a closing point, like "31.12.".
  bool brauchtSchlusspunkt(std::string_view maske) const;
  std::string_view getBereichTrenner(std::string_view standard) const;

  // A value that does not fit its mask comes back unchanged; one that fits but is no date (31 April) throws
  // std::out_of_range.
  std::string datumVonAnzeige(std::string_view wert, std::string_view maske, bool teilbekannt) const;
  std::string datumZurAnzeige(std::string_view wert, std::string_view maske, bool teilbekannt) const;
  std::string bereichVonAnzeige(std::string_view wert, std::string_view maske, std::string_view trenner,
                                Jahreswechsel jahreswechsel) const;
  std::string bereichZurAnzeige(std::string_view wert, std::string_view maske, std::string_view trenner,
                                Jahreswechsel jahreswechsel) const;

  std::int32_t getMinAnzeigeLaenge(std::string_view maske) const;
  std::int32_t getMaxAnzeigeLaenge(std::string_view maske) const;
  std::int32_t getMinAnzeigeLaengeBereich(std::string_view maske, std::string_view trenner) const;
  std::int32_t getMaxAnzeigeLaengeBereich(std::string_view maske, std::string_view trenner) const;

 private:
  /// How the two dates of a range are written.
  struct BereichsForm {
    std::string_view maske;
    std::string_view trenner;
  };

  void pruefe(std::string_view nullenOptional) const;
  std::string bereichUmformatieren(std::string_view wert, BereichsForm von, BereichsForm nach,
                                   Jahreswechsel jahreswechsel) const;

  std::string datumTrenner_;
  std::string datumBereichTrenner_;
  std::string reihenfolge_;  ///< The mask letters of day, month and year in their order; empty when none is set.
  bool nullenOptional_;
  std::int32_t standardJahr_;
};

}  // namespace sivrelrules_54_0
