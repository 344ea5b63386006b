/*
 * Lets a test check one format definition without a whole rule run. FormatCheck creates the
 * definition from its description and calls it with a fixed field, an empty set of data and fresh
 * results. A test lists values with the findings it expects in expect(), or converts single values
 * between stored and displayed form.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include <gmock/gmock.h>

#include "rules/ValidationLogger.h"
#include "rules/formats/IFormatDefinition.h"
#include "rules/metadata/DarstellungsOptionen.h"
#include "tests/support/RuntimeFakes.h"
#include "tests/support/TestRuleSet.h"

namespace sivrelrules_54_0::test {

using Optionen = std::initializer_list<std::pair<std::string_view, std::string_view>>;

inline DarstellungsInformation darstellungOf(Optionen optionen) {
  DarstellungsInformation darstellung;
  for (const auto& [key, wert] : optionen) darstellung.setWert(key, wert);
  return darstellung;
}

/// One format of a field "/F", in a declaration for 2024 with the decimal comma.
class FormatCheck {
 public:
  struct Case {
    std::string_view wert;
    std::string_view key;      ///< Empty for a valid value.
    std::string_view message;  ///< A part of it.
  };

  // The given meta serves to create the format; validate() takes its validation data from
  // testRuleSet() regardless.
  explicit FormatCheck(const FormatBeschreibung& beschreibung, Optionen optionen = {},
                       const MetaDatenartVZApp& meta = testRuleSet())
      : format(createFormatDefinition(beschreibung, meta)), optionen_(',', darstellungOf(optionen), 2024) {}

  PruefStatus validate(std::string_view wert, FakeErgebnis& ergebnis, bool suppressed = false) const {
    const RtExternalIdentifier identifier = identifierOf("/F");
    const ValidationLogger logger(nullptr);
    const FakeDaten daten;
    // The request points to local objects, which end with this call; what lasts is the content of
    // ergebnis.
    return format->validate({wert, &identifier, &ergebnis, suppressed, &optionen_, defdaten, &logger, &daten},
                            testRuleSet().getMetaDataValidierung());
  }

  void expect(std::initializer_list<Case> cases) const {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.wert);
      FakeErgebnis ergebnis;
      // An empty key demands both a valid status and no findings. With a key, the status must
      // differ from gueltig and the keys of the findings, joined by blanks, must match it in
      // order.
      EXPECT_EQ(validate(c.wert, ergebnis) == PruefStatus::gueltig, c.key.empty());
      EXPECT_EQ(join(ergebnis.keys(), " "), c.key);
      for (const Finding& finding : ergebnis.findings) {
        // Applies to each finding of the case, so with several keys the part must occur in all
        // their messages. An empty part fits any message.
        EXPECT_THAT(finding.message, testing::HasSubstr(std::string(c.message)));
        EXPECT_THAT(finding.message, testing::Not(testing::HasSubstr("<"))) << "a placeholder is left";
      }
    }
  }

  std::string toDisplay(std::string_view wert) const { return format->convert(wert, optionen_, true, defdaten); }
  std::string toIntern(std::string_view wert) const { return format->convert(wert, optionen_, false, defdaten); }

  template <class Value>
  Value parameter(std::string_view key) const {
    // Value must be exactly the stored type, since any_cast converts nothing and throws otherwise.
    return boost::any_cast<Value>(format->getParameter(key));
  }

  std::unique_ptr<IFormatDefinition> format;
  // Not owned. A test whose format needs these definitions sets it before the first call and keeps
  // the object alive.
  const IDefdatenSteuernummer* defdaten = nullptr;

 private:
  DarstellungsOptionen optionen_;
};

}  // namespace sivrelrules_54_0::test
