#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <boost/any.hpp>

#include "rules/metadata/IMetaEntity.h"
#include "rules/metadata/MetaKeys.h"
#include "rules/metadata/Tabellen.h"

namespace sivrelrules_54_0 {

/// The keys that one kind of entity defines, shared by all entities of that kind.
class MetaKeySet {
 public:
  MetaKeySet(std::initializer_list<std::string_view> keys);
  MetaKeySet(const MetaKeySet&) = delete;
  MetaKeySet& operator=(const MetaKeySet&) = delete;

 private:
  friend class MetaEntity;

  IMetaEntity::Schluessel texts_;
  std::unordered_map<std::string_view, std::size_t> positions_;  // Views of texts_.
};

/// The store of values behind the declaration, a container or a field.
class MetaEntity final : public IMetaEntity {
 public:
  /// Borrows the keys; none has a value yet.
  explicit MetaEntity(const MetaKeySet& keys) : keys_(&keys), werte_(keys.texts_.size()) {}

  const Schluessel& getSchluessel() const override { return keys_->texts_; }
  const std::string& getName() const override;
  const boost::any& getWert(std::string_view key) const override { return werte_[positionOf(key)]; }

  /// Replaces an older value. Throws SchluesselNichtDefiniertException like getWert.
  void setWert(std::string_view key, boost::any wert) { werte_[positionOf(key)] = std::move(wert); }

  /// Stores the value with the type that its key promises.
  template <class Value, class From>
  void set(MetaKey<Value> key, From&& wert) {
    setWert(key, Value(std::forward<From>(wert)));
  }

  /// getWertParams for "Annotation": the text of the annotation that the one parameter names, or the empty value.
  boost::any getAnnotation(std::string_view key, const MetaParameter& parameter) const;

 private:
  std::size_t positionOf(std::string_view key) const;

  const MetaKeySet* keys_;
  std::vector<boost::any> werte_;
};

TextMap toTextMap(AnnotationsTabelle annotationen);
IndexListe toIndexListe(std::span<const Index> indices);

// The one parameter of a look-up. These throw std::runtime_error for another number of them, or another type.
const boost::any& soleParameter(const MetaParameter& parameter);
const std::string& annotationParameter(const MetaParameter& parameter);
const std::string& nameParameter(const MetaParameter& parameter, std::string_view expectedAs);

}  // namespace sivrelrules_54_0
