/*
 * Tests the built library at its boundary with the host: what it registers and exports, how its
 * services behave when called directly, and how it fares under load and exceptions. Most tests
 * share the fixture's plug-in and session, while the thread test loads a plug-in per thread to
 * compare parallel runs with a single one. Exceptions have to arrive at the caller as a code and a
 * log line, even when they start in a callback of the host and cross the library on their way.
 */
#include <fstream>
#include <latch>
#include <sstream>
#include <thread>

#include "tests/host/LoadedPlugin.h"
#include "tests/support/PdfText.h"
#include "tests/support/TemporaryDirectory.h"
#include "util/NorvException.h"

namespace norv::test {
namespace {

using Library = LoadedPlugin;

TEST_F(Library, ReportsItsVersionsAndRegistersFourServices) {
  EXPECT_EQ(plugin_.getVersions().product, "43, 2, 4, 0");
  EXPECT_EQ(plugin_.getVersions().file, "2025, 43, 2, 4");
  EXPECT_EQ(plugin_.getVersions().library, "42.0.0.0");
  EXPECT_THAT(plugin_.getTypes(), ElementsAre(2));

  const iface::PluginProperties common{{"Datenart", "K71"},
                                       {"Label-Information", "7.0"},
                                       {"TAV Runtime-Version", "54_0"},
                                       {"Veranlagungszeitraum", "2024"}};
  // The data processing service carries the common properties and two more of its own.
  iface::PluginProperties processing = common;
  processing["Druckvorlage-Information"] = "2024_k71.xml*7.0";
  processing["TAV Paketbezeichnung"] = "K71_2024_Label_7.0_zu_4.0_v2";
  const auto service = [](int kind, const char* getter, const iface::PluginProperties& properties) {
    return testing::FieldsAre(static_cast<iface::ServiceKind>(kind), getter, "USt_2024", properties);
  };
  // The order of registration counts here, and it does not follow the numbers of the service
  // kinds.
  EXPECT_THAT(plugin_.getRegistrations(),
              ElementsAre(service(1, "norv_plugin_get_selectlistservice_ust_k71", common),
                          service(4, "norv_plugin_get_processinginformation_service_ust_k71", common),
                          service(7, "norv_plugin_get_schema_resolver_service_ust_k71", common),
                          service(2, "norv_plugin_get_dataprocessing_service_ust_k71", processing)));
}

TEST_F(Library, ExportsItsEntryPointsAndBesideThemOnlyTheHostsTypeInformation) {
  // Lists the defined dynamic symbols, demangled, by name alone.
  std::istringstream symbols(outputOf("nm -DC --defined-only -j '" + host::Plugin::defaultPath() + "'"));
  // Type information of the host's own interface types is let through and does not count as an
  // entry point.
  const auto isHostType = testing::Matches(testing::ContainsRegex("^typeinfo (name )?for norv::(plugin2|print2)::"));
  std::vector<std::string> names;
  for (std::string symbol; std::getline(symbols, symbol);) {
    // A demangled C++ function has its parameter list behind the name, which is cut off here.
    // Names without one stay whole.
    if (!isHostType(symbol)) names.push_back(symbol.substr(0, symbol.find('(')));
  }
  EXPECT_THAT(
      names, testing::UnorderedElementsAre(
                 "norv_plugin2_initialize", "norv_plugin_get_types", "norv_plugin_get_dataprocessing_service_ust_k71",
                 "norv_plugin_get_processinginformation_service_ust_k71",
                 "norv_plugin_get_schema_resolver_service_ust_k71", "norv_plugin_get_selectlistservice_ust_k71",
                 "norv_k71_2024::ErzeugeERValidator_norv_k71_2024", "norv_k71_2024::ReleaseERValidator_norv_k71_2024"));
}

TEST_F(Library, GivesEachServiceItsHostObjectToOwn) {
  // Counts who is alive: the callback inside the host object holds a copy, so the count is 2 while
  // that object exists and falls back to 1 when the service destroys it.
  const auto token = std::make_shared<int>();
  auto object = std::make_unique<host::HostObject>(host::Settings{.onProgress = [token](auto...) {}});
  // Taken before the move, after which the pointer is empty.
  const iface::IHostObject* const address = object.get();
  auto service = plugin_.createDataProcessing(std::move(object));
  EXPECT_EQ(service->getHost(), address);
  EXPECT_EQ(token.use_count(), 2);
  service.reset();
  EXPECT_EQ(token.use_count(), 1);
}

TEST_F(Library, AnswersForItsOptionsAndKeepsThem) {
  const auto info = plugin_.createProcessingInfo();
  // Has no effect: the library's own options win, so "true" is expected below. An option it does
  // not know, such as "own", is kept and given back.
  info->setProperty("allowPrinting", "false");
  info->setProperty("own", "value");
  const iface::OptionList expected{{"isBetaVersion", "false"},
                                   {"verfahren", "SivrelErklaerung"},
                                   {"datenArt", "USt"},
                                   {"allowNonAuthenticatedTransmission", "false"},
                                   {"allowAuthenticatedTransmission", "true"},
                                   {"allowPrinting", "true"},
                                   {"transformNutzdaten", "true"},
                                   {"allowTransportSchluessel", "false"},
                                   {"validateXmlFull", "true"},
                                   {"own", "value"},
                                   {"allowMultipleData", "untouched"}};
  for (const auto& [key, value] : expected) {
    // Tells an unanswered option apart: getProperty has to return false and leave the string
    // alone, as for allowMultipleData.
    std::string answer = "untouched";
    EXPECT_EQ(info->getProperty(key, answer), value != "untouched") << key;
    EXPECT_EQ(answer, value) << key;
  }
}

TEST_F(Library, HasNoSelectList) {
  for (const char* field : {"", "E3002203", "Unbekannt"}) {
    std::string output;
    // Empty, known and unknown fields get the same answer, and the output stays empty.
    EXPECT_EQ(plugin_.createSelectList()->getSelectList(field, output), 610001008) << field;
    EXPECT_EQ(output, "");
  }
}

TEST_F(Library, HandsOutItsThreeSchemasByTheirExactNames) {
  for (const std::string name : {"K71-2024.xsd", "sivrel11_K71_2024_extern.xsd", "K71-2024-Nutzdaten.xsd"}) {
    EXPECT_TRUE(plugin_.getSchema(name) == contentOf(NORV_SOURCE_DIR "/data/" + name)) << name;
  }
  // Names are compared exactly. A path to the same file or another case finds nothing.
  EXPECT_FALSE(plugin_.getSchema("./K71-2024-Nutzdaten.xsd"));
  EXPECT_FALSE(plugin_.getSchema("k71-2024.xsd"));

  const auto resolver = plugin_.createSchemaResolver();
  std::string name;
  EXPECT_TRUE(resolver->getRootSchema(name));
  EXPECT_FALSE(resolver->getName2(name));
  // Still the root schema, so the failed getName2 did not touch the string.
  EXPECT_EQ(name, "sivrel11_K71_2024_extern.xsd");
  EXPECT_EQ(resolver->getLabel(), "USt (7.0-43.2-1)");
}

TEST_F(Library, WritesPayloadsThatPassItsOwnSchema) {
  const TemporaryDirectory folder;
  std::ofstream(folder / "k71.xsd") << plugin_.getSchema("K71-2024.xsd").value();
  const auto lint = [&](const std::string& envelope) {
    std::ofstream(folder / "k71.xml") << elementOf(envelope, "K71");
    // xmllint reports on the error stream, hence the redirection. The final "true" makes the
    // command succeed even for an invalid file, and the text decides.
    return outputOf("cd '" + folder / "" + "' && xmllint --noout --schema k71.xsd k71.xml 2>&1; true");
  };
  for (const std::string& input : {smallFirmEnvelope(), smallFirmEnvelope(kNewTaxpayer), example("full.xml")}) {
    Filing filing(input);
    ASSERT_EQ(session_.check(filing), 0);
    ASSERT_EQ(session_.write(filing), 0);
    // The input is validated too, so that a fault in the example is not blamed on the writer.
    EXPECT_EQ(lint(input), "k71.xml validates\n");
    EXPECT_EQ(lint(filing.getOutputXml()), "k71.xml validates\n");
  }
  // Shows that the schema can refuse something; otherwise the loop above would prove little.
  EXPECT_THAT(lint(smallFirmEnvelope({{"E3003304", "<E3003304>28167.5</E3003304>"}})), HasSubstr("fails to validate"));
  EXPECT_THAT(lint(smallFirmEnvelope({{"E3003304", "%<Unbekannt>1</Unbekannt>"}})), HasSubstr("fails to validate"));
}

TEST(Host, ServesEightThreadsFromAColdStartAsItServesOne) {
  const TemporaryDirectory folder;
  const auto work = [](const std::string& pdf) {
    const host::Plugin plugin;
    Session session(plugin);
    std::vector<std::string> seen;
    for (const char* name : {"mistakes.xml", "full.xml", "small-firm.xml"}) {
      Filing filing(example(name));
      filing.requestPrint(pdf);
      for (const auto step : {&Session::check, &Session::write, &Session::print}) {
        seen.push_back(std::to_string((session.*step)(filing)));
      }
      // Leaves out Vorsatz, where the TeleNummer is written.
      seen.push_back(elementOf(filing.getOutputXml(), "USt2A"));
      for (const host::Finding& finding : filing.getResults().findings) seen.push_back(finding.message);
    }
    return seen;
  };

  constexpr int kThreads = 8;
  // Sized in advance and with one slot per thread, so the threads need no lock.
  std::vector<std::vector<std::string>> seen(kThreads);
  std::latch start(kThreads);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&, i] {
      // Holds the threads until all eight are there, so that they load the library together.
      start.arrive_and_wait();
      seen[i] = work(folder / std::to_string(i));
    });
  }
  for (std::thread& thread : threads) thread.join();

  // Runs after the threads, since running first would warm up what they are meant to start cold.
  const std::vector<std::string> alone = work(folder / "alone");
  // mistakes.xml comes first: its check finds errors, yet it can be written and printed.
  EXPECT_THAT(std::vector(alone.begin(), alone.begin() + 3), ElementsAre("610001002", "0", "0"));
  for (const auto& one : seen) EXPECT_TRUE(one == alone);
  // One PDF per thread and the one named "alone". A temporary file left behind would raise the
  // count.
  EXPECT_EQ(folder.list().size(), kThreads + 1);
}

TEST_F(LoadedPlugin, AnExceptionBecomesACodeAndALine) {
  // Throws a copy with its static type, so that guarded meets exactly the type passed in.
  const auto codeOf = [](auto thrown) { return host::guarded([&]() -> ResultCode { throw thrown; }); };
  EXPECT_EQ(codeOf(exception::NorvException(610301001, "own code")), 610301001);
  // Code 0 would read as success, so guarded replaces it by the general one, which also stands for
  // a thrown int.
  EXPECT_EQ(codeOf(exception::NorvException(0, "no verdict")), 610001001);
  EXPECT_EQ(codeOf(std::bad_alloc()), 610001013);
  EXPECT_EQ(codeOf(42), 610001001);
  EXPECT_EQ(host::guarded([] { return host::Plugin("/no/such/plugin.so").getTypes().at(0); }), 610001228);
  EXPECT_THAT(log_.lines, ElementsAre("4: own code", "4: no verdict", StartsWith("4: "), StartsWith("4: "),
                                      HasSubstr("/no/such/plugin.so")));

  // This exception starts in the host's callback and passes through the library, and its text
  // still has to reach the log.
  Session session(plugin_, {.onProgress = [](auto...) { throw std::logic_error("through the plug-in"); }});
  Filing filing(smallFirmEnvelope());
  EXPECT_EQ(session.check(filing), 610001001);
  EXPECT_EQ(log_.lines.back(), "4: through the plug-in");
}

}  // namespace
}  // namespace norv::test
