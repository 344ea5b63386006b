#pragma once

#include <memory>
#include <string>

#include "rules/Index.h"

namespace sivrelrules_54_0 {

/// An occurrence of a field or container, as the runtime's callers name it.
class IIdentifier {
 public:
  virtual ~IIdentifier() = default;

  /// The path, such as "/USt2A/Allg/Unternehmen/E3000901".
  virtual const std::string& getName() const = 0;
  /// One index per level of the path.
  virtual const IndexVector& getIndices() const = 0;
  /// The number of the sub-area, or kNoRootIndex.
  virtual Index getRootIndex() const = 0;
  virtual std::unique_ptr<IIdentifier> clone() const = 0;
};

}  // namespace sivrelrules_54_0
