#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <boost/container/small_vector.hpp>

#include "rules/formats/FormatBeschreibung.h"
#include "rules/formats/dates/DatumMitFormat.h"

namespace sivrelrules_54_0 {

// A partially known date has zeros in place of what the filer does not know: "00.05.2024" is some day in May.

/// One part of a date: its letter in a mask, and the text that stands for it when it is unknown.
struct DatumsBestandteil {
  static const DatumsBestandteil TAG, MONAT, JAHR, STUNDE;

  bool istIn(std::string_view maske) const { return maske.find(buchstabe) != std::string_view::npos; }
  bool operator==(const DatumsBestandteil&) const = default;

  char buchstabe;
  std::string_view platzhalter;
};

inline constexpr DatumsBestandteil DatumsBestandteil::TAG{'d', "00"};
inline constexpr DatumsBestandteil DatumsBestandteil::MONAT{'M', "00"};
inline constexpr DatumsBestandteil DatumsBestandteil::JAHR{'y', "0000"};
inline constexpr DatumsBestandteil DatumsBestandteil::STUNDE{'H', "00"};

using DatumsBestandteile = boost::container::small_vector<DatumsBestandteil, 3>;

/// The part for 'T', 'M' or 'J'; throws std::runtime_error for any other letter.
const DatumsBestandteil& bestandteilFuerBuchstabe(char buchstabe);

/// Which piece of the mask, cut at every `trenner`, holds the part. Throws std::runtime_error when none does.
std::size_t bestandteilIndex(std::string_view maske, char trenner, const DatumsBestandteil& teil);

/// A view into the date's text; empty when the mask or the text lacks the part.
std::string_view bestandteilText(const DatumMitFormat& datum, const DatumsBestandteil& teil);
bool istUnbekannt(const DatumMitFormat& datum, const DatumsBestandteil& teil);
bool isJahrUnbekannt(const DatumMitFormat& datum);

/// True when the date's text changed. Does nothing when the text lacks the part.
bool ersetzeBestandteil(DatumMitFormat& datum, const DatumsBestandteil& teil, std::string_view text);
bool ersetzeWennUnbekannt(DatumMitFormat& datum, const DatumsBestandteil& teil, std::string_view text);

/// Makes a real date by taking the unknown parts from 01.01.2000, and appends those parts to `ersetzt`.
void ergaenzeFuerPruefung(DatumMitFormat& datum, DatumsBestandteile& ersetzt);
void stelleUnbekannteWiederHer(DatumMitFormat& datum, const DatumsBestandteile& ersetzt);

/// 0 when only parts are unknown that may be, else the id of the formal error. Throws std::runtime_error for a kind
/// that does not exist.
std::int32_t pruefeTeilbekanntheit(const DatumMitFormat& datum, Teilbekanntheit art);

/// Replaces an unknown month and day by the first or the last possible. An unknown year stays, and with it the last day
/// of a month cannot be told: std::out_of_range.
void ergaenzeTeilbekanntesDatum(DatumMitFormat& datum, Datumsgrenze grenze);

/// The point by which dates are ordered: an incomplete date follows every complete one of its span, and the later the
/// more it lacks. Throws std::out_of_range for a date that does not exist.
DateTime vergleichsZeitpunkt(const DatumMitFormat& datum);

}  // namespace sivrelrules_54_0
