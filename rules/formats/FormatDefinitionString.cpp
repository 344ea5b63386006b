/*
 * Implements free text, closed lists, open lists and table-backed lists in one class. The public
 * constructors delegate to a private one that stores lengths, pattern and message, and then add
 * their lists. Whether positionen_ has entries decides the later behaviour: if so, validate
 * demands a listed value and compare follows the list; if not, the list check is skipped and
 * sorting ignores case. Presentation texts come into play only when the options ask for
 * enumerations to be converted.
 */
#include "rules/formats/FormatDefinitionString.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "rules/FormalErrorReporting.h"
#include "rules/formats/FormalErrorCatalogue.h"
#include "rules/formats/TextChecks.h"
#include "rules/metadata/DarstellungsOptionen.h"
#include "rules/values/Pattern.h"
#include "rules/values/Strings.h"

namespace sivrelrules_54_0 {
namespace {

using Texte = std::vector<std::string>;

constexpr std::string_view kEnumeration = "Enumeration";

Texte copyOf(TextListe liste) { return {liste.begin(), liste.end()}; }

// Keeps the first occurrence and the order: A, B, A becomes A, B. The set's views point into the
// input, because strings in the growing result may move.
Texte distinct(const Texte& texte) {
  Texte result;
  std::unordered_set<std::string_view> seen;
  for (const std::string& text : texte) {
    if (seen.insert(text).second) result.push_back(text);
  }
  return result;
}

bool hasLineBreak(std::string_view text) {
  return text.find('\n') != std::string_view::npos || text.find('\r') != std::string_view::npos;
}

}  // namespace

FormatDefinitionString::FormatDefinitionString(std::string_view feldtyp, const TextBeschreibung& format)
    : format_(format) {
  parameter_.set(keys::kFeldtyp, std::string(feldtyp));
  // The parameter answers 1 when the record sets no minimum, but format_ keeps kNoLimit for the
  // check itself.
  parameter_.set(keys::kMinLaenge, format.minLaenge == kNoLimit ? 1 : format.minLaenge);
  parameter_.set(keys::kMaxLaenge, format.maxLaenge);
  // An enumeration gets this parameter even when its own message is empty.
  if (!format.fehlertext.empty() || feldtyp == kEnumeration) {
    parameter_.set(keys::kFehlertext, std::string(format.fehlertext));
  }
}

FormatDefinitionString::FormatDefinitionString(const TextBeschreibung& beschreibung)
    : FormatDefinitionString("String", beschreibung) {}

FormatDefinitionString::FormatDefinitionString(const EnumerationBeschreibung& beschreibung)
    : FormatDefinitionString(kEnumeration, {.fehlertext = beschreibung.fehlertext}) {
  const Texte werte = copyOf(beschreibung.werte);
  setWerte(werte);
  oberflaechenwerte_ = copyOf(beschreibung.oberflaechenwerte);
  pairUp(werte, oberflaechenwerte_);

  spalten_ = copyOf(beschreibung.spalten);
  const Texte spaltenwerte = copyOf(beschreibung.spaltenwerte);
  // The column texts form one flat list, read value by value. Values x, y with columns A, B and
  // texts 1, 2, 3, 4 give x the texts 1 and 2, and y the texts 3 and 4. Surplus texts are ignored.
  std::size_t next = 0;
  for (const std::string& wert : werte) {
    for (const std::string& spalte : spalten_) spaltenTabelle_[wert].emplace(spalte, spaltenwerte.at(next++));
  }

  parameter_.set(keys::kEnumerationOberflaechenwerte, oberflaechenwerte_);
  parameter_.set(keys::kEnumerationCategoryValues, spaltenTabelle_);
  if (!beschreibung.sValue.empty()) parameter_.set(keys::kSValue, std::string(beschreibung.sValue));
}

FormatDefinitionString::FormatDefinitionString(const OffeneEnumerationBeschreibung& beschreibung)
    : FormatDefinitionString("NichtAbgeschlosseneEnumeration",
                             {.maxLaenge = beschreibung.maxLaenge, .maxLaengeMeta = beschreibung.maxLaenge}) {
  // Sets only the parameter and does not call setWerte. positionen_ stays empty, so the proposals
  // neither restrict validation nor affect sorting.
  parameter_.set(keys::kEnumerationWerte, copyOf(beschreibung.werte));
}

FormatDefinitionString::FormatDefinitionString(const TabellenEnumerationBeschreibung& beschreibung,
                                               const ITableCache& tabellen)
    : FormatDefinitionString(kEnumeration, {.minLaenge = 1, .fehlertext = beschreibung.fehlertext}) {
  tabelle_ = &tabellen.getTable(beschreibung.tabelle);
  schluesselSpalte_ = beschreibung.schluesselSpalte;
  const Texte& werte = getSpalte(*tabelle_, schluesselSpalte_);
  // A key may occur in several rows of the table, but is offered only once.
  setWerte(distinct(werte));

  spalten_ = copyOf(beschreibung.kategorieSpalten);
  // Goes through all rows, not the distinct keys, so a key that occurs under several category
  // combinations is found under each of them.
  for (std::size_t row = 0; row < werte.size(); ++row) {
    Texte kategorien;
    for (const std::string& spalte : spalten_) kategorien.push_back(getSpalte(*tabelle_, spalte).at(row));
    kategorieIndex_[kategorien].insert(werte[row]);
  }
  parameter_.set(keys::kEnumerationCategoryValues, {});

  // The presentation column is optional: for the key column "Land" it is "Land_Display". Without
  // it, values are checked and shown as they are.
  const auto anzeige = tabelle_->find(concat(schluesselSpalte_, "_Display"));
  if (anzeige == tabelle_->end()) return;
  const auto& [anzeigeSpalte, texte] = *anzeige;
  if (texte.size() != werte.size()) {
    throw std::invalid_argument(concat("Inconsistent table for columns ", schluesselSpalte_, " and ", anzeigeSpalte));
  }
  oberflaechenwerte_ = distinct(texte);
  // Pairs the full columns, since they match row by row; the lists without duplicates may differ
  // in length and would pair wrongly.
  pairUp(werte, texte);
  parameter_.set(keys::kEnumerationOberflaechenwerte, oberflaechenwerte_);
}

void FormatDefinitionString::setWerte(const Texte& werte) {
  // The size before insertion is the next position. A duplicate is not inserted and uses up no
  // number, so A, B, A gives A 0 and B 1.
  for (const std::string& wert : werte) positionen_.emplace(wert, positionen_.size());
  parameter_.set(keys::kEnumerationWerte, werte);
}

// The first pairing wins in both directions. If A and B are both shown as "X", each is displayed
// as "X", but "X" turns back into A. Entries beyond the shorter list stay unpaired.
void FormatDefinitionString::pairUp(const Texte& werte, const Texte& oberflaechenwerte) {
  for (std::size_t i = 0; i < std::min(werte.size(), oberflaechenwerte.size()); ++i) {
    wertZuOberflaeche_.emplace(werte[i], oberflaechenwerte[i]);
    oberflaecheZuWert_.emplace(oberflaechenwerte[i], werte[i]);
  }
}

PruefStatus FormatDefinitionString::validate(const PruefKontext& kontext, const IMetaDataValidierung*) const {
  std::string_view text = kontext.getWert();
  // Declared outside the block because text goes on viewing it in the checks below.
  std::string normalised;
  if (hasLineBreak(text)) {
    if (!format_.zeilenumbruchErlaubt) {
      return reportCatalogueError(errorkey::kStringMitNewline, FormalError::kStringMitNewline, kontext);
    }
    // A Windows line break then counts as one character for pattern and length. A lone carriage
    // return is left as it is.
    text = normalised = replaceAll(text, "\r\n", "\n");
  }

  const auto reportMismatch = [&kontext](std::string_view message) {
    return reportFormalErrorWithText(errorkey::kStringFalschesMuster, fillFeldWert(message, kontext), kontext);
  };
  // The checks stop at the first failure. Pattern and list never both apply, because only
  // free-text records carry a pattern and only closed lists fill positionen_.
  if (!format_.muster.empty() && !getCachedPattern(format_.muster).matches(text)) {
    return reportMismatch(format_.fehlertext);
  }
  if (!positionen_.empty() && !isListed(text, *kontext.getDarstellungsOptionen())) {
    return reportMismatch(getFehlertext());
  }
  return checkLength(text, format_.minLaenge, format_.maxLaenge, kontext);
}

bool FormatDefinitionString::isListed(std::string_view text, const DarstellungsOptionen& optionen) const {
  // While enumerations are converted, the presentation text is the accepted form, and an internal
  // value passes only if it is also such a text.
  if (optionen.isKonvertiereEnumerationen() && !oberflaechenwerte_.empty()) {
    return std::ranges::find(oberflaechenwerte_, text) != oberflaechenwerte_.end();
  }
  return positionen_.contains(text);
}

std::string FormatDefinitionString::convert(std::string_view wert, const DarstellungsOptionen& optionen, bool toDisplay,
                                            const IDefdatenSteuernummer*) const {
  if (optionen.isKonvertiereEnumerationen()) {
    const Zuordnung& zuordnung = toDisplay ? wertZuOberflaeche_ : oberflaecheZuWert_;
    if (const auto found = zuordnung.find(wert); found != zuordnung.end()) return found->second;
  }
  return std::string(wert);
}

int FormatDefinitionString::compare(std::string_view a, std::string_view b) const {
  if (positionen_.empty()) return compareIgnoringCase(a, b);
  const auto position = [this](std::string_view wert) {
    const auto found = positionen_.find(wert);
    // Unlisted values get the position after the last one, so they sort behind the list and tie
    // with each other. For the list B, A the positions are B 0, A 1, and 2 for anything else.
    return found == positionen_.end() ? positionen_.size() : found->second;
  };
  return compareResult(position(a), position(b));
}

std::string FormatDefinitionString::getFehlertext() const {
  if (format_.fehlertext.empty()) return formalErrorTextById(FormalError::kEnumerationWertFalsch);
  return std::string(format_.fehlertext);
}

const std::string& FormatDefinitionString::getSpaltenwert(std::string_view wert, std::string_view spalte) const {
  if (tabelle_) {
    const Texte& werte = getSpalte(*tabelle_, schluesselSpalte_);
    // A value that is not found yields the number of rows, which the bounds test below rejects.
    // For a repeated key the first row counts.
    const auto row = static_cast<std::size_t>(std::ranges::find(werte, wert) - werte.begin());
    // The column name carries the key column as a prefix: "Land" and "Name" look up "Land.Name".
    const auto column = tabelle_->find(concat(schluesselSpalte_, ".", spalte));
    if (column != tabelle_->end() && row < std::min(werte.size(), column->second.size())) return column->second[row];
  } else if (const auto row = spaltenTabelle_.find(std::string(wert)); row != spaltenTabelle_.end()) {
    if (const auto cell = row->second.find(std::string(spalte)); cell != row->second.end()) return cell->second;
  }
  // Static, so that the returned reference stays valid after the call.
  static const std::string kEmpty;
  return kEmpty;
}

const FormatDefinitionString::Wertemenge& FormatDefinitionString::getCategoryValues(const Texte& kategorien) const {
  static const Wertemenge kNone;
  // The whole list must match, in the order of the record's category columns; a partial list finds
  // nothing.
  const auto found = kategorieIndex_.find(kategorien);
  return found == kategorieIndex_.end() ? kNone : found->second;
}

}  // namespace sivrelrules_54_0
