/*
 * Checks, converts and orders check-box and yes/no values. The constructors keep views of the
 * record's texts and fill the parameters once. Validation accepts the text in effect, which is the
 * presentation's own or else the record's, while convert translates between the two. The yes/no
 * order looks only at the record's texts, so values must be in that form when they are sorted.
 */
#include "rules/formats/FormatDefinitionJaNein.h"

#include <algorithm>

#include "rules/FormalErrorReporting.h"
#include "rules/formats/FormalErrors.h"
#include "rules/metadata/DarstellungsOptionen.h"

namespace sivrelrules_54_0 {
namespace {

bool isSet(std::string_view option) { return option != DarstellungsInformation::kNull; }

// The result is a view into either the options or the record, so it must not outlive its source.
std::string_view presented(std::string_view option, std::string_view intern) { return isSet(option) ? option : intern; }

}  // namespace

FormatDefinitionJa::FormatDefinitionJa(const JaBeschreibung& beschreibung) : wahrWert_(beschreibung.wahrWert) {
  parameter_.set(keys::kFeldtyp, "Ja");
  parameter_.set(keys::kWertWahr, std::string(wahrWert_));
  parameter_.set(keys::kMinLaenge, static_cast<int>(wahrWert_.size()));
  // With a single permitted text both lengths are the same, counted in bytes: "Ja" gives 2 and 2.
  parameter_.set(keys::kMaxLaenge, static_cast<int>(wahrWert_.size()));
}

// A presentation text replaces the record's instead of adding to it. With "X" in the record and
// "Ja" in the presentation, "Ja" is valid and "X" is an error.
PruefStatus FormatDefinitionJa::validate(const PruefKontext& kontext, const IMetaDataValidierung*) const {
  const std::string_view wahr = presented(kontext.getDarstellungsOptionen()->getWertWahr(), wahrWert_);
  if (kontext.getWert() == wahr) return PruefStatus::gueltig;
  return reportCatalogueError(errorkey::kFeldJaFalsch, FormalError::kFeldJaFalsch, kontext, {{"<trueValue>", wahr}});
}

// Does not compare the value with the known text: whatever is not empty becomes the target text.
// Without a presentation text the value passes unchanged.
std::string FormatDefinitionJa::convert(std::string_view wert, const DarstellungsOptionen& optionen, bool toDisplay,
                                        const IDefdatenSteuernummer*) const {
  if (wert.empty() || !isSet(optionen.getWertWahr())) return std::string(wert);
  return std::string(toDisplay ? optionen.getWertWahr() : wahrWert_);
}

FormatDefinitionJaNein::FormatDefinitionJaNein(const JaNeinBeschreibung& beschreibung)
    : wahrWert_(beschreibung.wahrWert), falschWert_(beschreibung.falschWert) {
  parameter_.set(keys::kFeldtyp, "JaNein");
  parameter_.set(keys::kWertWahr, std::string(wahrWert_));
  parameter_.set(keys::kWertFalsch, std::string(falschWert_));
  parameter_.set(keys::kMinLaenge, static_cast<int>(std::min(wahrWert_.size(), falschWert_.size())));
  // "Ja" and "Nein" give a minimum of 2 and a maximum of 4.
  parameter_.set(keys::kMaxLaenge, static_cast<int>(std::max(wahrWert_.size(), falschWert_.size())));
}

PruefStatus FormatDefinitionJaNein::validate(const PruefKontext& kontext, const IMetaDataValidierung*) const {
  const DarstellungsOptionen& optionen = *kontext.getDarstellungsOptionen();
  // The two texts are replaced independently, so a presentation may set one and leave the other to
  // the record.
  const std::string_view wahr = presented(optionen.getWertWahr(), wahrWert_);
  const std::string_view falsch = presented(optionen.getWertFalsch(), falschWert_);
  if (kontext.getWert() == wahr || kontext.getWert() == falsch) return PruefStatus::gueltig;
  return reportCatalogueError(errorkey::kFeldJaNeinFalsch, FormalError::kFeldJaNeinFalsch, kontext,
                              {{"<trueValue>", wahr}, {"<falseValue>", falsch}});
}

std::string FormatDefinitionJaNein::convert(std::string_view wert, const DarstellungsOptionen& optionen, bool toDisplay,
                                            const IDefdatenSteuernummer*) const {
  if (wert.empty()) return {};
  // Yes is tried before no, and a pair without a presentation text is skipped. With "1" and "2" in
  // the record and "Ja" and "Nein" in the presentation, "2" is displayed as "Nein", "Nein" turns
  // back into "2", and "3" stays "3".
  for (const auto& [intern, anzeige] :
       {std::pair(wahrWert_, optionen.getWertWahr()), std::pair(falschWert_, optionen.getWertFalsch())}) {
    if (isSet(anzeige) && wert == (toDisplay ? intern : anzeige)) return std::string(toDisplay ? anzeige : intern);
  }
  return std::string(wert);
}

int FormatDefinitionJaNein::compare(std::string_view a, std::string_view b) const {
  // The test is false for yes and true for everything else, which puts yes first. No and an empty
  // value therefore tie.
  return compareResult(a != wahrWert_, b != wahrWert_);
}

}  // namespace sivrelrules_54_0
