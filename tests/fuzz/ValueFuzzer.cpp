// Hands the input, as one value, to every kind of format and every verifier, in each of several presentations.

#include <algorithm>
#include <set>
#include <vector>

#include "generated/FeldTabelle.h"
#include "rules/formats/verifiers/IFeldtypVordefiniert.h"
#include "tests/fuzz/Require.h"
#include "tests/support/FakeDefdatenSteuernummer.h"
#include "tests/support/FormatCheck.h"
#include "tests/support/PackedTable.h"

namespace sivrelrules_54_0::test {
namespace {

using norv::fuzz::require;
using namespace feldtyp;

// Each name becomes a format of its own in makeSubjects, whether or not a field of the declaration
// uses it.
constexpr std::string_view kTypNamen[] = {kIdNr,
                                          kSteuernummer,
                                          kBundesfinanzamtsnummer,
                                          kLaenderkuerzel,
                                          kUStIdNr,
                                          kBundessteuernummer,
                                          kEMail,
                                          kIban,
                                          kBic,
                                          kDatumMMJJ,
                                          kDatumTTMMJJ,
                                          kDeutscheUStIdNr,
                                          kEinheitswertAktenzeichen,
                                          kWIdNr,
                                          kStrafAktenzeichen,
                                          kWIdNrU,
                                          kIbanInternational};

/// What the declaration's own formats leave out.
constexpr FormatBeschreibung kOtherFormats[] = {
    ZahlBeschreibung{},
    ZahlBeschreibung{.mitVorzeichen = true,
                     .fuehrendeNullenErlaubt = true,
                     .nachkommastellen = 1,
                     .nachkommastellenBis = 4,
                     .minLaenge = 4,
                     .minWert = "-10.5",
                     .maxWert = "999.25"},
    TextBeschreibung{.minLaenge = 2, .maxLaenge = 9, .zeilenumbruchErlaubt = true},
    DatumBeschreibung{.maske = "d.M.yyyy"},
    DatumBeschreibung{.maske = "dd.MM"},
    DatumBeschreibung{.maske = "MM.yyyy"},
    DatumBeschreibung{.maske = "yyyy"},
    DatumBeschreibung{.maske = "HH:mm:ss"},
    DatumBeschreibung{.maske = "yyyy-MM-dd'T'HH:mm:ss"},
    DatumBeschreibung{.maske = "dd.MM.yyyy", .teilbekanntheit = Teilbekanntheit::TagOptional},
    DatumBeschreibung{.maske = "dd.MM.yyyy", .teilbekanntheit = Teilbekanntheit::MonatOptional},
    DatumBeschreibung{.maske = "dd.MM.yyyy", .teilbekanntheit = Teilbekanntheit::JahrOptional},
    DatumBereichBeschreibung{.maske = "dd.MM.yyyy", .trenner = "-"},
    DatumBereichBeschreibung{.maske = "ddMM"},
    DatumBereichBeschreibung{.maske = "dd.MM", .trenner = "-", .jahreswechsel = Jahreswechsel::endeImFolgejahr},
    DatumBereichBeschreibung{.maske = "dd.MM", .trenner = "-", .jahreswechsel = Jahreswechsel::anfangImVorjahr},
    kVorschlagFormat,
    TabellenEnumerationBeschreibung{.tabelle = "T", .schluesselSpalte = "L"},
};

// The first entry sets no option, so there a value is read and shown with the same settings as the
// internal form. The place in this array appears in the name of a subject.
const Optionen kPresentations[] = {
    {},
    {{"DezimalTrenner", "."},
     {"DatumReihenfolge", "JMT"},
     {"DatumTrenner", "-"},
     {"DatumBereichTrenner", "/"},
     {"KonvertiereSteuernummer", "j"},
     {"KonvertiereEnumerationen", "j"},
     {"WertWahr", "ja"},
     {"WertFalsch", "nein"}},
    {{"DatumReihenfolge", "TMJ"}, {"DatumTrenner", "."}, {"DatumBereichTrenner", "-"}, {"DatumNullenOptional", "j"}},
};

/// A format with values in internal form, and with values in a presentation.
struct Subject {
  // Goes into each report, as the input alone does not tell which format broke a property.
  std::string name;
  // Built without options; presented has the same format with one set of options.
  FormatCheck intern;
  FormatCheck presented;
};

FakeDefdatenSteuernummer makeDefdaten() {
  FakeDefdatenSteuernummer defdaten;
  // Makes each number from 1000 to 9999 a known office, so that an input does not have to hit upon
  // a few chosen ones.
  for (int finanzamt = 1000; finanzamt <= 9999; ++finanzamt) defdaten.ewAzFinanzaemter.insert(finanzamt);
  return defdaten;
}

std::vector<Subject> makeSubjects() {
  // These objects are static because the subjects outlive this call and keep using them: each
  // check gets a pointer to defdaten, and meta is given the address of the cache. The cache in
  // turn comes from the table, which fixes the order of the declarations.
  static const FakeDefdatenSteuernummer defdaten = makeDefdaten();
  // Semicolons part the columns and line breaks the rows. L is the key column that the table
  // format in kOtherFormats names, so BY and NW are its keys.
  static const PackedTable table("L;L_Display\nBY;Bayern\nNW;West");
  static const ITableCache cache = table.cache();
  static const TestRuleSet meta(kTestContainer, kTestFelder, kTestKopf, &cache);

  std::vector<Subject> subjects;
  const auto add = [&](std::string_view name, const FormatBeschreibung& format) {
    for (const Optionen& presentation : kPresentations) {
      // One subject for each pair of format and presentation. The pointer difference gives the
      // index, as in "format 0 in presentation 2".
      subjects.push_back({concat(name, " in presentation ", &presentation - kPresentations),
                          FormatCheck(format, {}, meta), FormatCheck(format, presentation, meta)});
      subjects.back().intern.defdaten = subjects.back().presented.defdaten = &defdaten;
    }
  };
  // Fields share format objects. Comparing addresses tests a shared one once, under the name of
  // the first field that uses it, and saves time on each input.
  std::set<const FormatBeschreibung*> seen;
  for (const FeldTabelle& feld : norv_k71_2024::kFeldTabelle) {
    if (seen.insert(feld.format).second) add(feld.uniqueName, *feld.format);
  }
  for (const FormatBeschreibung& format : kOtherFormats) add(concat("format ", &format - kOtherFormats), format);
  for (const std::string_view typName : kTypNamen) add(typName, VordefiniertBeschreibung{.typName = typName});
  return subjects;
}

// Validates and also checks that status and findings agree, so each validation in fuzz covers
// both.
bool isValid(const FormatCheck& check, std::string_view wert, std::string_view name) {
  FakeErgebnis ergebnis;
  const bool valid = check.validate(wert, ergebnis) == PruefStatus::gueltig;
  require(ergebnis.findings.size() == (valid ? 0 : 1), "an invalid value has one finding, a valid one none", name);
  // Reading the first finding relies on the check above, which has already ended the run if an
  // invalid value came without one.
  require(valid || !ergebnis.findings[0].message.empty(), "a finding has a text", name);
  return valid;
}

// The try block spans the whole function, so an exception from validating, converting or comparing
// is reported with the subject's name. A broken property does not pass through it, because require
// aborts instead of throwing.
void fuzz(const Subject& subject, std::string_view wert) try {
  // Most inputs end here for most formats. An invalid value is no failure, and the conversions
  // below are asked of valid values only.
  if (!isValid(subject.presented, wert, subject.name)) return;

  const std::string intern = subject.presented.toIntern(wert);
  require(isValid(subject.intern, intern, subject.name), "a valid value is so in internal form too", subject.name, ": ",
          intern);
  // Sorting by index values needs this: a value that differed from itself would have no fixed
  // place.
  require(subject.intern.format->compare(intern, intern) == 0, "a value sorts with itself", subject.name);
  const std::string shown = subject.presented.toDisplay(intern);
  // Compares the internal forms, not the texts: what is shown may be spelled differently from the
  // input, such as with or without leading zeros, as long as it leads back to the same value.
  require(subject.presented.toIntern(shown) == intern, "presenting a value loses nothing", subject.name, ": ", intern,
          " as ", shown);
} catch (const std::exception& error) {
  require(false, "no value makes a format throw", subject.name, ": ", error.what());
}

}  // namespace
}  // namespace sivrelrules_54_0::test

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  using namespace sivrelrules_54_0::test;
  // Built at the first input and reused for all later ones, since setting up the formats anew
  // would slow each run.
  static const std::vector<Subject> subjects = makeSubjects();
  // The same bytes go to each subject in turn, and an empty input is tried as an empty value.
  for (const Subject& subject : subjects) fuzz(subject, {data, size});
  return 0;
}
