/*
 * Builds the K71 rule set on first use and runs it over the data it is given. checkAll and
 * getMetaDatenartVZApp both obtain the rule set through initValidator, so either may come first.
 * getWert reads the constant header instead and builds nothing. If the metadata carries the
 * annotation for it, data and findings pass through E-Bilanz adapters on their way to and from the
 * rules.
 */
#include "generated/ERValidator_norv_k71_2024.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "generated/DatenartKopf.h"
#include "generated/Meta_norv_k71_2024.h"
#include "generated/R_norv_k71_2024.h"
#include "rules/ValidationCommand.h"
#include "rules/values/Strings.h"
#include "rules/xml/EBilanzDaten.h"
#include "rules/xml/EBilanzMeta.h"

namespace norv_k71_2024 {

using namespace sivrelrules_54_0;

// The member order matters: regeln is constructed from meta, and the constructor body, which reads
// meta as well, runs after both.
struct ERValidator_norv_k71_2024::RuleSet {
  RuleSet() {
    if (hasAnnotation(*meta, kEBilanzAnnotation)) eBilanzMeta.emplace(meta);
  }

  const Meta_norv_k71_2024* meta = getMetaInstanz();
  R_norv_k71_2024 regeln{meta};
  std::optional<EBilanzMetaDatenartVZApp> eBilanzMeta;
};

// Defaulted here and not in the header, because destroying the unique_ptr needs the complete
// RuleSet.
ERValidator_norv_k71_2024::ERValidator_norv_k71_2024() = default;
ERValidator_norv_k71_2024::~ERValidator_norv_k71_2024() = default;

const ERValidator_norv_k71_2024::RuleSet& ERValidator_norv_k71_2024::initValidator() const {
  // Concurrent first callers wait until one of them has finished. If the constructor throws, the
  // flag stays unset and the next call tries again.
  std::call_once(initialised_, [this] { ruleSet_ = std::make_unique<RuleSet>(); });
  return *ruleSet_;
}

void ERValidator_norv_k71_2024::checkAll(const IDaten* daten, const ApplikationsBedingungen& bedingungen,
                                         IErgebnis* ergebnis, const ValidationParameters& parameter,
                                         ILogger* logger) const {
  const RuleSet& ruleSet = initValidator();
  try {
    ValidationCommand command(&ruleSet.regeln, parameter, ruleSet.meta->getMetaDataValidierung(), logger);
    if (ruleSet.eBilanzMeta) {
      // Shared by both adapters, and declared first so that it outlives them. On this path the
      // command gets an empty set of conditions instead of the caller's.
      Bezeichnerabbildung abbildung;
      const EBilanzDaten eBilanzDaten(daten, &abbildung);
      EBilanzErgebnis eBilanzErgebnis(ergebnis, &abbildung);
      command.execute(&eBilanzDaten, {}, &eBilanzErgebnis);
    } else {
      command.execute(daten, bedingungen, ergebnis);
    }
  } catch (const std::exception& exception) {
    if (logger && logger->isErrorEnabled()) {
      logger->error(concat("Unerwarteter Fehler in Validator_norv_k71_2024::checkAll(): ", exception.what()));
    }
    // Rethrows the original exception, so its type survives for the caller; TavValidator turns a
    // std::exception into a result code.
    throw;
  } catch (...) {
    if (logger && logger->isErrorEnabled())
      logger->error("Unbekannte exception in Validator_norv_k71_2024::checkAll().");
    throw;
  }
}

const IMetaDatenartVZApp* ERValidator_norv_k71_2024::getMetaDatenartVZApp() const {
  const RuleSet& ruleSet = initValidator();
  // Has to be the same choice as in checkAll, so that callers see the metadata that matches the
  // adapted data.
  if (ruleSet.eBilanzMeta) return &*ruleSet.eBilanzMeta;
  return ruleSet.meta;
}

// Texts are copied into std::string, so a caller has to cast the result to that type. The
// separator and the flags keep the type of their header field, but the year comes as text, "2024".
boost::any ERValidator_norv_k71_2024::getWert(std::string_view key) const {
  if (key == keys::kDatenart) return std::string(kDatenartKopf.datenart);
  if (key == keys::kAppVersion) return std::string(kDatenartKopf.appVersion);
  if (key == keys::kVersion) return std::string(kDatenartKopf.version);
  if (key == keys::kAnwendung) return std::string(kDatenartKopf.anwendung);
  if (key == keys::kBranchUrsprung) return std::string(kDatenartKopf.branchUrsprung);
  if (key == keys::kDezimaltrenner) return kDatenartKopf.dezimaltrenner;
  if (key == keys::kVZbasiert) return kDatenartKopf.vzBasiert;
  if (key == keys::kVetrixDV) return kDatenartKopf.vetrixDV;
  if (key == keys::kVZ) return concat(kDatenartKopf.vz);
  throw std::runtime_error("Der Schlüssel wird nicht unterstützt!");
}

const ERValidator_norv_k71_2024* ErzeugeERValidator_norv_k71_2024() { return new ERValidator_norv_k71_2024; }

void ReleaseERValidator_norv_k71_2024(const ERValidator_norv_k71_2024* validator) { delete validator; }

}  // namespace norv_k71_2024
