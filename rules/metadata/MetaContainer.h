#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/metadata/MetaElement.h"
#include "rules/metadata/MetaEntity.h"

namespace sivrelrules_54_0 {

class MetaFeld;

/// An element group of the payload. MetaDatenartVZApp builds, links and owns it; children and fields are borrowed.
class MetaContainer final : public IMetaContainer {
 public:
  explicit MetaContainer(const ContainerTabelle& zeile);
  MetaContainer(const MetaContainer&) = delete;
  MetaContainer& operator=(const MetaContainer&) = delete;

  const Schluessel& getSchluessel() const override { return entity_.getSchluessel(); }
  const std::string& getName() const override { return metaValue(entity_, keys::kName); }
  const boost::any& getWert(std::string_view key) const override { return entity_.getWert(key); }
  boost::any getWertParams(std::string_view key, const MetaParameter& parameter) const override;

  const MetaElement& getElement() const { return element_; }

  /// `parent` is null for a section, and otherwise has had its own parent set.
  void setParent(const MetaContainer* parent, Index maxOccurs);
  void addKind(const MetaContainer& kind) { kinder_.push_back(&kind); }
  void addFeld(const MetaFeld& feld);
  void setUsbIndexFeldPfad(std::string_view pfad) { usbIndexFeldPfad_ = pfad; }
  const std::string& getUsbIndexFeldPfad() const { return usbIndexFeldPfad_; }
  void setWert(std::string_view key, boost::any wert) { entity_.setWert(key, std::move(wert)); }

  /// Publishes the children and fields added so far.
  void abschliessen();

 private:
  MetaEntity entity_;
  MetaElement element_;
  ContainerListe kinder_;
  FelderListe felder_;
  FelderListe indexFelder_;
  std::vector<std::string> indexFeldNamen_;
  std::string usbIndexFeldPfad_;
};

}  // namespace sivrelrules_54_0
