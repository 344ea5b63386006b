/*
 * Turns the SAX events of one payload into values, each under a path and its indices. A start tag
 * lengthens the path through openLevel and an end tag shortens it through closeLevel; the text
 * gathered in between is delivered by addValue if no child element intervened. Attributes of the
 * root and the attachments go to the control data, and those of fields accompany the value. Faulty
 * attributes are noted in the error list and reading goes on, whereas a spent path budget ends the
 * parse by an exception.
 */
#include "rules/xml/EXMLNutzdatenHandler.h"

#include <optional>
#include <utility>

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/validators/schema/SchemaSymbols.hpp>

#include "rules/IDaten.h"
#include "rules/IKivoDaten.h"
#include "rules/ILogger.h"
#include "rules/ISteuerungsInformation.h"
#include "rules/values/Paths.h"
#include "rules/values/Strings.h"

namespace sivrelrules_54_0 {
namespace {

using Fehler = std::pair<const char*, const char*>;

constexpr Fehler kVersionNotSet{"VersionNotSet", "The version information for the model is not set."};
constexpr Fehler kInvalidAttributesPresent{"InvalidAttributesPresent",
                                           "There are XML elements with additional invalid attributes."};
constexpr Fehler kAnhaengeVersionNotSet{"AnhaengeVersionNotSet",
                                        "The version for the root group 'Anhaenge' is not set."};

constexpr std::u16string_view kNutzdaten = u"Nutzdaten";

// Every value is stored with its whole path, so many values below one long path would take quadratic memory.
// A declaration needs less than a tenth of this.
constexpr std::uint64_t kIdentifierBytesPerInputByte = 64;
// A text of 1,000 bytes may thus spend 1,048,576 + 64,000 = 1,112,576 bytes.
constexpr std::uint64_t kIdentifierBytesAlwaysAllowed = 1 << 20;

std::string formatIndices(const IndexVector& indices) {
  std::string list;
  for (const Index index : indices) list += concat(list.empty() ? "" : ",", index);
  return concat("[", list, "]");
}

}  // namespace

EXMLNutzdatenHandler::EXMLNutzdatenHandler(const EXMLReader::Configuration& configuration, const EXMLLeseKontext& ziele,
                                           ILogger& logger, XMLFehlerListe& fehler,
                                           UniversalStringTranscoder& transcoder, norv::sax::DocumentLimits& limits,
                                           std::size_t documentSize)
    : configuration_(configuration),
      ziele_(ziele),
      logger_(logger),
      debugEnabled_(logger.isDebugEnabled()),
      fehler_(fehler),
      transcoder_(transcoder),
      limits_(limits),
      identifierBudget_(kIdentifierBytesAlwaysAllowed + kIdentifierBytesPerInputByte * documentSize) {
  // The document's own level, which counts the outermost elements. It stays open, so openLevel can
  // rely on levels_.back().
  levels_.push_back({0, SiblingCounts(&memory_)});
}

void EXMLNutzdatenHandler::startElement(const XMLCh*, const XMLCh* localName, const XMLCh*,
                                        const xercesc::Attributes& attributes) {
  // Counted before the return below, because endElement calls leaveElement for "Nutzdaten" as
  // well.
  limits_.enterElement();
  const std::u16string_view units = localName;
  if (units == kNutzdaten) return;

  text_.clear();
  // The element counts as a leaf until a child ends, which resets the flag; text that preceded the
  // child was dropped just above.
  leafPending_ = true;
  std::string name = transcoder_.transcodeToUtf8(units);
  const bool anhaenge = name == kAnhaenge;
  if (std::exchange(firstElement_, false)) {
    readRootAttributes(name, attributes);
    // The root then opens no level: its children start the paths, and endElement recognises the
    // root by the empty indices.
    if (!configuration_.rootGroupLevelAsRoot) return;
    if (!anhaenge && !configuration_.rootGroupName.empty()) name = configuration_.rootGroupName;
  } else {
    // A reference kept from the parent's start tag belongs to a group, which has no value of its own to carry it.
    if (kivoDaten() && !referenzId_.empty()) kivoDaten()->addWert(&current_, std::exchange(referenzId_, {}));
    // Must follow the delivery above, as it overwrites the referenzId_ that came from the parent.
    if (!anhaenge) readFieldAttributes(attributes);
  }
  if (anhaenge) readAnhaengeAttributes(attributes);
  openLevel(name);
}

void EXMLNutzdatenHandler::endElement(const XMLCh*, const XMLCh* localName, const XMLCh*) {
  limits_.leaveElement();
  if (localName == kNutzdaten) return;

  if (!current_.indices.empty()) {
    if (leafPending_ && isInNewerAnhaenge()) {
      // For such attachments the delivered path has one more outer level than the XML:
      // "/Anhaenge/A/B" with [1,2,1] becomes "/Anhaenge/Anhaenge/A/B" with [1,1,2,1]. A copy is
      // changed, because closeLevel still needs current_ as it is.
      EXMLIdentifierImpl nested(concat('/', kAnhaenge, current_.name), current_.indices);
      nested.indices.insert(nested.indices.begin() + 1, 1);
      addValue(nested);
    } else if (leafPending_) {
      addValue(current_);
    }
    closeLevel();
  }
  // The parent has now had a child, so its own end tag must not deliver a value.
  leafPending_ = false;
  text_.clear();
  alias_.clear();
  referenzId_.clear();
}

void EXMLNutzdatenHandler::characters(const XMLCh* text, XMLSize_t length) {
  // Xerces may report one text in several pieces, hence the append. Text after a child element is
  // ignored.
  if (leafPending_) text_.append(text, length);
}

void EXMLNutzdatenHandler::warning(const xercesc::SAXParseException& e) {
  if (logger_.isWarnEnabled()) logger_.warn(transcoder_.transcodeToUtf8(e.getMessage()));
}

// Errors from which the parser can recover are only logged, and the parse goes on.
void EXMLNutzdatenHandler::error(const xercesc::SAXParseException& e) {
  if (logger_.isErrorEnabled()) logger_.error(transcoder_.transcodeToUtf8(e.getMessage()));
}

void EXMLNutzdatenHandler::fatalError(const xercesc::SAXParseException& e) {
  error(e);
  // Ends the parse; EXMLReader::read turns it into its own exception.
  throw xercesc::SAXParseException(e);
}

void EXMLNutzdatenHandler::readRootAttributes(std::string_view name, const xercesc::Attributes& attributes) {
  // Counts the attributes with a known meaning. With version, art and xsi:schemaLocation it
  // reaches 3, so a fourth attribute of unknown name makes the length exceed it and gives a
  // finding.
  XMLSize_t expected = 0;
  const auto take = [&](const XMLCh* attribute) -> std::optional<std::string> {
    const XMLCh* value = attributes.getValue(attribute);
    if (!value) return std::nullopt;
    ++expected;
    return transcoder_.transcodeToUtf8(value);
  };

  const std::optional<std::string> version = take(u"version");
  if (version) ziele_.steuerung->setVersion(*version);
  if (!version || version->empty()) fehler_.emplace_back(kVersionNotSet);

  const bool artIsDatenart = !configuration_.datenart.empty() &&
                             (configuration_.rootGroupLevelAsRoot || !configuration_.datenartKennung.empty());
  // An attribute "art" wins even when it is empty, because value_or only replaces an absent one.
  ziele_.steuerung->setArt(take(u"art").value_or(artIsDatenart ? configuration_.datenart : std::string(name)));

  // Taken even when no target for them is in use, so that they count as expected.
  const std::string kivoId = take(u"kivoId").value_or("");
  const std::string verifikationsId = take(u"verifikationsId").value_or("");
  if (kivoDaten() && !kivoId.empty()) kivoDaten()->setKivoId(kivoId);
  if (kivoDaten() && !verifikationsId.empty()) kivoDaten()->setVerifikationsId(verifikationsId);

  for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
    if (xercesc::XMLString::equals(attributes.getURI(i), xercesc::SchemaSymbols::fgURI_XSI)) ++expected;
  }
  if (attributes.getLength() > expected) fehler_.emplace_back(kInvalidAttributesPresent);
}

// The version is stored only when it is the sole attribute, so even an xsi attribute beside it
// gives a finding instead. isInNewerAnhaenge reads it back for the values below.
void EXMLNutzdatenHandler::readAnhaengeAttributes(const xercesc::Attributes& attributes) {
  const std::string version = transcoder_.transcodeToUtf8(attributes.getValue(u"version"));
  if (version.empty()) {
    fehler_.emplace_back(kAnhaengeVersionNotSet);
  } else if (attributes.getLength() > 1) {
    fehler_.emplace_back(kInvalidAttributesPresent);
  } else {
    ziele_.steuerung->setAnhaengeVersion(version);
  }
}

void EXMLNutzdatenHandler::readFieldAttributes(const xercesc::Attributes& attributes) {
  alias_.clear();
  referenzId_.clear();
  bool unexpected = false;
  for (XMLSize_t i = 0, count = attributes.getLength(); i < count; ++i) {
    const std::u16string_view name = attributes.getQName(i);
    if (name == u"alias") {
      alias_ = transcoder_.transcodeToUtf8(attributes.getValue(i));
    } else if (name == u"referenzId") {
      referenzId_ = transcoder_.transcodeToUtf8(attributes.getValue(i));
    } else {
      unexpected = true;
    }
  }
  // One finding for the element, however many attributes are unexpected.
  if (unexpected) fehler_.emplace_back(kInvalidAttributesPresent);
}

void EXMLNutzdatenHandler::openLevel(std::string_view name) {
  SiblingCounts& siblings = levels_.back().childCounts;
  auto count = siblings.lower_bound(name);
  // lower_bound also gives the place for insertion, so a new name is searched for once, and a
  // repeated name needs no new string.
  if (count == siblings.end() || count->first != name) count = siblings.emplace_hint(count, name, 0);
  // The index has to be taken before push_back, which may move the levels and leave `siblings`
  // dangling. For a second B in the first A, the path "/A" grows to "/A/B", the indices go from
  // [1] to [1,2], and 2 is kept as the length to return to.
  current_.indices.push_back(++count->second);
  levels_.push_back({current_.name.size(), SiblingCounts(&memory_)});
  current_.name += '/';
  current_.name += name;
}

void EXMLNutzdatenHandler::closeLevel() {
  // Cuts "/A/B" back to "/A" by the stored length. The level is popped last, since that length
  // lies in it.
  current_.name.resize(levels_.back().parentPathSize);
  current_.indices.pop_back();
  levels_.pop_back();
}

bool EXMLNutzdatenHandler::isInNewerAnhaenge() const {
  if (sectionName(current_.name) != kAnhaenge) return false;
  const std::string version = ziele_.steuerung->getAnhaengeVersion();
  // Without a version, or with "1", the paths stay as in the XML.
  return !version.empty() && version != "1";
}

void EXMLNutzdatenHandler::addValue(const EXMLIdentifierImpl& identifier) {
  const std::size_t size = identifier.name.size() + identifier.indices.size() * sizeof(Index);
  // Checked before the subtraction, since the unsigned budget would otherwise wrap round to a huge
  // value.
  if (size > identifierBudget_) throw norv::sax::RefusedDocument("Die Pfade der XML-Daten sind zu lang");
  identifierBudget_ -= size;

  // The log gets the path but not the value.
  if (debugEnabled_) {
    logger_.debug(concat("Fuege Element '", identifier.name, "' mit Indices ", formatIndices(identifier.indices),
                         " und Wert hinzu."));
  }
  // An empty element delivers an empty text. Alias and reference follow under the same identifier,
  // so within newer attachments they too carry the extra level.
  ziele_.daten->addWert(&identifier, transcoder_.transcodeToUtf8(text_));
  if (ziele_.aliasDaten && !alias_.empty()) ziele_.aliasDaten->addWert(&identifier, alias_);
  if (kivoDaten() && !referenzId_.empty()) kivoDaten()->addWert(&identifier, referenzId_);
}

}  // namespace sivrelrules_54_0
