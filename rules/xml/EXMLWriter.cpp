/*
 * Turns the values of a run into payload XML. EXMLWriter checks the arguments and on the first
 * write makes an EXMLWriterInternal, which prepares attributes and elements from the metadata and
 * is only read afterwards. Each write puts the fields into a tree of Entity objects of its own,
 * checks that for gaps, and then writes the main part before the attachments.
 */
#include "rules/xml/EXMLWriter.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "rules/Exceptions.h"
#include "rules/IDaten.h"
#include "rules/IIdentifier.h"
#include "rules/IKivoDaten.h"
#include "rules/metadata/MetaKeys.h"
#include "rules/values/Strings.h"
#include "rules/xml/Entity.h"
#include "rules/xml/IXMLReader.h"

namespace sivrelrules_54_0 {
namespace {

std::string textOf(const IMetaDatenartVZApp& meta, MetaKey<std::string> key) {
  // An entry without value counts as empty text.
  return meta.getWert(key).empty() ? std::string() : metaValue(meta, key);
}

std::string formatAttributeIfNotEmpty(std::string_view name, std::string_view value) {
  return value.empty() ? std::string() : formatAttribute(name, value);
}

}  // namespace

/// All that the metadata says about the payload, read once and shared by all writes.
class EXMLWriterInternal {
 public:
  explicit EXMLWriterInternal(const IMetaDatenartVZApp& meta)
      : meta_(meta),
        elements_(meta),
        rootGroupLevelAsRoot_(metaValue(meta, keys::kEXMLRootGroupLevelAsRoot)),
        rootElementName_(textOf(meta, keys::kEXMLRootElementName)),
        kivoDV_(hasAnnotation(meta, "KIVO_DV")) {
    // Done here so that the const writes can share elements_ without changing it.
    elements_.resolveAll();
    const std::string specification = textOf(meta, keys::kEXMLSchemaSpecificationVersion);
    // Without a version, or with "1.8", the attachments keep their paths; another one, say "1.9",
    // makes them nested.
    nestedAnhaenge_ = !specification.empty() && specification != "1.8";
    // Left out when there is no namespace, whereas the version attribute is formatted even if its
    // text is empty.
    const std::string xmlns = formatAttributeIfNotEmpty("xmlns", textOf(meta, keys::kDVLNamespace));
    rootAttributes_ = xmlns + formatAttribute("version", textOf(meta, keys::kAppVersion));
    anhaengeAttributes_ = nestedAnhaenge_ ? formatAttribute("xmlns", textOf(meta, keys::kAnhaengeNamespace)) : xmlns;
    anhaengeAttributes_ += formatAttribute("version", textOf(meta, keys::kAnhaengeVersion));
  }

  std::string write(const IDaten& daten, const IKivoDaten* kivoDaten, bool escapeWerte) const {
    PayloadElements elements(meta_, &elements_);
    std::pmr::monotonic_buffer_resource memory;
    // Declared before the tree that draws on it, so that it is destroyed after it.
    Entity document(memory);
    for (const auto entry = daten.getIterator(); entry->hasNext(); entry->next()) {
      const IIdentifier* identifier = entry->getIdentifier();
      if (!identifier) throw std::invalid_argument("The given data contains an entry without identifier.");
      const PayloadElement& element = elements.resolve(identifier->getName());
      // Entries for groups and transient fields are passed over without a message.
      if (element.isField && !element.isTransient) document.addChild(element, *identifier);
    }
    // Possible only after the loop, since a later entry may still fill a gap.
    document.checkForGaps();

    // Without the annotation the caller's kivoDaten are ignored, so writeMain adds neither of
    // their ids to the root.
    const Entity::Source source{daten, kivoDV_ ? kivoDaten : nullptr, escapeWerte};
    std::string text;
    writeMain(text, document, source);
    writeAnhaenge(text, document, source);
    return text;
  }

 private:
  void writeMain(std::string& text, const Entity& document, const Entity::Source& source) const {
    std::string attributes = rootAttributes_;
    if (const IKivoDaten* kivoDaten = source.referenzIds) {
      attributes += formatAttributeIfNotEmpty("kivoId", kivoDaten->getKivoId());
      attributes += formatAttributeIfNotEmpty("verifikationsId", kivoDaten->getVerifikationsId());
    }
    const auto isMain = [](const Entity* entity) { return entity->element().name != kAnhaenge; };
    // The root element is written separately when the metadata do not make the top group the root,
    // or when there is no main group, which would leave the payload without an element to carry
    // the root's attributes.
    const bool enclose = !rootGroupLevelAsRoot_ || std::ranges::none_of(document.kinder(), isMain);

    // The exchange leaves the attributes empty, so they appear once: on this root element, or else
    // on the first main group below.
    if (enclose) text += concat("<", rootElementName_, std::exchange(attributes, {}), ">");
    for (const Entity* entity : document.kinder()) {
      if (!isMain(entity)) continue;
      // With the root name R and a top group A, enclosing gives R around A; otherwise A itself is
      // written under the name R.
      entity->write(text, source, enclose ? entity->element().name : rootElementName_, std::exchange(attributes, {}));
    }
    if (enclose) text += concat("</", rootElementName_, ">");
  }

  void writeAnhaenge(std::string& text, const Entity& document, const Entity::Source& source) const {
    // Emptied by the first attachment group that is written, so a further one would get no
    // attributes.
    std::string_view attributes = anhaengeAttributes_;
    for (const Entity* entity : document.kinder()) {
      if (entity->element().name != kAnhaenge) continue;
      if (nestedAnhaenge_) {
        const Entity* inner = *entity->kinder().begin();
        if (entity->kinder().size() != 1 || !inner->element().name.ends_with(kAnhaenge)) {
          throw std::invalid_argument("The given attachments do not lie in exactly one inner group 'Anhaenge'.");
        }
        // The outer level is skipped, so a value at "/Anhaenge/Anhaenge/A/B" lies in the XML under
        // Anhaenge, A, B. EXMLNutzdatenHandler puts that level back when it reads newer
        // attachments.
        entity = inner;
      }
      entity->write(text, source, entity->element().name, std::exchange(attributes, {}));
    }
  }

  // Borrowed, so the metadata must outlive the writer.
  const IMetaDatenartVZApp& meta_;
  PayloadElements elements_;
  bool rootGroupLevelAsRoot_;
  std::string rootElementName_;
  bool kivoDV_;
  bool nestedAnhaenge_ = false;  ///< The paths of the attachments have an outer level that the XML lacks.
  std::string rootAttributes_;
  std::string anhaengeAttributes_;
};

EXMLWriter::EXMLWriter(const IMetaDatenartVZApp* meta) : meta_(required(meta, "metadata")) {
  if (!metaValue(meta_, keys::kVetrixDV)) {
    throw std::invalid_argument("The given IMetaDatenartVZApp must not correspond to an H model.");
  }
}

// Defined here because destroying internal_ needs EXMLWriterInternal as a complete type.
EXMLWriter::~EXMLWriter() = default;

std::string EXMLWriter::write(const IDaten* daten, const std::map<std::string, std::string>* zusatzDaten,
                              const IKivoDaten* kivoDaten, const XMLWriterModus& parameter, ILogger*) const {
  if (zusatzDaten && !zusatzDaten->empty()) {
    throw std::invalid_argument("The parameter 'zusatzDaten' must be empty or null.");
  }
  if (!parameter.vorsatz.empty()) {
    throw std::invalid_argument("The parameter 'vorsatz' inside the parameter 'parameter' must be empty.");
  }
  // Simultaneous first writes make one instance between them, the others waiting for it. If the
  // constructor throws, the flag stays unset and the next write tries again.
  std::call_once(internalMade_, [this] { internal_ = std::make_unique<EXMLWriterInternal>(meta_); });
  return internal_->write(required(daten, "data"), kivoDaten, parameter.escapeWerte);
}

}  // namespace sivrelrules_54_0
