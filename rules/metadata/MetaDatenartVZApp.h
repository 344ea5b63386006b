#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "rules/metadata/IMetaDataValidierung.h"
#include "rules/metadata/MetaContainer.h"
#include "rules/metadata/MetaFeld.h"

namespace sivrelrules_54_0 {

class ITableCache;

/// The metadata of one declaration type, built from its rule set's tables. Owns all containers, fields and formats.
/// Read-only once the setters have been called, so any number of threads may ask at once.
class MetaDatenartVZApp : public IMetaDatenartVZApp {
 public:
  using FeldTabellen = std::initializer_list<std::span<const FeldTabelle>>;

  /// Borrows the tables and the table cache, which may be null. Throws when a row lacks its container or its format,
  /// when a format is inconsistent, and for a year outside 1400 to 9999.
  MetaDatenartVZApp(const DatenartKopf& kopf, FeldTabellen felder, std::span<const ContainerTabelle> container,
                    const ITableCache* tableCache);
  ~MetaDatenartVZApp() override;

  const Schluessel& getSchluessel() const override { return entity_.getSchluessel(); }
  /// Such as "norv_K71_2024_54.0.1".
  const std::string& getName() const override { return name_; }
  const boost::any& getWert(std::string_view key) const override;
  boost::any getWertParams(std::string_view key, const MetaParameter& parameter) const override;

  void setXMLReader(std::unique_ptr<const IXMLReader> reader);
  void setXMLWriter(std::unique_ptr<const IXMLWriter> writer);

  /// Throws std::runtime_error when the rule set has none.
  const ITableCache* getTableCache() const;

  IMetaDataValidierung* getMetaDataValidierung() { return validierung_.get(); }
  const IMetaDataValidierung* getMetaDataValidierung() const { return validierung_.get(); }

  // Each gives null when there is none.
  const MetaContainer* getMetaContainer(std::string_view pfad) const override;
  /// By path if the name begins with "/", otherwise by unique name.
  const MetaFeld* getMetaFeld(std::string_view name) const override;
  const MetaFeld* getMetaFeldByPfad(std::string_view pfad) const;
  const MetaFeld* getMetaFeldByUniqueName(std::string_view name) const;
  const MetaFeld* getMetaFeldByIndex(std::int32_t index) const;
  /// By a field's path or unique name, or a container's path.
  const MetaElement* findElement(std::string_view name) const;

 private:
  using ContainerByPfad = std::unordered_map<std::string_view, MetaContainer*>;

  void setKopfKeys(const DatenartKopf& kopf);
  ContainerByPfad addContainer(std::span<const ContainerTabelle> tabelle);
  void addFeld(const FeldTabelle& zeile);
  std::vector<std::string> resolveUsbIndexFelder();
  void indexAnnotations(std::string_view entityName, AnnotationsTabelle annotationen);

  std::string name_;
  MetaEntity entity_;
  const ITableCache* tableCache_;
  std::unordered_map<const FormatBeschreibung*, std::unique_ptr<IFormatDefinition>> formate_;  // Fields share them.
  std::deque<MetaContainer> container_;
  std::deque<MetaFeld> felder_;
  std::unordered_map<std::string_view, const MetaElement*> elementByName_;
  std::map<std::string, TextMap> annotationIndex_;  // By annotation key, then by the entity's path.
  std::unique_ptr<IMetaDataValidierung> validierung_;
  std::unique_ptr<const IXMLReader> reader_;
  std::unique_ptr<const IXMLWriter> writer_;
};

}  // namespace sivrelrules_54_0
