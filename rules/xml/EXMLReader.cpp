/*
 * Parses a payload text with Xerces and feeds the targets through an EXMLNutzdatenHandler. Parser,
 * transcoder and handler are made anew in each read, so the reader itself holds only its
 * configuration. Missing arguments throw before parsing starts; what is thrown during the parse
 * becomes an XMLException, while lesser findings are collected in the caller's list. Values reach
 * the targets during the parse, so those delivered before a failure are not taken back. With
 * debugging on, the result is logged as a test case.
 */
#include "rules/xml/EXMLReader.h"

#include <algorithm>
#include <stdexcept>

#include <xercesc/sax/SAXParseException.hpp>

#include "rules/Exceptions.h"
#include "rules/IDaten.h"
#include "rules/ILogger.h"
#include "rules/ISteuerungsInformation.h"
#include "rules/values/Strings.h"
#include "rules/xml/EXMLNutzdatenHandler.h"
#include "rules/xml/MemBufSequenceInputSource.h"

namespace sivrelrules_54_0 {
namespace {

/// "/[]/USt2A[1]/Allg[1]/E3002203[1]"
std::string formatIdentifier(const IIdentifier& identifier) {
  std::string_view name = identifier.getName();
  if (name.starts_with('/')) name.remove_prefix(1);
  std::vector<std::string> parts;
  if (!identifier.getName().empty()) parts = split(name, '/');
  std::vector<std::string> indices;
  for (const Index index : identifier.getIndices()) indices.push_back(concat(index));
  // Two indices for a longer path belong to its first and its last level.
  if (indices.size() == 2 && parts.size() > 2) indices.insert(indices.begin() + 1, parts.size() - 2, "");
  // The shorter list is filled up with empty texts: a level without index shows as "Allg[]", an
  // index without level as "/[3]". The step above turns the indices 1 and 2 of
  // "USt2A/Allg/E3002203" into 1, empty, 2.
  parts.resize(std::max(parts.size(), indices.size()));
  indices.resize(parts.size());

  const Index root = identifier.getRootIndex();
  std::string text = root == kNoRootIndex ? "/[]" : concat("/[", root, "]");
  for (std::size_t i = 0; i < parts.size(); ++i) text += concat("/", parts[i], "[", indices[i], "]");
  return text;
}

/// What was read, as the skeleton of a test case. The values stay out of the log.
std::string formatTestfall(std::string_view art, std::string_view version, const IDaten& daten) {
  // read calls this inside its own try block, so an exception that got out would turn a finished
  // parse into a failure.
  try {
    std::string text = concat("<Testfall aktiv=\"ja\" nr=\"0\" beschreibung=\"Datenartversion laut eXML-Reader: ", art,
                              "-", version, "\" methodName=\"checkAll\"><Daten>");
    for (const auto entry = daten.getIterator(); entry->hasNext(); entry->next()) {
      if (const IIdentifier* identifier = entry->getIdentifier()) {
        text += concat("<Feld name=\"", formatIdentifier(*identifier), "\"/>");
      }
    }
    return text + "</Daten><Ergebnis></Ergebnis></Testfall>";
  } catch (const std::exception& e) {
    return concat("Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: ", e.what());
  }
}

void logResult(const EXMLLeseKontext& ziele, ILogger& logger) {
  const std::string art = ziele.steuerung->getArt();
  const std::string version = ziele.steuerung->getVersion();
  logger.debug(
      concat("Ergebnis des eXML-Readers (", art, "_", version, "): ", formatTestfall(art, version, *ziele.daten)));
}

// Thrown from a catch clause, the exception is not caught by the clauses after it, so the last one
// in read does not replace the reason.
[[noreturn]] void failToParse(std::string_view reason) {
  throw XMLException(concat("Fehler beim Parsen des eXMLs: ", reason));
}

}  // namespace

EXMLReader::EXMLReader(std::string_view datenart, std::string_view datenartKennung, bool rootGroupLevelAsRoot,
                       std::string_view rootGroupName, bool nutzdatenUmschliessen, bool kivoDatenLesen)
    : configuration_{.datenart = std::string(datenart),
                     .datenartKennung = std::string(datenartKennung),
                     .rootGroupLevelAsRoot = rootGroupLevelAsRoot,
                     .rootGroupName = std::string(rootGroupName),
                     .nutzdatenUmschliessen = nutzdatenUmschliessen,
                     .kivoDatenLesen = kivoDatenLesen} {}

// With no datenart given, "art" defaults to the root's name.
EXMLReader::EXMLReader(bool rootGroupLevelAsRoot, bool kivoDatenLesen)
    : EXMLReader({}, {}, rootGroupLevelAsRoot, {}, false, kivoDatenLesen) {}

void EXMLReader::read(std::string_view xml, const EXMLLeseKontext& ziele, ILogger* logger,
                      XMLFehlerListe& fehler) const {
  if (xml.empty()) throw std::runtime_error("Die uebergebenen Nutzdaten duerfen nicht leer sein");
  required(logger, "logger");
  required(ziele.steuerung, "control data");
  required(ziele.daten, "data");

  UniversalStringTranscoder transcoder;
  norv::sax::SaxParser parser;
  // Borrows the transcoder and the parser's limits, which are therefore declared first. It serves
  // as error handler too, so that its fatalError ends the parse.
  EXMLNutzdatenHandler handler(configuration_, ziele, *logger, fehler, transcoder, parser.limits(), xml.size());
  parser->setContentHandler(&handler);
  parser->setErrorHandler(&handler);

  MemBufSequenceInputSource input(u"");
  // The enclosing element lets the text hold several top-level elements, which XML alone forbids.
  // The text must then not begin with an XML declaration, as that may stand only at the start of a
  // document.
  if (configuration_.nutzdatenUmschliessen) input.addBuffer("<Nutzdaten>");
  input.addBuffer(xml);
  if (configuration_.nutzdatenUmschliessen) input.addBuffer("</Nutzdaten>");

  try {
    // Looks at the raw text before the parser does, and stands in the try block so that a refusal
    // is reported like other parse failures.
    norv::sax::DocumentLimits::checkAttributeCounts(xml);
    parser->parse(input);
    if (logger->isDebugEnabled()) logResult(ziele, *logger);
  } catch (const xercesc::XMLException& e) {
    failToParse(transcoder.transcodeToUtf8(e.getMessage()));
  } catch (const xercesc::SAXParseException& e) {
    failToParse(transcoder.transcodeToUtf8(e.getMessage()));
  } catch (const norv::sax::RefusedDocument& e) {
    failToParse(e.what());
  } catch (...) {
    // Also takes other exceptions, such as a std::runtime_error from a target's addWert, whose
    // message is not passed on.
    failToParse("Unexpected Exception\n");
  }
}

}  // namespace sivrelrules_54_0
