/*
 * Holds field values in memory and hands out iterators that walk them in key order. An iterator
 * points straight into the map, so the DatenImpl must outlive it; values added meanwhile leave it
 * valid.
 */
#pragma once

#include <map>
#include <string>

#include "rules/IDaten.h"
#include "rules/RtExternalIdentifier.h"

namespace sivrelrules_54_0 {

/// Plain data, for checks that the runtime makes on its own.
class DatenImpl : public IDaten {
 public:
  using Entries = std::map<RtExternalIdentifier, std::string>;

  std::string getWert(const IIdentifier* identifier) const override;
  /// "/[root]/a[1]/b[2]".
  std::string getFeldname(const IIdentifier* identifier) const override;
  std::unique_ptr<IDatenIterator> getIterator() const override;
  /// An occurrence keeps its first value.
  void addWert(const IIdentifier* identifier, std::string wert) override;

 private:
  Entries werte_;
};

class DatenIteratorImpl : public IDatenIterator {
 public:
  explicit DatenIteratorImpl(const DatenImpl::Entries& werte) : current_(werte.begin()), end_(werte.end()) {}

  bool hasNext() const override { return current_ != end_; }
  void next() override;
  // The key stays in the map, so the pointer remains usable after next().
  const IIdentifier* getIdentifier() const override { return &entry().first; }
  std::string getWert() const override { return entry().second; }

 private:
  // Both getters go through here, so reading at the end throws instead of dereferencing end_.
  const DatenImpl::Entries::value_type& entry() const;

  DatenImpl::Entries::const_iterator current_;
  DatenImpl::Entries::const_iterator end_;
};

}  // namespace sivrelrules_54_0
