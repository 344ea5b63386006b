#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "rules/IDaten.h"
#include "rules/IErgebnis.h"
#include "rules/xml/EBilanzNamen.h"

// The E-Bilanz adapters of one run's data and result sink. They borrow what they wrap, and belong to the run's thread.

namespace sivrelrules_54_0 {

/// An occurrence under the name that callers know.
class EBilanzExternalIdentifier final : public IIdentifier {
 public:
  explicit EBilanzExternalIdentifier(const IIdentifier& id)
      : name_(zuExtern(id.getName())), indices_(id.getIndices()), rootIndex_(id.getRootIndex()) {}

  const std::string& getName() const override { return name_; }
  const IndexVector& getIndices() const override { return indices_; }
  Index getRootIndex() const override { return rootIndex_; }
  std::unique_ptr<IIdentifier> clone() const override { return std::make_unique<EBilanzExternalIdentifier>(*this); }

  /// By name, indices and root index.
  bool operator<(const EBilanzExternalIdentifier& other) const;

 private:
  std::string name_;
  IndexVector indices_;
  Index rootIndex_;
};

/// An occurrence under the name that the rule set knows.
class EBilanzIdentifier final : public IIdentifier {
 public:
  explicit EBilanzIdentifier(const IIdentifier& id) : name_(zuIntern(id.getName())), external_(id) {}

  const std::string& getName() const override { return name_; }
  const IndexVector& getIndices() const override { return external_.getIndices(); }
  Index getRootIndex() const override { return external_.getRootIndex(); }
  std::unique_ptr<IIdentifier> clone() const override { return std::make_unique<EBilanzIdentifier>(*this); }

  const EBilanzExternalIdentifier& getExternal() const { return external_; }

 private:
  std::string name_;
  EBilanzExternalIdentifier external_;
};

/// Holds one EBilanzIdentifier for each occurrence, from whichever side it was first seen. What it answers lives as
/// long as it does; null gives null.
class Bezeichnerabbildung {
 public:
  /// An EBilanzIdentifier is answered as it is.
  const EBilanzIdentifier* zuordnen(const IIdentifier* id);
  const EBilanzExternalIdentifier* externeForm(const IIdentifier* id);

 private:
  std::map<EBilanzExternalIdentifier, EBilanzIdentifier> bezeichner_;
};

/// A caller's data under internal names.
class EBilanzDaten final : public IDaten {
 public:
  EBilanzDaten(const IDaten* daten, Bezeichnerabbildung* abbildung);

  std::string getWert(const IIdentifier* id) const override { return daten_.getWert(abbildung_.externeForm(id)); }
  std::string getFeldname(const IIdentifier* id) const override {
    return daten_.getFeldname(abbildung_.externeForm(id));
  }
  std::unique_ptr<IDatenIterator> getIterator() const override;
  /// Always throws std::runtime_error.
  void addWert(const IIdentifier* id, std::string wert) override;

 private:
  const IDaten& daten_;
  Bezeichnerabbildung& abbildung_;
};

class EBilanzDatenIterator final : public IDatenIterator {
 public:
  EBilanzDatenIterator(std::unique_ptr<IDatenIterator> iterator, Bezeichnerabbildung& abbildung)
      : iterator_(std::move(iterator)), abbildung_(abbildung) {}

  bool hasNext() const override { return iterator_->hasNext(); }
  void next() override { iterator_->next(); }
  /// Owned by the Bezeichnerabbildung.
  const IIdentifier* getIdentifier() const override { return abbildung_.zuordnen(iterator_->getIdentifier()); }
  std::string getWert() const override { return iterator_->getWert(); }

 private:
  std::unique_ptr<IDatenIterator> iterator_;
  Bezeichnerabbildung& abbildung_;
};

/// Hands findings to a caller's sink under external names.
class EBilanzErgebnis final : public IErgebnis {
 public:
  EBilanzErgebnis(IErgebnis* ergebnis, Bezeichnerabbildung* abbildung);

  void addInfo(std::string_view origin, std::string_view key, const IIdentifier* id,
               std::string_view message) override {
    ergebnis_.addInfo(origin, key, abbildung_.externeForm(id), message);
  }
  void addHinweis(std::string_view origin, std::string_view key, const IIdentifier* id,
                  std::string_view message) override {
    ergebnis_.addHinweis(origin, key, abbildung_.externeForm(id), message);
  }
  void addFehler(std::string_view origin, std::string_view key, const IIdentifier* id,
                 std::string_view message) override {
    ergebnis_.addFehler(origin, key, abbildung_.externeForm(id), message);
  }
  std::int32_t getFehlerAnzahl() const override { return ergebnis_.getFehlerAnzahl(); }

 private:
  IErgebnis& ergebnis_;
  Bezeichnerabbildung& abbildung_;
};

}  // namespace sivrelrules_54_0
