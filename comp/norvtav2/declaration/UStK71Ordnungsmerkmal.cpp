/*
 * Builds the order key of a declaration from texts of its block. build() first checks that all
 * parts are there, then joins them, with makeNameKey() boiling the name down to four letters. The
 * TeleNummer must have been set in the block before, or the result is empty.
 */
#include "comp/norvtav2/declaration/UStK71Ordnungsmerkmal.h"

#include <algorithm>
#include <iterator>

#include "util/Strings.h"
#include "util/Unicode.h"
#include "util/Utf8.h"

namespace norv::ustk71 {
namespace {

constexpr std::size_t kNameKeyLength = 4;
constexpr std::size_t kYearLength = 4;
// The characters cut off the front of the year: "2024" becomes "24".
constexpr std::size_t kCenturyLength = 2;

// What does not tell one firm from another. Removed in this order, also from within a word.
// clang-format off
constexpr std::string_view kNameWords[] = {
    "& PARTNER", "& SÖHNE", "AKTIENGESELLSCHAFT", "ARBEITSGEMEINSCHAFT", "ARCHITEKTENGEMEINSCHAFT", "ARGE",
    "AUTOHAUS", "BAVARIA", "BGB-GESELLSCHAFT", "DRES.", "DR.", "ERBENGEMEINSCHAFT", "FIRMA", "FONDS", "FOND", "GBR",
    "GDBR", "GEBR.", "GEBRÜDER", "GEMEINDE", "GMBH & CO KG", "GMBH", "GRUNDSTÜCKSGEMEINSCHAFT", "HAUSGEMEINSCHAFT",
    "HAUSVERWALTUNG", "IMMOBILIENFOND", "IMMOBILIENGESELLSCHAFT", "KANZLEI", "KG", "KLINIKUM", "LABORGEMEINSCHAFT",
    "MARKT", "MIETPOOLGESELLSCHAFT", "MODERNISIERUNG", "NORDBAYERISCHE", "NORDDEUTSCHE", "OBJEKTGESELLSCHAFT",
    "RADIO", "SANIERUNGSOBJEKT", "SANIERUNG", "SOZIETÄT", "STADT", "STEUERBERATER", "STEUERBERATUNGSGESELLSCHAFT",
    "STUDIO", "SÜDBAYERISCHE", "SÜDDEUTSCHE", "SÜDMILCH", "TERRAPLAN", "TERRA", "THESAURUS", "UNIVERSAL", "UNIVERSA",
    "UNI", "VEREIN DER", "VEREIN FÜR", "VERLAG", "VERMIETUNGSPOOL", "VERMÖGENSVERWALTUNG", "VERWALTUNGSGESELLSCHAFT",
    "WOHNBAU", "WOHNUNGSEIGENTÜMERGEMEINSCHAFT", "WOHNUNGSEIGENTÜMER-GEMEINSCHAFT", "ZWECKBAU", "ZWECKVERBAND", "AG",
    "BAYERISCHE", "GEMEINSCHAFT",
};
// clang-format on

bool isConsonant(char letter) { return std::string_view("BCDFGHJKLMNPQRSTVWXYZ").find(letter) != std::string::npos; }
// Digits and umlauts are in neither letter set, so they drop out of the key.
bool isVowel(char letter) { return std::string_view("AEIOU").find(letter) != std::string::npos; }

// The consonants from the front, then the vowels from the back, then "X".
std::string makeNameKey(std::string_view name) {
  // The word list and both letter sets are in upper case, so this has to come first.
  std::string letters = util::toUpperCase(name);
  // Longer words stand before the words they contain: with "FOND" first, "FONDS" would leave an
  // "S" in the key. The space keeps the letters on both sides from joining into a later word of
  // the list.
  for (const std::string_view word : kNameWords) letters = util::replaceAll(letters, word, " ");
  for (const util::CodeValue separator : {u' ', u'-', u'.'}) letters = util::removeCodePoint(letters, separator);
  // Makes the sound count as one consonant: "SCHMIDT" becomes "YMIDT" and its key "YMDT".
  // Separators are gone by now, so an "SCH" that was split by one is found too.
  letters = util::replaceAll(letters, "SCH", "Y");

  std::string key;
  std::copy_if(letters.begin(), letters.end(), std::back_inserter(key), isConsonant);
  std::copy_if(letters.rbegin(), letters.rend(), std::back_inserter(key), isVowel);
  // Cuts and pads alike: "AU" becomes "UAXX", and a name made up only of removed words becomes
  // "XXXX".
  key.resize(kNameKeyLength, 'X');
  return key;
}

}  // namespace

std::string UStK71Ordnungsmerkmal::build(const iface::ProcessingOptions&, const tav2::TAVErklDaten& block,
                                         const tav2::ProcessingContext&) const {
  const tav2::TAVIdentifier nameField = tav2::makeIdentifier("E3000901", meta_);
  const std::string recipient = block.getTrimmedEmpfaenger();
  const std::string name = block.getWert(&nameField);
  const std::string year = block.getZeitraum();

  // The flag lets all four checks run before the method gives up, so one attempt logs every gap.
  bool complete = true;
  const auto require = [&complete](bool condition, std::string_view complaint) {
    if (condition) return;
    tav2::logLine(iface::LogLevel::error, "Ordnungsmerkmal: ", complaint);
    complete = false;
  };
  require(!recipient.empty(), "Kein Empfaenger angegeben");
  require(!name.empty(), "Name des Unternehmers nicht angegeben");
  require(year.size() == kYearLength, "Zeitraum ist nicht 4 Zeichen lang");
  require(!block.getTeleNummer().empty(), "Telenummer wurde nicht generiert");
  if (!complete) return {};

  return util::concat(recipient, makeNameKey(name), year.substr(kCenturyLength), block.getTeleNummer());
}

}  // namespace norv::ustk71
