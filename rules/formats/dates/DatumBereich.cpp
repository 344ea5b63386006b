/*
 * Compares periods and splits the text of a range into two dates ready for parsing. The text is
 * cut in two, each half is given a year, and both are completed with it. Which years these are
 * depends on a trial run that puts both halves into the same year and looks whether the end comes
 * before the start.
 */
#include "rules/formats/dates/DatumBereich.h"

#include <algorithm>
#include <stdexcept>

namespace sivrelrules_54_0 {
namespace {

DatumMitFormat completed(std::string_view text, std::string_view maske, bool schlusspunkt, std::int32_t jahr) {
  DatumMitFormat datum(text, maske);
  vervollstaendigeDatum(datum, maske, schlusspunkt, jahr);
  return datum;
}

}  // namespace

DatumBereich::DatumBereich(DateTime start, DateTime ende) : start_(start), ende_(ende) {
  // Special values are kept out so that the comparisons below work on real points in time. A start
  // after the end is accepted and only shows in istGueltig.
  if (start.is_special() || ende.is_special()) {
    throw std::runtime_error("Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen werden.");
  }
}

bool DatumBereich::ueberschneidet(const DatumBereich& anderer) const {
  return istGueltig() && anderer.istGueltig() && ende_ >= anderer.start_ && anderer.ende_ >= start_;
}

bool DatumBereich::ueberschneidetEinen(std::span<const DatumBereich> andere) const {
  return std::ranges::any_of(andere, [this](const DatumBereich& anderer) { return ueberschneidet(anderer); });
}

std::array<std::string_view, 2> teileBereich(std::string_view text, std::string_view trenner) {
  // With an odd length the second half is one byte longer.
  if (trenner.empty()) return {text.substr(0, text.size() / 2), text.substr(text.size() / 2)};
  const std::size_t position = text.find(trenner);
  if (position == std::string_view::npos) return {text, text};
  return {text.substr(0, position), text.substr(position + 1)};
}

bool endeVorAnfang(std::string_view start, std::string_view ende, std::string_view maske, bool schlusspunkt,
                   Jahreswechsel jahreswechsel) {
  if (jahreswechsel == Jahreswechsel::keiner) return false;
  // Where the mask has no year, both halves get this one, so day and month alone decide the order.
  // Being a leap year, it lets 29 February be read.
  constexpr std::int32_t kLeapYear = 2000;
  const std::optional<DateTime> von = tryParseDatumStreng(completed(start, maske, schlusspunkt, kLeapYear));
  const std::optional<DateTime> bis = tryParseDatumStreng(completed(ende, maske, schlusspunkt, kLeapYear));
  return von && bis && *bis < *von;
}

std::array<std::int32_t, 2> bestimmeBereichsJahre(std::string_view maske, const std::array<std::string_view, 2>& texte,
                                                  Jahreswechsel jahreswechsel, std::int32_t jahr, bool schlusspunkt) {
  if (endeVorAnfang(texte[0], texte[1], maske, schlusspunkt, jahreswechsel)) {
    if (jahreswechsel == Jahreswechsel::anfangImVorjahr) return {jahr - 1, jahr};
    if (jahreswechsel == Jahreswechsel::endeImFolgejahr) return {jahr, jahr + 1};
  }
  return {jahr, jahr};
}

std::array<DatumMitFormat, 2> zerlegeDatumBereich(std::string_view text, std::string_view trenner,
                                                  std::string_view maske, bool schlusspunkt, std::int32_t jahr,
                                                  Jahreswechsel jahreswechsel) {
  const auto texte = teileBereich(text, trenner);
  const auto jahre = bestimmeBereichsJahre(maske, texte, jahreswechsel, jahr, schlusspunkt);
  return {completed(texte[0], maske, schlusspunkt, jahre[0]), completed(texte[1], maske, schlusspunkt, jahre[1])};
}

}  // namespace sivrelrules_54_0
