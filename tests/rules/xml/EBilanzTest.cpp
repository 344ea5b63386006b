/*
 * Checks the wrappers that translate between the caller's names, which contain points and colons,
 * and the internal ones, which write these as __pt and __co. EBilanzDaten and EBilanzErgebnis wrap
 * the caller's data and findings and look names up in a Bezeichnerabbildung;
 * EBilanzMetaDatenartVZApp wraps a rule set's metadata and hands out further wrappers. Only names
 * are translated: values and messages pass through as they are.
 */
#include <array>
#include <thread>

#include <gmock/gmock.h>

#include "rules/xml/EBilanzDaten.h"
#include "rules/xml/EBilanzMeta.h"
#include "tests/support/RuntimeFakes.h"
#include "tests/support/TestRuleSet.h"

namespace sivrelrules_54_0::test {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

// Written with internal names, as the wrapped rule set holds them; the tests expect a.b, c:d and
// u:v from outside.
constexpr ContainerTabelle kContainer[] = {{.pfad = "/a__ptb"},
                                           {.pfad = "/a__ptb/c__cod", .maxOccurs = 2, .indexFelder = "x__pty"}};
constexpr FeldTabelle kFelder[] = {{.uniqueName = "u__cov", .pfad = "/a__ptb/c__cod/x__pty", .format = &kTextFormat}};

TEST(EBilanzDaten, ShowsTheCallersValuesUnderInternalNames) {
  // The number before the path in the second entry distinguishes it from the first. Its colon is
  // no part of a name and must survive translation.
  const FakeDaten original(Werte{{"/a.b:c.d/x[2]", "two"}, {"7:/a.b:c.d/x[2]", "seven"}});
  Bezeichnerabbildung abbildung;
  EBilanzDaten daten(&original, &abbildung);

  const RtExternalIdentifier intern = identifierOf("/a__ptb__coc__ptd/x[2]");
  EXPECT_EQ(daten.getWert(&intern), "two");
  EXPECT_EQ(daten.getFeldname(&intern), "/a.b:c.d/x[2]");

  const auto entry = daten.getIterator();
  // The iterator hands out the same identifier object that the mapping keeps for this name, not
  // merely an equal one.
  EXPECT_EQ(entry->getIdentifier(), abbildung.zuordnen(&intern));
  entry->next();
  EXPECT_EQ(textOf(*entry->getIdentifier()), "7:/a__ptb__coc__ptd/x[2]");
  EXPECT_EQ(entry->getWert(), "seven");
  // A clone has a new address, so the lookup has to work by content as well.
  EXPECT_EQ(daten.getWert(entry->getIdentifier()->clone().get()), "seven");
  entry->next();
  EXPECT_FALSE(entry->hasNext());

  EXPECT_THAT([&] { daten.addWert(&intern, "new"); },
              ThrowsMessage<std::runtime_error>("EBilanzDaten::addWert(): not allowed"));
}

TEST(EBilanzErgebnis, ReportsUnderExternalNames) {
  FakeErgebnis original;
  Bezeichnerabbildung abbildung;
  EBilanzErgebnis ergebnis(&original, &abbildung);
  const RtExternalIdentifier intern = identifierOf("/a__ptb__coc[3]");
  // The message a__pt looks like an internal name but must arrive unchanged.
  ergebnis.addFehler("rule", "1", &intern, "a__pt");
  ergebnis.addHinweis("rule", "2", &intern, "hint");
  ergebnis.addInfo("rule", "3", nullptr, "info");

  EXPECT_THAT(original.findings, ElementsAre(Finding{Severity::error, "rule", "1", "/a.b:c[3]", "a__pt"},
                                             Finding{Severity::hint, "rule", "2", "/a.b:c[3]", "hint"},
                                             Finding{Severity::info, "rule", "3", "", "info"}));
  // Of the three findings only the error is counted.
  EXPECT_EQ(ergebnis.getFehlerAnzahl(), 1);
}

TEST(EBilanzMeta, TakesAndGivesExternalNames) {
  const TestRuleSet original(kContainer, kFelder);
  const EBilanzMetaDatenartVZApp meta(&original);

  const IMetaContainer* section = metaValue(meta, keys::kContainerListe).at(0);
  const IMetaContainer* group = metaValue(*section, keys::kContainerListe).at(0);
  const IMetaFeld* feld = metaValue(*group, keys::kFelderListe).at(0);
  EXPECT_EQ(section->getName(), "a.b");
  EXPECT_EQ(metaValue(*group, keys::kPfadName), "/a.b/c:d");
  // The index field must be the wrapper already handed out in the field list, as callers may
  // compare pointers.
  EXPECT_THAT(*metaValue(*group, keys::kIndexFields), ElementsAre(feld));
  EXPECT_EQ(feld->getName(), "x.y");
  EXPECT_EQ(metaValue(*feld, keys::kUniqueName), "u:v");
  EXPECT_EQ(metaValue(*feld, keys::kMaxLaenge), 20);

  EXPECT_EQ(findContainer(meta, "/a.b/c:d"), group);
  EXPECT_EQ(findFeld(meta, "/a.b/c:d/x.y"), feld);
  EXPECT_EQ(findEntity(meta, keys::kMetaFeldEindeutig, "u:v"), feld);
  // A miss yields a null pointer of the expected type; an empty any would make any_cast throw.
  EXPECT_EQ(boost::any_cast<const IMetaFeld*>(meta.getWertParams("MetaFeld", {std::string("u.v")})), nullptr);
  EXPECT_THAT([&] { meta.getWertParams("MetaFeld", {}); },
              ThrowsMessage<std::runtime_error>("Anzahl der Parameter muss 1 sein"));
}

TEST(EBilanzMeta, MakesOneWrapperWhenThreadsAskAtOnce) {
  // Without a list of sections, nothing is wrapped in advance.
  struct Unlisted : TestRuleSet {
    using TestRuleSet::TestRuleSet;
    const boost::any& getWert(std::string_view key) const override {
      return key == keys::kContainerListe ? none : TestRuleSet::getWert(key);
    }
    // A member, because getWert() returns a reference that must outlive the call.
    boost::any none;
  };
  const Unlisted original(kContainer, kFelder);
  const EBilanzMetaDatenartVZApp meta(&original);
  EXPECT_TRUE(meta.getWert("ContainerListe").empty());

  // Each thread writes to a slot of its own, so the array needs no lock.
  std::array<const std::string*, 8> names{};
  {
    // The jthreads join when the block ends, so the names are read only after all threads are
    // done.
    std::vector<std::jthread> threads;
    for (const std::string*& name : names) {
      threads.emplace_back([&meta, &name] {
        findContainer(meta, "/a.b");
        // The address of the name stands for its wrapper: a second wrapper would hold a string
        // elsewhere.
        name = &findFeld(meta, "u:v")->getName();
      });
    }
  }
  EXPECT_EQ(*names[0], "x.y");
  EXPECT_THAT(names, testing::Each(names[0]));
}

}  // namespace
}  // namespace sivrelrules_54_0::test
