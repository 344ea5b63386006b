/*
 * Runs a lambda as the rules of a validation: check wraps it in a local IValidatorIntern, gives
 * that to a ValidationCommand and executes it on the data, so that findings and log lines land in
 * the public members.
 */
#pragma once

#include <functional>
#include <utility>

#include "rules/IValidatorIntern.h"
#include "rules/MainValidatorController.h"
#include "rules/ValidationCommand.h"
#include "tests/support/RuntimeFakes.h"
#include "tests/support/TestRuleSet.h"

namespace sivrelrules_54_0::test {

/// A validation run whose rules are a lambda:
///
///     RuleRun run;
///     run({{"/Haupt/Betrag", "1,00"}}, [](RuntimeController& controller) { … });
///     EXPECT_THAT(run.ergebnis.findings, …);
struct RuleRun {
  using Rules = std::function<void(MainValidatorController&)>;

  const MetaDatenartVZApp* meta = &testRuleSet();
  ValidationParameters parameter;
  ApplikationsBedingungen bedingungen;
  // Kept between runs: a second run adds its findings to those of the first.
  FakeErgebnis ergebnis;
  FakeLogger logger;

  void operator()(const Werte& werte, const Rules& rules = {}) { check(FakeDaten(werte), rules); }

  void check(const IDaten& daten, const Rules& rules = {}) {
    struct Regeln : IValidatorIntern {
      explicit Regeln(const Rules& rules) : rules(rules) {}
      void prepare(RuntimeController&) const override {}
      void alleRegeln(RuntimeController& controller, const ValidationParameters&) const override {
        // The cast is not checked at run time, so the command must pass a MainValidatorController
        // here.
        if (rules) rules(static_cast<MainValidatorController&>(controller));
      }
      const Rules& rules;
    } const regeln(rules);
    ValidationCommand(&regeln, parameter, meta->getMetaDataValidierung(), &logger)
        .execute(&daten, bedingungen, &ergebnis);
  }
};

}  // namespace sivrelrules_54_0::test
