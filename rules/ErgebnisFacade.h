/*
 * Gathers findings of all three severities in one list, in the order they are reported. The three
 * public add methods differ only in the severity they hand to the private add(), which copies
 * everything, so that a finding does not depend on the caller's buffers.
 */
#pragma once

#include <string>
#include <vector>

#include "rules/Exceptions.h"
#include "rules/IErgebnis.h"
#include "rules/RtInternalIdentifier.h"

namespace sivrelrules_54_0 {

/// Collects findings, for checks that the runtime makes on its own.
class ErgebnisFacade : public IErgebnis {
 public:
  struct Entry {
    std::string key;
    Severity severity;
    std::string origin;
    std::string message;
    RtInternalIdentifier identifier;
  };

  void addInfo(std::string_view origin, std::string_view key, const IIdentifier* identifier,
               std::string_view message) override {
    add(Severity::info, origin, key, identifier, message);
  }
  void addHinweis(std::string_view origin, std::string_view key, const IIdentifier* identifier,
                  std::string_view message) override {
    add(Severity::hint, origin, key, identifier, message);
  }
  void addFehler(std::string_view origin, std::string_view key, const IIdentifier* identifier,
                 std::string_view message) override {
    add(Severity::error, origin, key, identifier, message);
  }

  /// Both count the entries of every severity.
  std::int32_t getFehlerAnzahl() const override { return static_cast<std::int32_t>(entries_.size()); }
  std::int32_t getFehlerAnzahl(std::string_view /*ignored*/) const { return getFehlerAnzahl(); }

  // Adding another finding may move the entries, so references to single ones should not be held
  // across an add.
  const std::vector<Entry>& getEntries() const { return entries_; }

 private:
  void add(Severity severity, std::string_view origin, std::string_view key, const IIdentifier* identifier,
           std::string_view message) {
    // A null identifier throws here, before the list is touched.
    const IIdentifier& at = required(identifier, "identifier");
    // The order follows the members of Entry, not the parameters. Key, origin and message are all
    // strings, so swapping them would still compile.
    entries_.push_back({std::string(key), severity, std::string(origin), std::string(message),
                        RtInternalIdentifier(at.getName(), at.getIndices(), at.getRootIndex())});
  }

  std::vector<Entry> entries_;
};

}  // namespace sivrelrules_54_0
