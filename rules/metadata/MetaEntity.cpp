/*
 * Keeps an entity's values in a vector of boost::any whose slots follow the key order of a shared
 * MetaKeySet, so each access by key first finds the key's position. The free functions convert
 * table rows and unpack look-up parameters, throwing when these have the wrong number or type.
 */
#include "rules/metadata/MetaEntity.h"

#include <stdexcept>

#include "rules/Exceptions.h"
#include "rules/values/Strings.h"

namespace sivrelrules_54_0 {
namespace {

const std::string& asText(const boost::any& parameter, std::string_view expectedAs) {
  // The pointer form of any_cast gives null on a mismatch instead of throwing; a const char* in
  // the parameter counts as a mismatch too.
  if (const auto* text = boost::any_cast<std::string>(&parameter)) return *text;
  throw std::runtime_error(concat("Falscher Datentyp fuer Parameter (erwartet: std::string als ", expectedAs, ")."));
}

}  // namespace

MetaKeySet::MetaKeySet(std::initializer_list<std::string_view> keys) : texts_(keys.begin(), keys.end()) {
  // The size before insertion numbers the keys 0, 1, 2 and so on, as slots of werte_. The map's
  // keys are views of texts_, which must not change afterwards.
  for (const std::string& text : texts_) positions_.emplace(text, positions_.size());
}

const std::string& MetaEntity::getName() const {
  static const std::string name = "MetaEntity";
  return name;
}

boost::any MetaEntity::getAnnotation(std::string_view key, const MetaParameter& parameter) const {
  // Checked first, so a wrong parameter throws even when the entity has no annotations.
  const std::string& annotation = annotationParameter(parameter);
  const auto* annotations = boost::any_cast<TextMap>(&getWert(key));
  if (!annotations) return {};
  const auto found = annotations->find(annotation);
  return found == annotations->end() ? boost::any() : found->second;
}

std::size_t MetaEntity::positionOf(std::string_view key) const {
  const auto found = keys_->positions_.find(key);
  if (found == keys_->positions_.end()) throw SchluesselNichtDefiniertException(std::string(key), this);
  return found->second;
}

TextMap toTextMap(AnnotationsTabelle annotationen) {
  TextMap map;
  // A key that occurs twice keeps its last value.
  for (const Annotation& annotation : annotationen) map[std::string(annotation.key)] = annotation.value;
  return map;
}

IndexListe toIndexListe(std::span<const Index> indices) { return {indices.begin(), indices.end()}; }

const std::string& annotationParameter(const MetaParameter& parameter) {
  if (parameter.size() != 1) {
    throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 1 sein");
  }
  return asText(parameter.front(), "Annotation key");
}

const std::string& nameParameter(const MetaParameter& parameter, std::string_view expectedAs) {
  return asText(soleParameter(parameter), expectedAs);
}

const boost::any& soleParameter(const MetaParameter& parameter) {
  if (parameter.size() != 1) throw std::runtime_error("Anzahl der Parameter muss 1 sein");
  return parameter.front();
}

}  // namespace sivrelrules_54_0
