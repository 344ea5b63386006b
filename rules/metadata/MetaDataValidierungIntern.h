/*
 * Combines three sources of answers: header facts cached in members, texts read by reference from
 * the app's entity, and elements found by name through the app or by id through a local table. The
 * app and the array behind the permitted characters are borrowed and must outlive their use here,
 * whereas the permitted sequences are owned.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/metadata/IMetaDataValidierung.h"
#include "rules/metadata/MetaDatenartVZApp.h"

namespace sivrelrules_54_0 {

/// Answers a run's questions from the MetaDatenartVZApp that creates and owns it.
class MetaDataValidierungIntern final : public IMetaDataValidierung {
 public:
  // Runs inside the app's constructor, so it may use only what the app has filled in by then.
  MetaDataValidierungIntern(const MetaDatenartVZApp& app, const DatenartKopf& kopf,
                            std::vector<std::string> usbIndexFeldNamen);

  /// Makes it known to findElementById.
  void addElement(const MetaElement& element);

  const MetaElement* findElement(std::string_view name) const override { return app_.findElement(name); }
  const MetaElement* findElementById(InternedName name) const override {
    // Null has two causes: the id lies past the end of the table, or its slot is a gap that no
    // added element has filled.
    return name.id() < elementById_.size() ? elementById_[name.id()] : nullptr;
  }

  // Keeps only a view, so the caller's array has to stay alive as long as the ranges may be read.
  void setErlaubteZeichen(std::span<const std::uint32_t> bereiche) override { erlaubteZeichen_ = bereiche; }
  void setErlaubteSequenzen(SequenzKnoten sequenzen) override { erlaubteSequenzen_ = std::move(sequenzen); }
  std::span<const std::uint32_t> getErlaubteZeichen() const override { return erlaubteZeichen_; }
  const SequenzKnoten& getErlaubteSequenzen() const override { return erlaubteSequenzen_; }
  bool isLegalCharCheckDeaktiviert() const override { return legalCharCheckDeaktiviert_; }

  const std::string& getAnwendung() const override { return metaValue(app_, keys::kAnwendung); }
  const std::string& getDatenart() const override { return metaValue(app_, keys::kDatenart); }
  // setKopfKeys stores this text only for a vz other than 0.
  const std::string& getVZ() const override { return metaValue(app_, keys::kVZ); }
  // Stored only if the header's app version is not empty.
  const std::string& getAppVersion() const override { return metaValue(app_, keys::kAppVersion); }
  const std::string& getVersion() const override { return metaValue(app_, keys::kVersion); }
  bool isVZBasiert() const override { return vzBasiert_; }
  Date getVZBeginn() const override { return vzBeginn_; }
  // When the type is not based on a vz, the stored number is ignored and the default year stands
  // in.
  std::int32_t getVeranlagungsjahr() const override { return vzBasiert_ ? vz_ : kDefaultVeranlagungsjahr; }
  char getDezimalTrenner() const override { return dezimalTrenner_; }
  bool isHModell() const override { return hModell_; }
  bool hatIndexFelder() const override { return hatIndexFelder_; }
  const std::vector<std::string>& getUsbIndexFeldNamen() const override { return usbIndexFeldNamen_; }

  const std::string& getPfadName(std::string_view uniqueNameOrContainer) const override;
  const std::string& getUniqueName(std::string_view name) const override;
  // Accepts a path or a unique name, whereas isUniqueName compares with the unique name alone.
  bool isFeld(std::string_view name) const override { return app_.getMetaFeld(name); }
  bool isContainer(std::string_view pfad) const override { return app_.getMetaContainer(pfad); }
  bool isUniqueName(std::string_view name) const override { return app_.getMetaFeldByUniqueName(name); }
  Index getMaxUSB(std::string_view name) const override;

  const MetaFeld* getMetaFeld(std::string_view name) const override;
  const IndexListe& getMaxIndices(const IMetaFeld* feld) const override;
  const IndexListe& getMaxIndices(std::string_view uniqueName) const override;
  std::int32_t getFeldIndex(std::string_view uniqueName) const override;
  bool isExplicitlyMandatory(std::string_view name) const override;
  std::string getPflichtfeldFehlertext(std::string_view name) const override;
  bool isIndexFeld(std::string_view uniqueName) const override;
  const IFormatDefinition* getFormatDefinition(std::string_view uniqueName) const override;
  Index getMaxZeile(std::string_view uniqueName) const override;

  const IndexListe& getContainerMaxIndices(std::string_view pfad) const override;
  const FelderListe* getIndexFelder(std::string_view pfad) const override;
  std::set<std::string> getFeldNamen(std::string_view pfad) const override;
  std::set<std::string> getUnterContainer(std::string_view pfad) const override;
  std::set<std::string> getUnterelemente(std::string_view pfad) const override;

 private:
  // These two turn a null look-up result into an exception, so that callers can use the reference
  // without checking.
  const MetaFeld& requireFeld(std::string_view uniqueName) const;
  const MetaContainer& requireContainer(std::string_view pfad) const;

  const MetaDatenartVZApp& app_;
  // Indexed by InternedName id, with null for ids that no added element has.
  std::vector<const MetaElement*> elementById_;
  std::span<const std::uint32_t> erlaubteZeichen_;
  SequenzKnoten erlaubteSequenzen_;
  // Last path elements only, without the paths of their containers.
  std::vector<std::string> usbIndexFeldNamen_;
  Date vzBeginn_;
  std::int32_t vz_;
  char dezimalTrenner_;
  bool vzBasiert_;
  bool hModell_;
  bool hatIndexFelder_;
  // Worked out once in the constructor, so that asking for it costs no annotation look-up.
  bool legalCharCheckDeaktiviert_;
};

}  // namespace sivrelrules_54_0
