#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "rules/Hash.h"

namespace sivrelrules_54_0 {

class IMetaDatenartVZApp;
class IMetaEntity;

/// What the writer must know of a container or a field of the metadata.
struct PayloadElement {
  static constexpr std::ptrdiff_t kNotListed = -1;

  std::string pfad;
  std::string name;                            ///< The last component of the path.
  std::vector<const PayloadElement*> lineage;  ///< One element per level of the path, the last being this one.
  const IMetaEntity* meta = nullptr;
  std::ptrdiff_t position = kNotListed;  ///< In the parent's list of fields, or of containers.
  bool isField = false;
  bool isTransient = false;
};

/// The elements of a payload by path. Asks the metadata once per element.
class PayloadElements {
 public:
  /// `known` (may be null) is asked first and never changed, so that several threads can share it.
  explicit PayloadElements(const IMetaDatenartVZApp& meta, const PayloadElements* known = nullptr)
      : meta_(meta), known_(known) {}

  /// Enters every container and field that the lists of the metadata lead to.
  void resolveAll();

  /// Throws std::invalid_argument unless the metadata knows the path and the containers on it.
  const PayloadElement& resolve(std::string_view pfad);

 private:
  const PayloadElement* find(std::string_view pfad) const;
  void resolveContainersOf(const IMetaEntity& parent);

  const IMetaDatenartVZApp& meta_;
  const PayloadElements* known_;
  std::unordered_map<std::string, PayloadElement, TextHash, std::equal_to<>> elements_;
};

}  // namespace sivrelrules_54_0
