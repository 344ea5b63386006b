// The exporters of BaseFixation2 that describe the case: versions, transmission, tax office, period, signature block.

#include <algorithm>

#include "comp/norvtav2/data/TAVDaten.h"
#include "comp/norvtav2/print/PdfFileName.h"
#include "comp/norvtav2/print/fixations/BaseFixation2.h"
#include "util/Conversions.h"
#include "util/DecimalText.h"
#include "util/NorvDate.h"
#include "util/Strings.h"

namespace norv::print2::businesslogic {
namespace {

using util::concat;

// One row of the table that turns a period code into the German text printed before the year.
struct Period {
  int code;
  std::string_view text;
};

// An empty period is looked up under this code as well, so both an empty period and "19" give
// "Kalenderjahr".
constexpr int kWholeYear = 19;

// The search compares codes for equality, so the order of the rows does not matter, but each code
// must stay unique because the first match wins.
constexpr Period kPeriods[] = {
    {1, "Januar"},
    {2, "Februar"},
    {3, "März"},
    {4, "April"},
    {5, "Mai"},
    {6, "Juni"},
    {7, "Juli"},
    {8, "August"},
    {9, "September"},
    {10, "Oktober"},
    {11, "November"},
    {12, "Dezember"},
    {kWholeYear, "Kalenderjahr"},
    {41, "1. Kalendervierteljahr"},
    {42, "2. Kalendervierteljahr"},
    {43, "3. Kalendervierteljahr"},
    {44, "4. Kalendervierteljahr"},
};

// Looks the code up as a number; text that is no number throws in toInt before the search starts.
// A number without a row, such as 13, is logged and gives an empty view. The returned view refers
// to a string literal and so outlives the call.
std::string_view periodText(std::string_view code) {
  const auto found = std::ranges::find(kPeriods, code.empty() ? kWholeYear : util::toInt(code), &Period::code);
  if (found != std::end(kPeriods)) return found->text;
  logLine(LogLevel::error, "Quartal/Monat im Veranlagungszeitraum nicht aufloesbar: ", code, " - wird ignoriert");
  return {};
}

// Logs a missing case here so that the exporters can simply return.
bool isPresent(const iface::IPrintDaten* daten) {
  if (!daten) logLine(LogLevel::error, "Steuerfall ist nicht gesetzt!");
  return daten != nullptr;
}

// Checks just the first 14 characters: "20240315101500" passes, also with more text after it,
// while the 8 digits of "20240315" are too short. The length is tested first, so that substr
// yields all 14.
bool startsWithCompactDateTime(std::string_view text) {
  constexpr std::size_t kLength = std::string_view("YYYYMMDDhhmmss").size();
  return text.size() >= kLength && util::allDigits(text.substr(0, kLength));
}

// The name is looked up for recipients of kind "F" and when tax functions exist; the order of the
// conditions keeps a null `functions` from being dereferenced. In every other case, a failed
// lookup included, the number itself is returned, so the caller has something to print.
std::string finanzamtname(const tav2::TAVDaten& block, const iface::ITaxFunctions* functions) {
  std::string nummer = block.getTrimmedEmpfaenger();
  iface::Finanzamtsdaten amt;
  if (block.getTrimmedEmpfaengerId() == "F" && functions && functions->getFinanzamtsdaten(nummer, amt) == NORV_OK) {
    return amt.namenszusatz.empty() ? amt.name : concat(amt.name, ' ', amt.namenszusatz);
  }
  logLine(LogLevel::error, "Kann Namen fuer Finanzamt mit Nr=", nummer, " nicht ermitteln - vermerke Nummer");
  return nummer;
}

/// Exports the sentences as "variable.1", "variable.2" and so on.
void exportSentences(std::string_view text, std::string_view variable, SimplyTypedMap& exports) {
  // The full stop stays with its sentence (stop + 1) and the blank after it is dropped (stop + 2).
  // "Eins. Zwei." gives "Eins." as number 1 and "Zwei." as number 2. The last piece ends the loop,
  // and a text without ". " becomes number 1 as a whole.
  for (int number = 1;; ++number) {
    const std::size_t stop = text.find(". ");
    exports.setStringVariable(concat(variable, '.', number), stop == text.npos ? text : text.substr(0, stop + 1));
    if (stop == text.npos) return;
    text.remove_prefix(stop + 2);
  }
}

}  // namespace

// With the versions "43, 2, 4, 0" and "1, 5, 0, 0" and the plug-in name "checkXyz", the line reads
// "gedruckt mit NoRV-Print 43.2.4/Xyz 1.5.0". The footer text is set only when the print
// parameters supply one.
void BaseFixation2::exportProgrammversion(const iface::IPrintDaten& daten, const FormatStateVariables& globals,
                                          SimplyTypedMap& exports) const {
  if (const std::string fusstext = daten.getPrintParameter()->getFusstext(); !fusstext.empty()) {
    exports.setStringVariable("export.meta.fusstext", fusstext);
  }
  exports.setStringVariable(
      "export.meta.programmversion",
      concat("gedruckt mit NoRV-Print ", stripDezimalteil(readText(globals, "norv.print.norvPrintVersion")), '/',
             stripCheckPrefix(readText(globals, var::kPluginName)), ' ',
             stripDezimalteil(readText(globals, var::kPluginVersion))));
}

// The part after the last comma has to go before the commas become dots, since the cut looks for a
// comma: "43, 2, 4, 0" becomes "43, 2, 4" and then "43.2.4".
std::string BaseFixation2::stripDezimalteil(std::string_view version) const {
  return util::replaceAll(util::substringBeforeLast(version, ","), {{",", "."}, {" ", ""}});
}

// "checkXyz" gives "Xyz"; a name that does not start with exactly this lower-case prefix comes
// back unchanged.
std::string BaseFixation2::stripCheckPrefix(std::string_view name) const {
  constexpr std::string_view kPrefix = "check";
  return std::string(name.starts_with(kPrefix) ? name.substr(kPrefix.size()) : name);
}

void BaseFixation2::exportHashcode(std::string_view hashcode, SimplyTypedMap& exports) const {
  if (!hashcode.empty()) exports.setStringVariable("export.hashcode", hashcode);
}

// "20240315101500" gives the date "15.03.2024" and the time "10:15:00". The two variables are set
// together or not at all, and ErklVorbereitung takes the date for its issue date when it is there.
void BaseFixation2::exportUebermittlungszeitpunkt(const iface::IPrintDaten* daten, SimplyTypedMap& exports) const {
  if (!isPresent(daten)) return;
  const std::string& text = steuerfallOf(*daten).getUebermittlungszeitpunkt();
  // A missing time is logged as progress, because a case need not have been sent yet; text that
  // cannot be read is an error.
  if (text.empty()) {
    logLine(LogLevel::progress, "Uebermittlungszeitpunkt nicht gesetzt!");
  } else if (util::NorvDate time; startsWithCompactDateTime(text) && util::parseCompactDateTime(text, time)) {
    exports.setStringVariable(var::kUebermittlungsdatum, time.format("%d.%m.%Y"));
    exports.setStringVariable("export.meta.datenuebermittlung.zeit", time.format("%H:%M:%S"));
  } else {
    logLine(LogLevel::error, "Uebermittlungszeitpunkt \"", text, "\" ist nicht lesbar!");
  }
}

// The block is looked at only after the null check, and blockAs logs one of another class, so each
// way of exporting nothing leaves a line in the log.
void BaseFixation2::exportFinanzamtname(const iface::IPrintDaten* daten, SimplyTypedMap& exports) const {
  const auto* block = isPresent(daten) ? blockAs<tav2::TAVDaten>(*daten, kUnexpectedBlock) : nullptr;
  if (block) exports.setStringVariable("export.meta.finanzamtname", finanzamtname(*block, daten->getTaxFunctions()));
}

void BaseFixation2::exportUnterfallart(std::string_view unterfallart, SimplyTypedMap& exports) const {
  exports.setStringVariable("export.meta.unterfallart", unterfallart);
}

void BaseFixation2::exportAusgabeDateiname(const iface::IPrintParameter& parameter, std::string_view zeitraum,
                                           std::string_view id, SimplyTypedMap& exports) const {
  // The parts are joined in the order period, name part of the case, id, preview mark and
  // extension, so the mark stands directly before ".pdf".
  exports.setStringVariable("norvprint.output.filename",
                            concat(tav2::toFileNamePart(zeitraum), parameter.getSteuerfall().getDateinamenteil(),
                                   tav2::toFileNamePart(id), parameter.isVorschau() ? "_Preview" : "", ".pdf"));
}

// `texts` holds names of class variables, and the wording is read from `klassenVariablen`. Only
// the paper form gets a signature line.
void BaseFixation2::exportDokumentTyp(bool authenticated, bool notice, const SignatureTexts& texts,
                                      const SimplyTypedMap& klassenVariablen, SimplyTypedMap& exports) const {
  constexpr std::string_view kBeschreibung = "export.block103031.beschreibung";
  if (!authenticated) {
    exports.setStringVariable(kBeschreibung, readText(klassenVariablen, notice ? texts.paperLong : texts.paperShort));
    exports.setStringVariable("export.block1030.unterschriftlinie", readText(klassenVariablen, texts.signatureLine));
    return;
  }
  const std::string text = readText(klassenVariablen, notice ? texts.authenticatedLong : texts.authenticatedShort);
  // The document type is read from `exports`. For these types each sentence has its own numbered
  // variable, and the unnumbered one gets "-" in place of the text.
  const bool inSentences = isFZDoderKEeU(exports);
  if (inSentences) exportSentences(text, kBeschreibung, exports);
  exports.setStringVariable(kBeschreibung, inSentences ? "-" : text);
}

bool BaseFixation2::exportSteuernummer(const iface::ITaxFunctions* converter, std::string_view steuernummer,
                                       const SimplyTypedMap& klassenVariablen, SimplyTypedMap& exports,
                                       std::string_view variable) const {
  // `display` is used only after a successful conversion. On failure the variable stays as it was,
  // and the caller must decide whether to show the unconverted number.
  std::string display;
  if (!converter || converter->formatSteuernummer(steuernummer, display) != NORV_OK) {
    logLine(LogLevel::error, "Kann Steuernummer nicht in das laenderspezifische Format konvertieren");
    return false;
  }
  exports.setStringVariable(variable, readText(klassenVariablen, var::kPrefixSteuernummer) + display);
  return true;
}

bool BaseFixation2::exportVeranlagungszeitraum(SimplyTypedMap& exports, std::string_view variable,
                                               std::string_view year, std::string_view period) const {
  // "3" and "2024" give "März 2024", and an empty period gives "Kalenderjahr 2024". For an unknown
  // code the text is empty and the blank before the year remains.
  exports.setStringVariable(variable, concat(periodText(period), ' ', year));
  return true;
}

}  // namespace norv::print2::businesslogic
