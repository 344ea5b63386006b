/*
 * Looks up the German text of a formal error, by its id or by an error key together with a
 * verifier's id. The first look-up that needs the catalogue parses the embedded JSON into two
 * maps, rejecting duplicates and rewriting placeholders on the way. Later look-ups only read these
 * maps and return copies. The ids that mean no error are answered before the catalogue is touched.
 */
#include "rules/formats/FormalErrorCatalogue.h"

#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <utility>

// Keeps Boost.Bind, which the JSON reader includes, from printing a deprecation note.
#define BOOST_BIND_GLOBAL_PLACEHOLDERS
#include <boost/property_tree/json_parser.hpp>

#include "embedded/FormalErrorCatalogue.h"
#include "rules/values/Strings.h"

namespace sivrelrules_54_0 {
namespace {

using boost::property_tree::ptree;
using TextsById = std::map<std::int32_t, std::string>;

// Marks a key whose single text serves every id; formalErrorTextByKey tries it before the id it
// was asked for.
constexpr std::int32_t kEveryId = FehlerIds::ERRORKEY_VERWENDET_KEINE_FEHLERIDS;

// The document's placeholders and the runtime's, replaced in this order.
constexpr std::pair<std::string_view, std::string_view> kPlaceholders[] = {
    {"$<FeldName>.Wert$", "$<fieldName>.Value$"},
    {"$<FeldName>$", "$<fieldName>$"},
    {"$<FeldSchluessel>$", "$<fieldName>$"},
    {"$<FeldPfadname>$", "<fieldPathName>"},
    {"$<KontextName>$", "<groupName>"},
    {"<AnzahlIndicesAngegeben>", "<numberOfIndicesSpecified>"},
    {"<AnzahlIndicesErwartet>", "<numberOfIndicesExpected>"},
    {"<KontextIndexAngegeben>", "<groupIndexSpecified>"},
    {"<MaxKontextIndex>", "<maxGroupIndex>"},
    {"<MinLaenge>", "<minLength>"},
    {"<MaxLaenge>", "<maxLength>"},
    {"<MinWert>", "<minValue>"},
    {"<MaxWert>", "<maxValue>"},
    {"<AnzahlVorkommastellen>", "<numberOfDigitsBeforeDecimalPoint>"},
    {"<AnzahlNachkommastellen>", "<numberOfDecimalPlaces>"},
    {"<AnzahlNachkommastellenBis>", "<maxNumberOfDecimalPlaces>"},
    {"<WahrWert>", "<trueValue>"},
    {"<FalschWert>", "<falseValue>"},
    {"<Datumformat>", "<dateFormat>"},
    {"<Datumwert>", "<dateString>"},
    {"<DatumwertTag>", "<dateStringDay>"},
    {"<DatumwertMonat>", "<dateStringMonth>"},
    {"<DatumwertJahr>", "<dateStringYear>"},
    {"<Datumsbereichsformat>", "<timeIntervalFormat>"},
    {"0<DezimalTrenner>00", "0<decimalSeparator>00"},
    {"0<DezimalTrenner><Nullen>", "0<decimalSeparator><zeros>"},
    {"<DezimalTrennerFalsch>", "<decimalSeparatorInvalid>"},
    {"<NullWert>", "0"},
};

std::string withRuntimePlaceholders(std::string text) {
  // This text stands in for an enumeration's own message, so it takes the placeholder of those.
  if (text == "Das Feld '$<FeldName>$' enthält einen ungültigen Wert.") {
    // Has to return before the table is applied, which would put the fieldName placeholder here
    // instead. Only exactly this text is caught.
    return "Das Feld '$Feld$' enthält einen ungültigen Wert.";
  }
  // Each pair works on the result of the pairs before it. The NullWert pair comes last, so the 0
  // it leaves is not taken for the start of the patterns that begin with 0.
  for (const auto& [german, runtime] : kPlaceholders) text = replaceAll(text, german, runtime);
  return text;
}

struct Catalogue {
  // The handler covers the whole body, so parse errors, missing members and the checks in add all
  // get the same prefix. If it throws, the static in catalogue() stays uninitialised and the next
  // look-up tries again.
  Catalogue() try {
    std::istringstream document{std::string(norv::embedded::kFormalErrorCatalogue)};
    ptree tree;
    boost::property_tree::read_json(document, tree);
    for (const auto& [name, entry] : tree.get_child("formalErrors")) add(entry);
    // add refuses duplicates, so the size is the number of different ids. kAnzahlIds and the JSON
    // entries have to grow together, or every look-up that loads the catalogue throws.
    if (formaleFehlertexte.size() != IFormaleFehlerConstants::kAnzahlIds) {
      throw std::runtime_error("Nicht für alle RuntimeFormalErrorEnum ist ein Eintrag vorhanden.");
    }
  } catch (const std::exception& error) {
    throw std::runtime_error(concat("Fehler beim Initialisieren der Fehlertexte: ", error.what()));
  }

  // Sorts an entry into one of the two maps. The verifier's id wins if both ids are present. An
  // entry with neither is dropped, but still needs errorKey and errorText, since get throws
  // without them.
  void add(const ptree& entry) {
    const auto key = entry.get<std::string>("errorKey");
    const auto text = entry.get<std::string>("errorText");
    if (const auto fehlerId = idOf(entry, "feldTypVordefiniertFehlerId")) {
      TextsById& texts = fehlertexteNachSchluessel[key];
      if (texts.contains(*fehlerId)) {
        throw std::runtime_error(concat("Mehrmals verwendete feldTypVordefiniertFehlerId ", *fehlerId));
      }
      // Keeps kEveryId alone under its key in either order: it is refused after an ordinary id,
      // and an ordinary id is refused after it.
      if (*fehlerId == kEveryId ? !texts.empty() : texts.contains(kEveryId)) {
        throw std::runtime_error(
            "feldTypVordefiniertFehlerId ERRORKEY_VERWENDET_KEINE_FEHLERIDS muß einziger Eintrag in der "
            "FehlerIdZuFehlertextMap sein");
      }
      texts.emplace(*fehlerId, withRuntimePlaceholders(text));
    } else if (const auto id = idOf(entry, "runtimeFormalError")) {
      if (!formaleFehlertexte.emplace(*id, withRuntimePlaceholders(text)).second) {
        throw std::runtime_error(concat("Mehrmals verwendeter runtimeFormalError ", *id));
      }
    }
  }

  // Not get_optional<int>, which would read by the host's global locale.
  static boost::optional<std::int32_t> idOf(const ptree& entry, const char* member) {
    return entry.get_optional<std::string>(member).map([](const std::string& id) { return stringToLong(id); });
  }

  TextsById formaleFehlertexte;
  std::map<std::string, TextsById, std::less<>> fehlertexteNachSchluessel;
};

const Catalogue& catalogue() {
  // Initialised once even if several threads arrive together, and const afterwards, so reading
  // needs no lock.
  static const Catalogue instance;
  return instance;
}

}  // namespace

std::string formalErrorTextById(std::int32_t id) {
  if (id == FormalError::kKeinFehler) return {};
  const TextsById& texts = catalogue().formaleFehlertexte;
  if (const auto found = texts.find(id); found != texts.end()) return found->second;
  throw std::runtime_error(concat("Unbekannte fehlerId '", id, "'\n"));
}

std::string formalErrorTextByKey(std::string_view errorKey, std::int32_t fehlerId) {
  if (fehlerId == FehlerIds::kValid) return {};
  const auto& byKey = catalogue().fehlertexteNachSchluessel;
  if (const auto texts = byKey.find(errorKey); texts != byKey.end()) {
    // add lets kEveryId share its key with no other id, so at most one of these two finds a text.
    // A key that has texts only for other ids falls through to the exception.
    for (const std::int32_t id : {kEveryId, fehlerId}) {
      if (const auto found = texts->second.find(id); found != texts->second.end()) return found->second;
    }
  }
  throw std::runtime_error(
      concat("Unbekannte Kombination aus errorKey '", errorKey, "' und fehlerId '", fehlerId, "'\n"));
}

std::string UtilFehlerLookup::getFehlertext(std::string_view errorKey, std::int32_t fehlerId) const {
  std::string text = DefaultFehlerLookup::getFehlertext(errorKey, fehlerId);
  if (const std::size_t colon = text.find(':'); text.starts_with("Feld") && colon != std::string::npos) {
    // "Feld A: zu lang" becomes "zu lang", while "Das Feld A: zu lang" stays whole because it does
    // not start with "Feld". The result is copied, as the view points into the local text.
    return std::string(trim(std::string_view(text).substr(colon + 1)));
  }
  return text;
}

}  // namespace sivrelrules_54_0
