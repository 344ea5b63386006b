#pragma once

#include <cstdint>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "rules/formats/LegalCharTester.h"
#include "rules/metadata/IMetaEntity.h"
#include "rules/metadata/MetaElement.h"
#include "rules/values/DateTime.h"

namespace sivrelrules_54_0 {

/// Stands in for the year of a rule set without assessment period.
inline constexpr std::int32_t kDefaultVeranlagungsjahr = 2000;

[[noreturn]] inline void throwContainerNichtDefiniert(std::string_view pfad) {
  throw std::invalid_argument("Container <" + std::string(pfad) + "> in Regelmenge nicht definiert");
}

/// What a validation run asks the declaration's metadata. The two setters belong to construction; after it any number
/// of threads may ask at once. All references stay valid as long as the metadata. Where an answer needs a field or
/// container that the rule set lacks, std::invalid_argument is thrown, unless a comment gives another answer.
class IMetaDataValidierung {
 public:
  virtual ~IMetaDataValidierung() = default;

  /// By a field's path or unique name, or a container's path; null when there is none. One hash look-up.
  virtual const MetaElement* findElement(std::string_view name) const = 0;
  /// By MetaElement::name; null when there is none. A table access by InternedName::id.
  virtual const MetaElement* findElementById(InternedName name) const = 0;

  const MetaElement& getElement(InternedName name) const {
    if (const MetaElement* element = findElementById(name)) return *element;
    throwContainerNichtDefiniert(name.text());
  }

  /// Borrows the first and the last code point of each allowed range.
  virtual void setErlaubteZeichen(std::span<const std::uint32_t> bereiche) = 0;
  virtual void setErlaubteSequenzen(SequenzKnoten sequenzen) = 0;
  virtual std::span<const std::uint32_t> getErlaubteZeichen() const = 0;
  virtual const SequenzKnoten& getErlaubteSequenzen() const = 0;
  virtual bool isLegalCharCheckDeaktiviert() const = 0;

  // The declaration.
  virtual const std::string& getAnwendung() const = 0;
  virtual const std::string& getDatenart() const = 0;
  virtual const std::string& getVZ() const = 0;
  virtual const std::string& getAppVersion() const = 0;
  virtual const std::string& getVersion() const = 0;
  virtual bool isVZBasiert() const = 0;
  virtual Date getVZBeginn() const = 0;
  /// kDefaultVeranlagungsjahr for a rule set without assessment period.
  virtual std::int32_t getVeranlagungsjahr() const = 0;
  virtual char getDezimalTrenner() const = 0;
  /// True when "VETRIXDV" is false.
  virtual bool isHModell() const = 0;
  virtual bool hatIndexFelder() const = 0;
  virtual const std::vector<std::string>& getUsbIndexFeldNamen() const = 0;

  // Fields and containers.
  virtual const std::string& getPfadName(std::string_view uniqueNameOrContainer) const = 0;
  /// A container's path is its own unique name.
  virtual const std::string& getUniqueName(std::string_view name) const = 0;
  virtual bool isFeld(std::string_view name) const = 0;
  virtual bool isContainer(std::string_view pfad) const = 0;
  virtual bool isUniqueName(std::string_view name) const = 0;
  /// kNoRootIndex when there is none.
  virtual Index getMaxUSB(std::string_view name) const = 0;

  // Fields.
  virtual const IMetaFeld* getMetaFeld(std::string_view name) const = 0;
  virtual const IndexListe& getMaxIndices(const IMetaFeld* feld) const = 0;
  virtual const IndexListe& getMaxIndices(std::string_view uniqueName) const = 0;
  virtual std::int32_t getFeldIndex(std::string_view uniqueName) const = 0;
  virtual bool isExplicitlyMandatory(std::string_view name) const = 0;
  virtual std::string getPflichtfeldFehlertext(std::string_view name) const = 0;
  /// False, null and 0 when there is no such field.
  virtual bool isIndexFeld(std::string_view uniqueName) const = 0;
  virtual const IFormatDefinition* getFormatDefinition(std::string_view uniqueName) const = 0;
  virtual Index getMaxZeile(std::string_view uniqueName) const = 0;

  // Containers.
  virtual const IndexListe& getContainerMaxIndices(std::string_view pfad) const = 0;
  virtual const std::vector<const IMetaFeld*>* getIndexFelder(std::string_view pfad) const = 0;
  /// The unique names of its fields, the paths of its containers, and both; empty when there is no such container.
  virtual std::set<std::string> getFeldNamen(std::string_view pfad) const = 0;
  virtual std::set<std::string> getUnterContainer(std::string_view pfad) const = 0;
  virtual std::set<std::string> getUnterelemente(std::string_view pfad) const = 0;
};

}  // namespace sivrelrules_54_0
