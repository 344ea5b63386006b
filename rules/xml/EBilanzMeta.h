#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "rules/metadata/MetaKeys.h"
#include "rules/xml/EBilanzNamen.h"

// The E-Bilanz adapters of the metadata: they take and give external names, and pass on all else unchanged. They borrow
// what they wrap. Any number of threads may ask at once.

namespace sivrelrules_54_0 {

class EBilanzMetaDatenartVZApp;

/// The external form of one of an entity's names, made when it is first asked for.
class EBilanzName {
 public:
  /// Throws boost::bad_any_cast when the entity's value is no text.
  const boost::any& get(const IMetaEntity& entity, MetaKey<std::string> key) const;

 private:
  mutable std::mutex mutex_;
  mutable boost::any wert_;
};

class EBilanzMetaFeld final : public IMetaFeld {
 public:
  explicit EBilanzMetaFeld(const IMetaFeld& feld) : feld_(feld) {}

  const Schluessel& getSchluessel() const override { return feld_.getSchluessel(); }
  const std::string& getName() const override { return metaValue(*this, keys::kName); }
  const boost::any& getWert(std::string_view key) const override;
  boost::any getWertParams(std::string_view key, const MetaParameter& parameter) const override {
    return feld_.getWertParams(key, parameter);
  }
  const SbKzEintrag& getSbKzEintrag(const IndexListe& indices, std::string_view indexWert) const override {
    return feld_.getSbKzEintrag(indices, indexWert);
  }
  const std::string& getSbKzZweitwert(const IndexListe& indices, std::string_view indexWert) const override {
    return feld_.getSbKzZweitwert(indices, indexWert);
  }
  std::string convertSteuernummer(std::string_view wert, const DarstellungsInformation* darstellung, bool toDisplay,
                                  const IDefdatenSteuernummer* defdaten) const override {
    return feld_.convertSteuernummer(wert, darstellung, toDisplay, defdaten);
  }

 private:
  const IMetaFeld& feld_;
  EBilanzName name_;
  EBilanzName uniqueName_;
  EBilanzName pfadName_;
};

class EBilanzMetaContainer final : public IMetaContainer {
 public:
  EBilanzMetaContainer(const IMetaContainer& container, const EBilanzMetaDatenartVZApp& meta);
  EBilanzMetaContainer(const EBilanzMetaContainer& other) : EBilanzMetaContainer(other.container_, other.meta_) {}

  const Schluessel& getSchluessel() const override { return container_.getSchluessel(); }
  const std::string& getName() const override { return metaValue(*this, keys::kName); }
  const boost::any& getWert(std::string_view key) const override;
  boost::any getWertParams(std::string_view key, const MetaParameter& parameter) const override {
    return container_.getWertParams(key, parameter);
  }

 private:
  const IMetaContainer& container_;
  const EBilanzMetaDatenartVZApp& meta_;
  boost::any containerListe_;
  boost::any felderListe_;
  FelderListe indexFelder_;
  boost::any indexFields_;  // Points to indexFelder_.
  EBilanzName name_;
  EBilanzName pfadName_;
};

/// Owns the wrappers of all containers and fields, one for each.
class EBilanzMetaDatenartVZApp final : public IMetaDatenartVZApp {
 public:
  explicit EBilanzMetaDatenartVZApp(const IMetaDatenartVZApp* meta);

  const Schluessel& getSchluessel() const override { return meta_.getSchluessel(); }
  const std::string& getName() const override { return meta_.getName(); }
  const boost::any& getWert(std::string_view key) const override;
  boost::any getWertParams(std::string_view key, const MetaParameter& parameter) const override;

 private:
  friend class EBilanzMetaContainer;

  // Null stays null.
  const IMetaContainer* wrap(const IMetaContainer* container) const;
  const IMetaFeld* wrap(const IMetaFeld* feld) const;

  /// Null gives an empty list.
  template <class Liste>
  Liste wrapAll(const Liste* liste) const;
  template <class Entity>
  const Entity* find(MetaKey<const Entity*> key, const MetaParameter& parameter) const;

  const IMetaDatenartVZApp& meta_;
  mutable std::recursive_mutex mutex_;  // Recursive because wrapping a container wraps all below it.
  mutable std::map<const IMetaContainer*, std::unique_ptr<EBilanzMetaContainer>> container_;
  mutable std::map<const IMetaFeld*, EBilanzMetaFeld> felder_;
  boost::any containerListe_;
};

}  // namespace sivrelrules_54_0
