#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/any.hpp>

#include "rules/Index.h"

namespace sivrelrules_54_0 {

class DarstellungsInformation;
class IDefdatenSteuernummer;
class IMetaContainer;
class IMetaFeld;

/// Indices as the metadata hands them out: one for each level, outermost first. A run works with IndexVector.
using IndexListe = std::vector<long>;
/// A sub-area code and its second value.
using SbKzEintrag = std::pair<std::string, std::string>;

/// Answers questions about a declaration, container or field by key; MetaKeys.h has the keys and typed ways to ask.
/// Read-only once built, so any number of threads may ask at once.
class IMetaEntity {
 public:
  using Schluessel = std::set<std::string, std::less<>>;

  virtual ~IMetaEntity() = default;

  virtual const Schluessel& getSchluessel() const = 0;
  virtual const std::string& getName() const = 0;

  /// Empty when the key has no value. Throws SchluesselNichtDefiniertException for a key that the entity lacks.
  virtual const boost::any& getWert(std::string_view key) const = 0;
};

using MetaParameter = std::vector<boost::any>;

class IMetaDatenartVZApp : public IMetaEntity {
 public:
  /// For the keys that need parameters; any other gives a copy of getWert.
  virtual boost::any getWertParams(std::string_view key, const MetaParameter& parameter) const = 0;

  /// What getWertParams answers for "MetaFeld" and "MetaContainer", or null. Overrides may answer without allocating.
  virtual const IMetaFeld* getMetaFeld(std::string_view name) const;
  virtual const IMetaContainer* getMetaContainer(std::string_view pfad) const;
};

class IMetaContainer : public IMetaEntity {
 public:
  virtual boost::any getWertParams(std::string_view key, const MetaParameter& parameter) const = 0;
};

class IMetaFeld : public IMetaEntity {
 public:
  virtual boost::any getWertParams(std::string_view key, const MetaParameter& parameter) const = 0;

  /// The sub-area code and its second value at these indices; two empty texts when there is none. `indexWert` is the
  /// value of the field that selects the entry, and empty if there is no such field.
  virtual const SbKzEintrag& getSbKzEintrag(const IndexListe& indices, std::string_view indexWert) const = 0;
  virtual const std::string& getSbKzZweitwert(const IndexListe& indices, std::string_view indexWert) const = 0;

  /// Converts a value, of whatever format, to or from its presentation. Both pointers may be null. Throws
  /// FormalUngueltigException when the value does not fit the format.
  virtual std::string convertSteuernummer(std::string_view wert, const DarstellungsInformation* darstellung,
                                          bool toDisplay, const IDefdatenSteuernummer* defdaten) const = 0;
};

}  // namespace sivrelrules_54_0
