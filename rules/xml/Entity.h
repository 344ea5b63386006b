#pragma once

#include <memory_resource>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "rules/Index.h"
#include "rules/xml/PayloadElements.h"

namespace sivrelrules_54_0 {

class IDaten;
class IIdentifier;
class IKivoDaten;
class Entity;

/// The text as element content: the five markup characters as entities, and CR, which would be read back as LF, as a
/// character reference.
std::string escapeXml(std::string_view text);

/// ` name="value"`, escaped so that the value is read back unchanged.
std::string formatAttribute(std::string_view name, std::string_view value);

/// The order of siblings: fields before groups, then by their position in the metadata, then by their indices.
struct EntityComparator {
  bool operator()(const Entity* a, const Entity* b) const;
};

/// One occurrence of an element in the tree that the payload writer builds: a field, or a group of others. Refers to
/// the identifiers of the data, which must stay unchanged while it lives.
class Entity {
 public:
  /// Always in order; equal ones stay in the order in which they came.
  using Kinder = std::pmr::multiset<Entity*, EntityComparator>;

  struct Source {
    const IDaten& daten;
    const IKivoDaten* referenzIds;  ///< Null when none are written.
    bool escapeWerte;
  };

  /// The nameless parent of the top-level elements. Everything below it lives in `memory`, and ends with it.
  explicit Entity(std::pmr::monotonic_buffer_resource& memory) : kinder_(&memory) {}

  /// Inserts a value of the field below this entity, with the groups on the way. Throws std::invalid_argument when the
  /// field does not lie below, or the identifier has fewer indices than levels.
  void addChild(const PayloadElement& field, const IIdentifier& identifier);

  /// Throws std::invalid_argument unless the repetitions of every element below are numbered 1 to n.
  void checkForGaps() const;

  /// Appends the element under the given name and with the given attributes, and everything below it.
  void write(std::string& out, const Source& source, std::string_view name, std::string_view attributes = {}) const;

  const PayloadElement& element() const { return *element_; }
  const Kinder& kinder() const { return kinder_; }

 private:
  friend EntityComparator;

  Entity(const PayloadElement& element, const IIdentifier* identifier, std::span<const Index> indices,
         std::pmr::memory_resource* memory)
      : element_(&element), identifier_(identifier), indices_(indices), kinder_(memory) {}

  Entity& findOrAddGroup(const PayloadElement& group, std::span<const Index> indices);
  Entity& add(Entity&& child);

  const PayloadElement* element_ = nullptr;
  const IIdentifier* identifier_ = nullptr;  ///< Of a field.
  std::span<const Index> indices_;           ///< Without those of the levels above.
  Kinder kinder_;
};

}  // namespace sivrelrules_54_0
