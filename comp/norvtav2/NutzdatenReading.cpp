/*
 * Reads the data part of an envelope into a list of blocks and hands it to the data object.
 * readNutzdaten makes one pass with a nested selector, then takes each block's header from the
 * matches and gives its raw payload to readXml, where the rules runtime's reader fills the block.
 * Errors are logged and returned as result codes, and the first one ends the reading. The block
 * list reaches the data object only when every block has succeeded.
 */
#include "comp/norvtav2/NutzdatenReading.h"

#include <memory>
#include <utility>

#include "comp/norvtav2/Logging.h"
#include "comp/norvtav2/Progress.h"
#include "comp/norvtav2/data/TAVErklDaten.h"
#include "comp/norvtav2/data/TAVNutzdatenListe.h"
#include "comp/norvtav2/data/TavSteuerungsInformation.h"
#include "rules/Exceptions.h"
#include "util/xml/XmlReader.h"

namespace norv::tav2 {
namespace {

using util::xml::XmlResultSet;
using util::xml::XmlSelector;

constexpr std::string_view kDatenTeil = "/Sivrel[1]/DatenTeil[1]";
// These paths serve twice, to build the selector and to look up its matches, so both uses must
// share the constants.
constexpr std::string_view kBlock = "/Sivrel[1]/DatenTeil[1]/Nutzdatenblock";
constexpr std::string_view kHeader = "NutzdatenHeader";
constexpr std::string_view kZusatzInfo = "Zusatz/Info";
constexpr std::string_view kPayload = "Nutzdaten";

// Ties a path within the block header to the setter that takes its text.
struct HeaderText {
  std::string_view path;
  void (TAVDaten::*set)(std::string);
};

// Both the selector and readHeader go through this table, so a text added here is selected and
// stored alike.
constexpr HeaderText kHeaderTexts[] = {
    {"NutzdatenTicket[1]", &TAVDaten::setNutzdatenTicket},
    {"@version", &TAVDaten::setVersion},
    {"Empfaenger[1]", &TAVDaten::setEmpfaenger},
    {"Empfaenger[1]/@id", &TAVDaten::setEmpfaengerId},
    {"Hersteller[1]/ProduktName[1]", &TAVDaten::setHerstellerProduktName},
    {"Hersteller[1]/ProduktVersion[1]", &TAVDaten::setHerstellerProduktVersion},
    {"DatenLieferant[1]", &TAVDaten::setDatenLieferant},
};

// Nested from the inside out: the paths of header and payload are relative to the selector that
// they are added to.
XmlSelector makeEnvelopeSelector() {
  XmlSelector header(kHeader, XmlSelector::kNoLimit);
  for (const HeaderText& text : kHeaderTexts) header.add({text.path, XmlSelector::kNoLimit});
  header.add({kZusatzInfo, XmlSelector::kNoLimit});

  XmlSelector block(kBlock, XmlSelector::kNoLimit);
  block.add(std::move(header));
  // Without a limit, so that a second payload is matched too and readNutzdaten can reject the
  // block.
  block.add({kPayload, XmlSelector::kNoLimit});

  XmlSelector envelope(kDatenTeil);
  envelope.add(std::move(block));
  return envelope;
}

// On failure the block may be filled in part; the caller then drops it.
ResultCode readHeader(const XmlResultSet& header, TAVDaten& block) {
  try {
    for (const HeaderText& text : kHeaderTexts) (block.*text.set)(header.getValue(text.path));
    for (std::string& info : header.getValues(kZusatzInfo)) block.addZusatzInfo(std::move(info));
    return NORV_OK;
  } catch (const XmlResultSet::ParseException& error) {
    return fail(NORV_IO_PARSE_FEHLER, "Fehler beim Einlesen des XML-Daten: ", error.what(), error.getPath());
  }
}

// Needs the block type that readNutzdaten makes when `erklaerung` is set. Any other type is logged
// as an error, but the reading goes on.
void addPrivateKennnummern(const ValueTable& kennnummern, TAVDaten& block) {
  auto* erklaerung = dynamic_cast<TAVEErklDaten*>(&block);
  if (!erklaerung) return logLine(LogLevel::error, "Nutzdaten liegen nicht im erwartetem Typ vor.");
  for (const auto& [identifier, kennnummer] : kennnummern) erklaerung->addPrivateKennnummer(identifier, kennnummer);
}

// Logs the number of errors and then each one. A single error is enough to fail the block.
ResultCode reportReaderErrors(const rules::XMLFehlerListe& errors) {
  if (errors.empty()) return NORV_OK;
  logLine(LogLevel::error, "Das Einlesen durch den TAV-Reader hat ", errors.size(), " Fehler geliefert: ");
  for (const auto& [code, text] : errors)
    logLine(LogLevel::error, "Einlesefehler: Code ", code, "; Text \"", text, '"');
  return NORV_IO_PARSE_FEHLER;
}

}  // namespace

ResultCode readNutzdaten(iface::IHostObject* host, iface::IDataObject& data, const rules::IXMLReader* reader,
                         bool erklaerung) {
  const FunctionTrace trace(LogLevel::note, "norv::tav2::readNutzdaten");
  // Built once, at the first call, and only read after that.
  static const XmlSelector selector = makeEnvelopeSelector();

  logLine(LogLevel::note, "Lese DatenTeil...");
  const XmlResultSet envelope = util::xml::readXml(data.getInputXml(), selector, {}, nullptr, "UTF-8");
  if (envelope.hasError()) {
    return fail(NORV_IO_PARSE_FEHLER, "Fehler beim Lesen der XML-Daten: ", envelope.getErrorMessage());
  }
  const auto datenTeil = envelope.getRawValue(kDatenTeil);
  if (!datenTeil) return fail(NORV_IO_DATENTEILNOTFOUND, "Keinen DatenTeil in den XML-Daten gefunden");
  // Set before the blocks are looked at, so it stays set even when one of them fails later.
  data.setDatenTeil(*datenTeil);

  const std::vector<XmlResultSet> matches = envelope.getSubResults(kBlock);
  if (matches.empty()) return fail(NORV_IO_PARSE_FEHLER, "Kein Nutzdatenblock in den XML-Daten gefunden");

  const Progress progress(host, iface::ProgressPhase::reading, matches.size());
  auto blocks = std::make_unique<TAVNutzdatenListe>();
  for (const XmlResultSet& match : matches) {
    // Counts from 1. As every failure returns, the blocks added so far are exactly those before
    // this one.
    const std::size_t number = blocks->getAnzahl() + 1;
    if (match.getMatchCount(kPayload) > 1) {
      return fail(NORV_IO_READER_MEHRFACHE_NUTZDATEN_ELEMENTE, "Mehrere Nutzdaten-Elemente innerhalb des ", number,
                  ". Nutzdatenblocks gefunden");
    }
    // addPrivateKennnummern later casts to the type chosen here, so both must follow the same
    // flag.
    std::unique_ptr<TAVDaten> block =
        erklaerung ? std::make_unique<TAVEErklDaten>() : std::make_unique<TAVDaten>(number);
    if (const ResultCode code = readHeader(match.getSubResult(kHeader), *block); code != NORV_OK) return code;

    const auto payload = match.getRawValue(kPayload);
    if (!payload) {
      return fail(NORV_IO_PARSE_FEHLER, "Kein Nutzdaten-Element innerhalb des ", number, ". Nutzdatenblock gefunden");
    }
    // Reports the blocks that are done, so the first report is 0 and the last of three blocks
    // reports 2; finish() follows after the loop.
    progress.report(blocks->getAnzahl());
    // Checked this late, a missing reader is reported only if the envelope and the first block's
    // header and payload element are in order.
    if (!reader) return fail(NORV_IO_FEHLER, "Kein TAV-Reader vorhanden");
    logLine(LogLevel::note, "Lese mit TAV-XML Reader");
    if (const ResultCode code = readXml(host, *payload, number, *reader, *block, erklaerung); code != NORV_OK) {
      return code;
    }
    blocks->add(std::move(block));
  }
  data.setNutzdaten(std::move(blocks));
  progress.finish();
  return NORV_OK;
}

ResultCode readXml(iface::IHostObject* host, std::string_view payload, std::size_t blockNumber,
                   const rules::IXMLReader& reader, TAVDaten& block, bool erklaerung) {
  const FunctionTrace trace(LogLevel::progress, "norv::tav2::readXml");
  logLine(LogLevel::progress, "nutzdatenIdx=", blockNumber);

  TavSteuerungsInformation steuerung;
  TAVDaten::TextMap textMap;
  // Only a container for the values that the reader finds; they move on to the block through
  // addPrivateKennnummern.
  TAVDaten kennnummern;
  TAVKivoDaten kivoDaten;
  rules::XMLFehlerListe errors;
  TavLoggerAdapter logger(host);
  try {
    logLine(LogLevel::progress, "Beginne einlesen XML...");
    // One pass fills all five targets. Errors that do not throw gather in `errors` and are judged
    // at the end, after the block has been filled.
    reader.read(payload, {&steuerung, &block, &textMap, &kennnummern, &kivoDaten}, &logger, errors);
    block.setTextMap(textMap);
    // Without the flag, what was read into these two is dropped.
    if (erklaerung) {
      block.setKivoDaten(std::move(kivoDaten));
      addPrivateKennnummern(kennnummern.getWerte(), block);
    }
    block.setAnhaengeVersion(steuerung.getAnhaengeVersion());
    logLine(LogLevel::progress, "Ende einlesen XML.");
    block.setNutzdatenVersion(steuerung.getVersion());
    block.setArt(steuerung.getArt());
    return reportReaderErrors(errors);
  } catch (const rules::XMLException& error) {
    return fail(NORV_IO_PARSE_FEHLER, "XMLException aufgetreten, Nachricht: ", error.getMessage());
  } catch (const std::runtime_error& error) {
    return fail(NORV_GLOBAL_UNKNOWN, "Laufzeitfehler aufgetreten, Nachricht: ", error.what());
  }
}

}  // namespace norv::tav2
