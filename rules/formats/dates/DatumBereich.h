#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "rules/formats/FormatBeschreibung.h"
#include "rules/formats/dates/DatumMitFormat.h"

namespace sivrelrules_54_0 {

/// The period between two points in time, both included.
class DatumBereich {
 public:
  /// Throws std::runtime_error when a point is a special value, such as not-a-date-time.
  DatumBereich(DateTime start, DateTime ende);

  bool istGueltig() const { return start_ <= ende_; }
  /// Whether both are valid and have a point in common.
  bool ueberschneidet(const DatumBereich& anderer) const;
  bool ueberschneidetEinen(std::span<const DatumBereich> andere) const;

 private:
  DateTime start_;
  DateTime ende_;
};

// A range as text is two dates of one mask with a separator of one character between them. `schlusspunkt` is that of
// vervollstaendigeDatum.

/// Views of the two dates. Without the separator in it, the whole text twice; with an empty separator, its halves.
std::array<std::string_view, 2> teileBereich(std::string_view text, std::string_view trenner);

/// Whether the range runs over the turn of the year. False when it may not, or when a text is no date.
bool endeVorAnfang(std::string_view start, std::string_view ende, std::string_view maske, bool schlusspunkt,
                   Jahreswechsel jahreswechsel);

/// The years of start and end: `jahr` twice, unless the range runs over the turn of the year.
std::array<std::int32_t, 2> bestimmeBereichsJahre(std::string_view maske, const std::array<std::string_view, 2>& texte,
                                                  Jahreswechsel jahreswechsel, std::int32_t jahr, bool schlusspunkt);

/// Start and end, each completed with its year.
std::array<DatumMitFormat, 2> zerlegeDatumBereich(std::string_view text, std::string_view trenner,
                                                  std::string_view maske, bool schlusspunkt, std::int32_t jahr,
                                                  Jahreswechsel jahreswechsel);

}  // namespace sivrelrules_54_0
