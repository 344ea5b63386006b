/*
 * Checks the key built from a block: recipient, four letters of the name, the last two digits of
 * the period and the tele number, as in 9181MLLR24A7K. If a part is missing, the key is empty and
 * the log says why.
 */
#include <gmock/gmock.h>

#include "comp/norvtav2/declaration/UStK71Ordnungsmerkmal.h"
#include "tests/support/PluginFakes.h"
#include "tests/support/TestRuleSet.h"

namespace norv::ustk71 {
namespace {

using namespace test;

constexpr rules::ContainerTabelle kContainer[] = {{.pfad = "/A"}};
constexpr rules::FeldTabelle kFelder[] = {{"E3000901", "/A/E3000901", &rules::test::kTextFormat}};

std::string keyOf(const tav2::TAVErklDaten& block) {
  static const rules::test::TestRuleSet meta(kContainer, kFelder);
  return UStK71Ordnungsmerkmal(meta).build({}, block, kContext);
}

// Company words are removed and "SCH" becomes Y. Then come the consonants in order, the vowels
// from the end, and X up to four letters. "Wagner" loses AG, and WNER gives W, N, R, then E. "Aue"
// has no consonant and gives E, U, A, X. Umlauts and digits yield no letter.
TEST(UStK71Ordnungsmerkmal, TakesFourLettersFromTheName) {
  const std::pair<const char*, std::string> cases[] = {
      {"Müller GmbH & Co KG", "MLLR"},
      {"Aue", "EUAX"},
      {"Schaefer", "YFRE"},
      {"Gebrüder Öz & Söhne", "ZXXX"},  // Words with umlauts are found in any case.
      {"Wagner", "WNRE"},               // "AG" goes from within a word too.
      {"S. C-H Ott", "YTTO"},           // "SCH" counts across separators.
      {"Universal Bau", "BUAX"},        // The longer word goes before its beginning "UNI".
      {"4711 AG", "XXXX"},
  };
  for (const auto& [name, letters] : cases) {
    const auto block = makeBlock({{"/A/E3000901", name}, {"/Vorsatz/Zeitraum", "2024"}});
    block->setEmpfaenger("9181");
    block->setTeleNummer("A7K");
    EXPECT_EQ(keyOf(*block), "9181" + letters + "24A7K") << name;
  }
}

// Each part is checked even after another has failed, so one run reports all four gaps. The period
// "24" is present but too short.
TEST(UStK71Ordnungsmerkmal, NamesEveryPartThatIsMissing) {
  CapturedLog log;
  EXPECT_EQ(keyOf(*makeBlock({{"/Vorsatz/Zeitraum", "24"}})), "");
  EXPECT_THAT(log.lines, testing::ElementsAre("4: Ordnungsmerkmal: Kein Empfaenger angegeben",
                                              "4: Ordnungsmerkmal: Name des Unternehmers nicht angegeben",
                                              "4: Ordnungsmerkmal: Zeitraum ist nicht 4 Zeichen lang",
                                              "4: Ordnungsmerkmal: Telenummer wurde nicht generiert"));
}

}  // namespace
}  // namespace norv::ustk71
