/*
 * Keeps the state of one payload parse: a stack of open levels, the path and indices they add up
 * to, and the text and attributes of the latest element. Xerces calls the overrides, which change
 * that state and hand finished values to the targets. The state fits a single document, so each
 * parse needs a new handler.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

#include "rules/IIdentifier.h"
#include "rules/xml/EXMLReader.h"
#include "rules/xml/UniversalStringTranscoder.h"
#include "sax/SaxParser.h"

namespace sivrelrules_54_0 {

/// The identifier under which the payload reader delivers a value. It has no root index.
struct EXMLIdentifierImpl final : IIdentifier {
  EXMLIdentifierImpl() = default;
  EXMLIdentifierImpl(std::string name, IndexVector indices) : name(std::move(name)), indices(std::move(indices)) {}
  // Copies name and indices; a root index of the other is lost.
  explicit EXMLIdentifierImpl(const IIdentifier& other) : name(other.getName()), indices(other.getIndices()) {}

  const std::string& getName() const override { return name; }
  const IndexVector& getIndices() const override { return indices; }
  Index getRootIndex() const override { return kNoRootIndex; }
  std::unique_ptr<IIdentifier> clone() const override { return std::make_unique<EXMLIdentifierImpl>(*this); }

  std::string name;
  IndexVector indices;
};

/// Turns the events of one parse into calls on the targets. Borrows all its arguments.
class EXMLNutzdatenHandler final : public xercesc::DefaultHandler {
 public:
  EXMLNutzdatenHandler(const EXMLReader::Configuration& configuration, const EXMLLeseKontext& ziele, ILogger& logger,
                       XMLFehlerListe& fehler, UniversalStringTranscoder& transcoder, norv::sax::DocumentLimits& limits,
                       std::size_t documentSize);

 private:
  using SiblingCounts = std::pmr::map<std::pmr::string, Index, std::less<>>;

  /// An open element that is part of the path, or the document.
  struct Level {
    // Length of the path before this element was added, to which closeLevel cuts it back.
    std::size_t parentPathSize;
    // The last index given to each child name, so the next sibling of that name gets one more.
    SiblingCounts childCounts;
  };

  void startElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qualifiedName,
                    const xercesc::Attributes& attributes) override;
  void endElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qualifiedName) override;
  void characters(const XMLCh* text, XMLSize_t length) override;
  void startPrefixMapping(const XMLCh*, const XMLCh*) override { limits_.enterNamespace(); }
  void endPrefixMapping(const XMLCh*) override { limits_.leaveNamespace(); }
  void warning(const xercesc::SAXParseException& e) override;
  void error(const xercesc::SAXParseException& e) override;
  void fatalError(const xercesc::SAXParseException& e) override;

  void readRootAttributes(std::string_view name, const xercesc::Attributes& attributes);
  void readAnhaengeAttributes(const xercesc::Attributes& attributes);
  void readFieldAttributes(const xercesc::Attributes& attributes);
  void openLevel(std::string_view name);
  void closeLevel();
  bool isInNewerAnhaenge() const;
  void addValue(const EXMLIdentifierImpl& identifier);
  // Null when reading this data is switched off or the caller gave no target, so one test covers
  // both.
  IKivoDaten* kivoDaten() const { return configuration_.kivoDatenLesen ? ziele_.kivoDaten : nullptr; }

  const EXMLReader::Configuration& configuration_;
  const EXMLLeseKontext& ziele_;
  ILogger& logger_;
  // Asked once, since addValue would otherwise ask for every value.
  const bool debugEnabled_;
  XMLFehlerListe& fehler_;
  UniversalStringTranscoder& transcoder_;
  norv::sax::DocumentLimits& limits_;
  std::uint64_t identifierBudget_;  ///< The bytes of paths and indices that the targets may still be given.

  // Frees nothing until the handler goes, so the counts of closed levels keep their memory.
  // Declared before levels_, whose maps use it and must be destroyed first.
  std::pmr::monotonic_buffer_resource memory_;
  // Holds one more entry than current_.indices, because the document has a level but no index.
  std::vector<Level> levels_;
  // Changed in place as elements open and close; a target that keeps an identifier must copy it.
  EXMLIdentifierImpl current_;
  // Stays true across "Nutzdaten", so the first other element is taken as the root.
  bool firstElement_ = true;
  // True from a start tag to the next end tag, which is when there may be a value to deliver.
  bool leafPending_ = false;
  std::u16string text_;
  std::string alias_;
  std::string referenzId_;
};

}  // namespace sivrelrules_54_0
