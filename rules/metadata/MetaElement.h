#pragma once

#include <string>
#include <vector>

#include "rules/Index.h"
#include "rules/InternedName.h"

namespace sivrelrules_54_0 {

class IFormatDefinition;
class IMetaContainer;
class IMetaFeld;

/// All that a run needs to know about a field or container, resolved once. Owned by the declaration's metadata.
struct MetaElement {
  InternedName name;  ///< What internal identifiers call it: a field's unique name, a container's path.
  std::string pfadName;
  InternedName section;                 ///< The first element of the path, without slash: "USt2A".
  const MetaElement* parent = nullptr;  ///< The enclosing container; null at the top level.
  IndexVector maxIndices;
  Index maxUsb = kNoRootIndex;  ///< Of its section.

  // Of a field.
  const IMetaFeld* feld = nullptr;
  const IFormatDefinition* format = nullptr;
  bool indexFeld = false;  ///< Its value is the key of its container's repetition.
  bool explicitlyMandatory = false;

  // Of a container.
  const IMetaContainer* container = nullptr;
  std::vector<const MetaElement*> indexFelder;

  bool isFeld() const { return feld != nullptr; }
  bool hasSubAreas() const { return maxUsb != kNoRootIndex; }
};

}  // namespace sivrelrules_54_0
