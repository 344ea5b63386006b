/*
 * Default look-ups of fields and containers by name, both made through findEntity with the key for
 * the wanted kind.
 */
#include "rules/metadata/IMetaEntity.h"

#include "rules/metadata/MetaKeys.h"

namespace sivrelrules_54_0 {

const IMetaFeld* IMetaDatenartVZApp::getMetaFeld(std::string_view name) const {
  return findEntity(*this, keys::kMetaFeld, name);
}

const IMetaContainer* IMetaDatenartVZApp::getMetaContainer(std::string_view pfad) const {
  return findEntity(*this, keys::kMetaContainer, pfad);
}

}  // namespace sivrelrules_54_0
