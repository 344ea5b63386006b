/*
 * Answers metadata queries in external names: names are translated on the way out, the names in
 * lookups on the way in, and containers and fields are handed out as wrappers. The top object
 * makes each wrapper once and keeps it, so one entity keeps giving the same pointer. A container's
 * constructor wraps what lies below it at once, while a translated name is made when first asked
 * for.
 */
#include "rules/xml/EBilanzMeta.h"

#include "rules/Exceptions.h"
#include "rules/metadata/MetaEntity.h"

namespace sivrelrules_54_0 {

using namespace keys;

const boost::any& EBilanzName::get(const IMetaEntity& entity, MetaKey<std::string> key) const {
  // The lock covers both test and fill. Once filled, wert_ does not change again, so the returned
  // reference may be read after the lock is gone.
  const std::lock_guard lock(mutex_);
  if (wert_.empty()) wert_ = zuExtern(metaValue(entity, key));
  return wert_;
}

const boost::any& EBilanzMetaFeld::getWert(std::string_view key) const {
  if (key == kName) return name_.get(feld_, kName);
  if (key == kUniqueName) return uniqueName_.get(feld_, kUniqueName);
  if (key == kPfadName) return pfadName_.get(feld_, kPfadName);
  return feld_.getWert(key);
}

template <class Liste>
Liste EBilanzMetaDatenartVZApp::wrapAll(const Liste* liste) const {
  Liste wrappers;
  if (!liste) return wrappers;
  for (const auto* entity : *liste) wrappers.push_back(wrap(entity));
  return wrappers;
}

template <class Entity>
const Entity* EBilanzMetaDatenartVZApp::find(MetaKey<const Entity*> key, const MetaParameter& parameter) const {
  // A caller's "a:b.c" is looked up as "a__cob__ptc". A parameter that is no std::string makes
  // any_cast throw.
  return wrap(findEntity(meta_, key, zuIntern(boost::any_cast<const std::string&>(soleParameter(parameter)))));
}

EBilanzMetaContainer::EBilanzMetaContainer(const IMetaContainer& container, const EBilanzMetaDatenartVZApp& meta)
    : container_(container),
      meta_(meta),
      containerListe_(meta.wrapAll(findMetaValue(container, kContainerListe))),
      felderListe_(meta.wrapAll(findMetaValue(container, kFelderListe))) {
  if (const auto* indexFelder = findMetaValue(container, kIndexFields); indexFelder && *indexFelder) {
    indexFelder_ = meta.wrapAll(*indexFelder);
    // boost::any matches exact types, so as_const makes it hold a pointer to a const list; a plain
    // pointer would fail the cast to that type.
    indexFields_ = &std::as_const(indexFelder_);
  }
}

const boost::any& EBilanzMetaContainer::getWert(std::string_view key) const {
  if (key == kContainerListe) return containerListe_;
  if (key == kFelderListe) return felderListe_;
  if (key == kIndexFields) return indexFields_;
  if (key == kName) return name_.get(container_, kName);
  if (key == kPfadName) return pfadName_.get(container_, kPfadName);
  return container_.getWert(key);
}

EBilanzMetaDatenartVZApp::EBilanzMetaDatenartVZApp(const IMetaDatenartVZApp* meta) : meta_(required(meta, "metadata")) {
  if (const ContainerListe* sections = findMetaValue(meta_, kContainerListe)) containerListe_ = wrapAll(sections);
}

const boost::any& EBilanzMetaDatenartVZApp::getWert(std::string_view key) const {
  return key == kContainerListe ? containerListe_ : meta_.getWert(key);
}

boost::any EBilanzMetaDatenartVZApp::getWertParams(std::string_view key, const MetaParameter& parameter) const {
  if (key == kMetaFeld) return find(kMetaFeld, parameter);
  if (key == kMetaFeldEindeutig) return find(kMetaFeldEindeutig, parameter);
  if (key == kMetaContainer) return find(kMetaContainer, parameter);
  return meta_.getWertParams(key, parameter);
}

const IMetaContainer* EBilanzMetaDatenartVZApp::wrap(const IMetaContainer* container) const {
  if (!container) return nullptr;
  const std::lock_guard lock(mutex_);
  // The slot is entered before the wrapper exists. Wrapping the children adds further entries
  // meanwhile, but std::map keeps this reference valid.
  std::unique_ptr<EBilanzMetaContainer>& wrapper = container_[container];
  if (!wrapper) wrapper = std::make_unique<EBilanzMetaContainer>(*container, *this);
  return wrapper.get();
}

const IMetaFeld* EBilanzMetaDatenartVZApp::wrap(const IMetaFeld* feld) const {
  if (!feld) return nullptr;
  const std::lock_guard lock(mutex_);
  // Built in place, because the mutexes in its names make an EBilanzMetaFeld impossible to copy or
  // move.
  return &felder_.try_emplace(feld, *feld).first->second;
}

}  // namespace sivrelrules_54_0
