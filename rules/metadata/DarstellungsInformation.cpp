/*
 * Keeps presentation entries under the pair of key and qualifier; an entry set without a qualifier
 * has an empty one.
 */
#include "rules/metadata/DarstellungsInformation.h"

#include <stdexcept>

#include "rules/values/Strings.h"

namespace sivrelrules_54_0 {

void DarstellungsInformation::setWert(std::string_view key, std::string_view qualifier, std::string_view wert) {
  if (key.empty()) {
    throw std::runtime_error(concat("Ungueltiger (leerer) Schluessel fuer Darstellungsinformation (Schluessel = '", key,
                                    "', Wert = '", wert, "')"));
  }
  werte_[{std::string(key), std::string(qualifier)}] = wert;
}

std::string_view DarstellungsInformation::getWert(std::string_view key, std::string_view qualifier) const {
  // KeyOrder is transparent, so the pair of views is compared directly, without building two
  // strings.
  const auto found = werte_.find(KeyView{key, qualifier});
  return found == werte_.end() ? kNull : found->second;
}

}  // namespace sivrelrules_54_0
