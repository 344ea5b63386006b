/*
 * Keeps two id texts and a table of field texts for one payload part. Setters move their argument
 * in and getters return copies, so callers never hold references into the object. The field texts
 * live in a ValueTable, which keeps one text for each identifier.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "comp/norvtav2/data/ValueTable.h"
#include "rules/IKivoDaten.h"

namespace norv::tav2 {

using TAVKivoDatenIterator = ValueIterator<rules::IKivoDatenIterator>;

/// The data-return part of a payload: two ids, and a reference for some of the fields.
class TAVKivoDaten final : public rules::IKivoDaten {
 public:
  // An empty answer can mean a missing entry, a null identifier or a stored empty text.
  std::string getWert(const rules::IIdentifier* identifier) const override { return werte_.get(identifier); }
  void addWert(const rules::IIdentifier* identifier, std::string wert) override {
    werte_.set(TAVIdentifier(identifier), std::move(wert));
  }
  // The iterator points into werte_, so this object must outlive it, and clearWerte() invalidates
  // it.
  std::unique_ptr<rules::IKivoDatenIterator> getIterator() const override {
    return std::make_unique<TAVKivoDatenIterator>(werte_);
  }

  std::string getKivoId() const override { return kivoId_; }
  void setKivoId(std::string id) override { kivoId_ = std::move(id); }
  std::string getVerifikationsId() const override { return verifikationsId_; }
  void setVerifikationsId(std::string id) override { verifikationsId_ = std::move(id); }

  /// The two ids stay.
  void clearWerte() { werte_ = {}; }
  std::size_t getAnzahlWerte() const { return werte_.size(); }
  // An id alone makes the object count as filled, even after clearWerte().
  bool isEmpty() const { return kivoId_.empty() && verifikationsId_.empty() && werte_.empty(); }

 private:
  std::string kivoId_;
  std::string verifikationsId_;
  ValueTable werte_;
};

}  // namespace norv::tav2
