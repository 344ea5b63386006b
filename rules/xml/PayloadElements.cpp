/*
 * Looks up paths in the metadata and keeps the result, so that a repeated path costs only a map
 * access. resolve enters a path's parents before the path itself and builds the lineage from
 * theirs. Elements may come from the shared known_ table, which must therefore outlive this one.
 */
#include "rules/xml/PayloadElements.h"

#include <algorithm>
#include <stdexcept>

#include "rules/metadata/MetaKeys.h"
#include "rules/values/Paths.h"
#include "rules/values/Strings.h"

namespace sivrelrules_54_0 {
namespace {

template <class List>
std::ptrdiff_t positionIn(const List& list, const IMetaEntity* entity) {
  const auto found = std::find(list.begin(), list.end(), entity);
  return found == list.end() ? PayloadElement::kNotListed : found - list.begin();
}

}  // namespace

void PayloadElements::resolveAll() { resolveContainersOf(meta_); }

void PayloadElements::resolveContainersOf(const IMetaEntity& parent) {
  for (const IMetaContainer* container : metaValue(parent, keys::kContainerListe)) {
    resolve(metaValue(*container, keys::kPfadName));
    for (const IMetaFeld* feld : metaValue(*container, keys::kFelderListe)) resolve(metaValue(*feld, keys::kPfadName));
    resolveContainersOf(*container);
  }
}

const PayloadElement& PayloadElements::resolve(std::string_view pfad) {
  if (const PayloadElement* element = find(pfad)) return *element;

  // A container wins over a field of the same path.
  const IMetaContainer* container = findContainer(meta_, pfad);
  const IMetaFeld* feld = container ? nullptr : findFeld(meta_, pfad);
  if (!container && !feld) {
    throw std::invalid_argument(concat("The field identifier '", pfad, "' is not modelled in the meta data."));
  }
  PayloadElement element{.pfad = std::string(pfad),
                         .name = std::string(lastPathElement(pfad)),
                         .meta = container ? static_cast<const IMetaEntity*>(container) : feld,
                         .isField = !container,
                         .isTransient = feld && metaValue(*feld, keys::kTransientField)};

  const PayloadElement* parent = countSlashes(pfad) > 1 ? &resolve(parentPath(pfad)) : nullptr;
  // A parent must be a container. Without a parent, only containers and transient fields are
  // accepted; such a field keeps the position kNotListed.
  if (parent ? parent->isField : element.isField && !element.isTransient) {
    throw std::invalid_argument(concat("The identifier '", pfad, "' lies in no container of the meta data."));
  }
  if (parent) element.lineage = parent->lineage;
  if (container) {
    element.position = positionIn(metaValue(parent ? *parent->meta : meta_, keys::kContainerListe), container);
  } else if (parent) {
    element.position = positionIn(metaValue(*parent->meta, keys::kFelderListe), feld);
  }

  // The element can point to itself only once it has its final place. Nodes of an unordered_map do
  // not move on rehashing, so the pointers in the lineages stay valid while others are added.
  PayloadElement& entered = elements_.emplace(pfad, std::move(element)).first->second;
  entered.lineage.push_back(&entered);
  return entered;
}

const PayloadElement* PayloadElements::find(std::string_view pfad) const {
  if (const PayloadElement* element = known_ ? known_->find(pfad) : nullptr) return element;
  const auto found = elements_.find(pfad);
  return found == elements_.end() ? nullptr : &found->second;
}

}  // namespace sivrelrules_54_0
