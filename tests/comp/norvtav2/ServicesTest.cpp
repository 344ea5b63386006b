/*
 * Checks two lookup services against small tables. SelectListService writes the values of open
 * enumerations as XML, for one field or for all. BaseResolverService finds a schema by name,
 * asking the providers before the embedded schemas. Both report a miss by their return value.
 */
#include <gmock/gmock.h>

#include "comp/norvtav2/services/BaseResolverService.h"
#include "comp/norvtav2/services/SelectListService.h"
#include "tests/support/PluginFakes.h"
#include "tests/support/TestRuleSet.h"

namespace norv::tav2 {
namespace {

using namespace test;

// The ampersand has to be escaped in the XML, and the empty value has to come out as an empty
// element instead of being left out.
constexpr std::string_view kOrte[] = {"Ulm & Neu-Ulm", "", "Aalen"};
constexpr std::string_view kFarben[] = {"rot"};
constexpr rules::FormatBeschreibung kOrt = rules::OffeneEnumerationBeschreibung{.maxLaenge = 20, .werte = kOrte};
constexpr rules::FormatBeschreibung kFarbe = rules::OffeneEnumerationBeschreibung{.maxLaenge = 20, .werte = kFarben};

constexpr rules::ContainerTabelle kContainer[] = {{.pfad = "/H"}, {.pfad = "/H/Auto"}};
constexpr rules::FeldTabelle kFelder[] = {
    {"Ort", "/H/Ort", &kOrt},
    {"Auswahl", "/H/Auswahl", &rules::test::kAuswahlFormat},
    {"Farbe", "/H/Auto/Farbe", &kFarbe},
};

// The temporary service and validator live until the end of the full expression, which is long
// enough for the one call.
std::pair<ResultCode, std::string> selectList(std::string_view field) {
  static const rules::test::TestRuleSet meta(kContainer, kFelder);
  std::string output;
  const ResultCode code = SelectListService(FakeValidator(meta), nullptr).getSelectList(field, output);
  return {code, output};
}

// An empty name asks for all lists. They come sorted by path, so /H/Auto/Farbe precedes /H/Ort
// although the table has them the other way round, while the values keep their table order.
// Auswahl is no open enumeration and is left out. Lines end in CR LF, except for the last.
TEST(SelectListService, ListsAllOpenEnumerationsByPath) {
  EXPECT_THAT(
      selectList(""),
      testing::Pair(0,
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                    "<NorvGetAuswahlListen xmlns=\"http://www.norv.example/NorvXML/1.0/NorvGetAuswahlListen\">\r\n"
                    "\t<AuswahlListe>\r\n"
                    "\t\t<Feldkennung>/H/Auto/Farbe</Feldkennung>\r\n"
                    "\t\t<ListenElement>rot</ListenElement>\r\n"
                    "\t</AuswahlListe>\r\n"
                    "\t<AuswahlListe>\r\n"
                    "\t\t<Feldkennung>/H/Ort</Feldkennung>\r\n"
                    "\t\t<ListenElement>Ulm &amp; Neu-Ulm</ListenElement>\r\n"
                    "\t\t<ListenElement/>\r\n"
                    "\t\t<ListenElement>Aalen</ListenElement>\r\n"
                    "\t</AuswahlListe>\r\n"
                    "</NorvGetAuswahlListen>"));
}

// The list carries the short name from the request, not the path. A field of another format and an
// unknown field give the same code and leave the output empty.
TEST(SelectListService, ListsOneFieldUnderTheNameItWasAskedBy) {
  using testing::HasSubstr;
  using testing::Pair;
  EXPECT_THAT(selectList("Farbe"), Pair(0, AllOf(HasSubstr("<Feldkennung>Farbe<"), Not(HasSubstr("Aalen")))));
  EXPECT_THAT(selectList("Auswahl"), Pair(610001008, ""));
  EXPECT_THAT(selectList("Nie"), Pair(610001008, ""));
}

// "a.xsd" is known to both sources and comes from the provider; "b.xsd" is embedded twice and the
// first entry counts.
TEST(BaseResolverService, PrefersProvidersAndThenTheFirstSchemaOfAName) {
  static constexpr SchemaProvider kProviders[] = {{"a.xsd", [] { return EmbeddedDocument{"provided", 100}; }}};
  static constexpr EmbeddedSchema kSchemas[] = {
      {"a.xsd", {"embedded", 1}}, {"b.xsd", {"first", 2}}, {"b.xsd", {"second", 3}}};
  BaseResolverService service(nullptr, nullptr, nullptr, nullptr, kProviders);
  service.addEmbeddedSchemas(kSchemas);

  const char* data = nullptr;
  std::uint32_t size = 0, compressedSize = 0;
  // These variables are shared by all calls on purpose, so that the text also shows what a failed
  // lookup leaves behind. The compressed size is the length of the data, the other size is the
  // number given with the document.
  const auto resolve = [&](std::string_view name) {
    const bool found = service.resolveSchema(name, data, size, compressedSize);
    return util::concat(found ? "" : "not ", std::string_view(data, compressedSize), ' ', size);
  };
  EXPECT_EQ(resolve("a.xsd"), "provided 100");
  EXPECT_EQ(resolve("b.xsd"), "first 2");
  // Names are compared as they stand, without resolving "./". The miss sets only size to 0;
  // "first" is left over from the call before, so callers must go by the return value.
  EXPECT_EQ(resolve("./a.xsd"), "not first 0");
  EXPECT_EQ(service.getLabel(), "NN");
}

}  // namespace
}  // namespace norv::tav2
