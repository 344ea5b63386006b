/*
 * Checks what the formatters make of a field value: the printed text and a second text for the
 * kennzahl. expectFormats takes the formatter for each row's feldformat from the registry, runs it
 * and compares both texts and the log. All rows of a call share one Render, so the globals and
 * locals passed in apply to each of them; rows that need other variables go into a separate call.
 */
#include "comp/norvtav2/print/Formatters.h"
#include "tests/comp/norvtav2/print/PrintFixture.h"

namespace norv::test {
namespace {

using namespace businesslogic::formatter;

struct Case {
  std::string feldformat;
  std::string format;
  std::string wert;
  std::string printed;
  std::string kennzahlWert;
  int stellen = -1;
  // A path of its own is given where the result or the message depends on the field.
  std::string kennung = "/F";
  std::string logged;
};

void expectFormats(const std::vector<Case>& cases, const Texts& globals = {}, const Texts& locals = {}) {
  Render render;
  define(render.globals, globals);
  define(render.state.openScope(), locals);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.feldformat + ' ' + c.wert);
    const CapturedLog log;
    const DataField field({c.kennung, c.wert, c.feldformat, c.format, c.stellen});
    // The preset text shows whether a formatter wrote to the second result: the JJJJ row expects
    // it unchanged, others expect it emptied.
    std::string printed, kennzahlWert = "untouched";
    FormatterRegistry::getInstance()
        .getFormatter(c.feldformat)
        .format(printed, {field, render.state, "2024", &render.daten}, &kennzahlWert);
    EXPECT_EQ(printed, c.printed);
    EXPECT_EQ(kennzahlWert, c.kennzahlWert);
    // A row without an expected message demands a silent log, and otherwise exactly one line is
    // allowed.
    EXPECT_THAT(log.lines, testing::Conditional(c.logged.empty(), IsEmpty(), ElementsAre(HasSubstr(c.logged))));
  }
}

// With two places, plain digits count as hundredths: 5 gives 0,05 and 1234567 gives 12.345,67.
// Values that don't parse this way, such as "12-34", pass unchanged. The ha/a/m format splits off
// two digits at a time from the right and pads with zeros, so 7 becomes 0/00/07.
TEST(Formatters, Numbers) {
  expectFormats({
      {"Zahl", "", "1234567.5", "1.234.567,5", "1.234.567,5"},
      {"GeldBetragOhneCent", "", "-123456", "-123.456", "-123.456", 0},
      {"GeldBetragMitCent", "", "-1234,56", "-1.234,56", "-1.234,56", 2},
      {"Zahl", "", "1234567", "12.345,67", "12.345,67", 2},
      {"Zahl", "", "", "0,00", "0,00", 2},
      {"Zahl", "", "5", "0,05", "0,05", 2},
      {"Zahl", "", "-5", "-0,05", "-0,05", 2},
      {"Zahl", "", "-12", "-0,12", "-0,12", 2},
      {"Zahl", "", ",5", ",5", ",5", 2},
      {"Zahl", "", "12-34", "12-34", "12-34", 2},
      {"Zahl", "", "1.234,56", "1.234,56", "1.234,56", 2},
      {"Zahl", "ha/a/m", "123456", "12/34/56", "12/34/56"},
      {"Zahl", "ha/a/m", "7", "0/00/07", "0/00/07"},
      {"Zahl", "JJJJ", "2024", "2024", "untouched"},
  });
}

TEST(Formatters, Dates) {
  // The range is printed as it stands; only the second text varies. For 0501903 it is clipped to
  // the year 2024: 01.07.2023-30.06.2024 gives 0101 and 3006, and a range wholly outside gives
  // keinWert. 0501904 keeps both full dates.
  const auto range = [](std::string wert, std::string kennzahlWert, std::string kennung = "/A/0501903") {
    return Case{"DatumBereich", "", wert, wert, kennzahlWert, -1, kennung};
  };
  expectFormats({
      {"Datum", "MM", "03", "03.2024", "03.2024"},
      {"Datum", "TTMM", "3112", "31.12.", ""},
      {"Datum", "TTMM", "3", "3", ""},
      {"Datum", "TT.MM.", "31.12.", "31.12.2024", "3112"},
      {"Datum", "JJJJMMTT", "20240131", "31.01.2024", ""},
      {"Datum", "JJJJMMTT", "202401", "202401", ""},
      {"Datum", "TT.MM.JJJJ", "15.03.2024", "15.03.2024", "15032024"},
      range("01.07.2023-30.06.2024", "01013006"),
      range("01.07.2024-30.06.2025", "01073112"),
      range("01.01.2023-30.06.2023", "keinWert"),
      range("01.01.2025-30.06.2025", "keinWert"),
      range("01.07.2023-30.06.2024", "0107202330062024", "/A/0501904"),
      range("01.07.xxxx-xx.xx.xxxx", "0107"),
  });
}

TEST(Formatters, YesAndNo) {
  // jaWert decides what JaNein takes for yes. While it is 1, the value "true" means no and is
  // printed as a bare Nein; the second call sets it to "true" and gets Ja.
  expectFormats({{"Ja", "", "X", "X (= Ja)", "[X]"},
                 {"JaNein", "", "1", "1 (= Ja)", "1 (= Ja)"},
                 {"JaNein", "", "2", "2 (= Nein)", "2 (= Nein)"},
                 {"JaNein", "", "true", "Nein", "true (= Nein)"}},
                {{"k_true_drucktext", "${wert} (= Ja)"},
                 {"k_false_drucktext", "${wert} (= Nein)"},
                 {"k_true_kennzahltext", "[${wert}]"}},
                {{"jaWert", "1"}});
  expectFormats({{"Ja", "", "X", "X", "X"}, {"JaNein", "", "true", "Ja", "true"}}, {}, {{"jaWert", "true"}});
}

TEST(Formatters, PredefinedTypes) {
  // If a conversion fails, the value is printed as entered. The address under xn--p1ai stays
  // encoded because its decoded characters lie outside the permitted set.
  expectFormats({
      {"Steuernummer", "", "9181081508155", "181/815/08155", "9181081508155"},
      {"Steuernummer", "", "123", "123", "123"},
      {"EinheitswertAktenzeichen", "", "4711", "47/11", "4711"},
      {"EinheitswertAktenzeichen", "", "1", "1", "1", -1, "/F", "convertToBescheidEWAz fehlgeschlagen bei Feld /F"},
      {"DATUM_MMJJ", "", "03.24", "03.24", "0324"},
      {"EMail", "", "a@xn--mller-kva.de", "a@müller.de", "a@xn--mller-kva.de"},
      {"EMail", "", "a@b.xn--p1ai", "a@b.xn--p1ai", "a@b.xn--p1ai", -1, "/F", "ausserhalb von VDM-ZulZeich"},
      {"EMail", "", "a@xn--!.de", "a@xn--!.de", "a@xn--!.de", -1, "/F", "4: VordefiniertFormatter: Dekodierung"},
      {"Unbekannt", "", "1234", "1234", "1234", -1, "/F", "4: Unbekanntes Feldformat: Unbekannt."},
  });
}

TEST(Formatters, EnumerationShowsItsTextOnlyOnRequest) {
  const std::string feld = "/Vorsatz/Vorgang";
  expectFormats({{"Enumeration", "", "01", "01", "01", -1, feld}});
  // Only the printed text changes; the second result keeps the code 01.
  expectFormats({{"Enumeration", "", "01", "Veranlagung", "01", -1, feld}}, {}, {{"oberflaechenwertDrucken", "ja"}});
}

}  // namespace
}  // namespace norv::test
