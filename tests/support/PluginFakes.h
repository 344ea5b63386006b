/*
 * Plays the part of the host and of the rule set around the plug-in's classes. A test fills a
 * FakeRequest with blocks, lets a plug-in class work with kContext or a FakeValidator, and then
 * reads what arrived in the vectors of FakeResults. The fakes keep their state in public members,
 * so a test can set it before the call and look at it afterwards.
 */
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "comp/norvtav2/data/TAVErklDaten.h"
#include "comp/norvtav2/data/TAVNutzdatenListe.h"
#include "comp/norvtav2/steps/ProcessingSteps.h"
#include "host/include/PluginServices.h"
#include "rules/IERValidator.h"
#include "tests/support/HostServices.h"
#include "tests/support/RuntimeFakes.h"

// The host and the rule set, for tests that call the plug-in's classes directly.
namespace norv::test {

using rules::test::identifierOf;
using rules::test::Werte;

// Each key of werte is a path in the form that identifierOf reads, such as "/A/B[2]". The caller
// owns the block.
template <class Block = tav2::TAVEErklDaten>
std::unique_ptr<Block> makeBlock(const Werte& werte = {}, std::string ticket = "T1") {
  auto block = std::make_unique<Block>();
  block->setNutzdatenTicket(std::move(ticket));
  for (const auto& [text, wert] : werte) {
    const auto identifier = identifierOf(text);
    block->addWert(&identifier, wert);
  }
  return block;
}

struct FakeRequest final : iface::IRequest {
  /// One empty declaration for each ticket.
  explicit FakeRequest(const std::vector<std::string>& tickets = {}) {
    // Member initialisers run before this body, so blocks already points to a list here.
    for (const std::string& ticket : tickets) blocks->add(makeBlock({}, ticket));
  }
  iface::INutzdaten* getNutzdaten() override { return blocks.get(); }
  iface::ProcessingOptions& getOptions() override { return options; }

  // Owned here; getNutzdaten lends a plain pointer, which is null once a test has moved the list
  // out.
  std::unique_ptr<tav2::TAVNutzdatenListe> blocks = std::make_unique<tav2::TAVNutzdatenListe>();
  iface::ProcessingOptions options;
};

struct FakeResults final : iface::IResultList {
  void addError(iface::ResultEntry entry) override { errors.push_back(std::move(entry)); }
  void addHint(iface::ResultEntry entry) override { hints.push_back(std::move(entry)); }
  void addErrorNumber(std::string_view, iface::ErrorNumber number) override {
    errorNumbers.push_back(static_cast<int>(number));
  }
  // Hints do not count, but an error number without an entry does.
  bool hasErrors() const override { return !errors.empty() || !errorNumbers.empty(); }
  void setTeleNummer(std::string_view, std::string_view) override {}
  void setOrdnungsbegriff(std::string_view, std::string_view) override {}

  std::vector<iface::ResultEntry> errors;
  std::vector<iface::ResultEntry> hints;
  std::vector<int> errorNumbers;
};

/// Knows the state "BY" and its tax office 9181.
struct FakeDefinitions final : iface::ITaxNumberDefinitions {
  bool isTaxOffice(std::int32_t taxOffice) const override { return taxOffice == 9181; }
  bool isUnitValueTaxOffice(std::int32_t) const override { return false; }
  // A state other than 91 gives an empty code.
  std::string getStateCode(std::int32_t state) const override { return state == 91 ? "BY" : ""; }
  bool isStateCode(std::string_view code) const override { return code == "BY"; }
  iface::TaxNumberFormat getFormat(std::int32_t) const override { return {}; }
  iface::CheckDigitMethod getCheckDigitMethod(std::int32_t, std::int32_t, std::int32_t) const override { return {}; }
  std::vector<std::pair<std::string, std::string>> getNegativePatterns(std::int32_t) const override { return {}; }
  const std::set<std::string>& getExcludedWords() const override { return excludedWords; }

  std::set<std::string> excludedWords;
};

// Must stand before kContext, which is built from it: inline variables of one header are
// initialised in the order of their definitions.
inline const FakeDefinitions kDefinitions;
inline const tav2::ProcessingContext kContext{nullptr, kDefinitions};

/// A rule set with the given metadata, whose rules are the function `run`.
struct FakeValidator final : rules::IERValidator {
  explicit FakeValidator(const rules::IMetaDatenartVZApp& meta) : meta(meta) {}

  void checkAll(const rules::IDaten*, const rules::ApplikationsBedingungen& bedingungen, rules::IErgebnis* ergebnis,
                const rules::ValidationParameters& parameter, rules::ILogger*) const override {
    // An empty run means rules that find nothing; calling an empty std::function would throw. The
    // data and the logger do not reach run.
    if (run) run(bedingungen, *ergebnis, parameter);
  }
  const rules::IMetaDatenartVZApp* getMetaDatenartVZApp() const override { return &meta; }
  boost::any getWert(std::string_view key) const override { return meta.getWert(key); }

  // A reference, so the metadata must outlive the validator.
  const rules::IMetaDatenartVZApp& meta;
  std::function<void(const rules::ApplikationsBedingungen&, rules::IErgebnis&, const rules::ValidationParameters&)> run;
};

}  // namespace norv::test
