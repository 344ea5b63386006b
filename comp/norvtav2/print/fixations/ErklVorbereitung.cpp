/*
 * Prepares the variables for printing a declaration. The entry point gets from the render state to
 * the print data and on to the declaration block, and gives up early if any of them is absent. It
 * then lets a local BaseFixation2 export the common values and adds what the block itself
 * supplies: reference number, period, telephone number and output file name. The steps share data
 * through `exports`, where later ones read back the transmission date and the document type, so
 * their order matters. The static helpers take all they need as arguments.
 */
#include "comp/norvtav2/print/fixations/ErklVorbereitung.h"

#include "comp/norvtav2/print/fixations/BaseFixation2.h"
#include "util/DecimalText.h"
#include "util/SimpleDate.h"
#include "util/Strings.h"
#include "util/Utf8.h"

namespace norv::print2 {
namespace {

using businesslogic::BaseFixation2;
using tav2::TAVErklDaten;
using tav2::TAVIdentifier;

// These are names of class variables; exportDokumentTyp picks one by the kind of transmission and
// the wish for a notice, and reads its text from the template.
constexpr BaseFixation2::SignatureTexts kSignatureTexts{.authenticatedLong = "1031_lang",
                                                        .authenticatedShort = "1031_kurz",
                                                        .paperLong = "1030_lang",
                                                        .paperShort = "1030_kurz",
                                                        .signatureLine = "1030_unterschriftlinie"};

// The result is the same block that `daten` holds, under its own class, so it must not be used
// longer than `daten`.
const TAVErklDaten* erklaerungOf(const iface::IPrintDaten& daten) {
  return businesslogic::blockAs<TAVErklDaten>(daten, "Steuerfalldaten liegen in einem unbekannten Format vor");
}

// Prefers the transmission date found in `exports`, so whatever sets that must have run before.
// Without it the computer's current date is taken, in the same day.month.year form.
std::string ausfertigungsdatum(const SimplyTypedMap& exports) {
  if (std::string sent = readText(exports, var::kUebermittlungsdatum); !sent.empty()) return sent;
  logLine(LogLevel::note, "Lokale Rechnerzeit ermitteln.");
  return util::SimpleDate().format("%d.%m.%Y");
}

// The block counts with either kJa or "1". Only if it does not say yes is the data field
// consulted, and there "1" alone counts; a missing field means no.
bool wantsNotice(const FormatState& state, const TAVErklDaten& erklaerung) {
  if (erklaerung.getBescheid() == kJa || erklaerung.getBescheid() == "1") return true;
  std::string value;
  return ErklVorbereitung::getDatenWert(state, "0100076", value) && value == "1";
}

/// A number that cannot be given its state's form is still better than none.
std::string displayedSteuernummer(const std::string& steuernummer, const iface::ITaxFunctions* functions) {
  // The converted text is used only when the conversion reports success; a null `functions` leads
  // to the plain number. Either one is trimmed.
  std::string display;
  const bool converted = functions && functions->formatSteuernummer(steuernummer, display) == NORV_OK;
  return util::trim(converted ? display : steuernummer);
}

// The three places can differ: the first page, its key area and the pages after it.
void exportOrdnungsmerkmal(SimplyTypedMap& exports, std::string_view firstPage, std::string_view keyArea,
                           std::string_view furtherPages) {
  exports.setStringVariable("steuernummer_oder_ordnungsbegriff_seite1", firstPage);
  exports.setStringVariable("steuernummer_oder_ordnungsbegriff_seite1_sb", keyArea);
  exports.setStringVariable("steuernummer_oder_ordnungsbegriff_seite2ff", furtherPages);
}

// For numbers that look the same in all three places.
void exportOrdnungsmerkmal(SimplyTypedMap& exports, std::string_view everywhere) {
  exportOrdnungsmerkmal(exports, everywhere, everywhere, everywhere);
}

}  // namespace

void ErklVorbereitung::fixate(FormatState& state, const std::vector<std::string>& exportNames,
                              const SimplyTypedMap& klassenVariablen, SimplyTypedMap& exports) {
  // Each pointer is fetched only if the one before it exists, so the single test of `erklaerung`
  // also covers `service` and `daten`, which are dereferenced below.
  const DataSetService service = getDataSetService(state);
  const iface::IPrintDaten* daten = service ? accessPrintDaten(*service) : nullptr;
  const TAVErklDaten* erklaerung = daten ? erklaerungOf(*daten) : nullptr;
  if (!erklaerung) return;

  // A local object is enough, because BaseFixation2 keeps its results in `exports` and not in
  // itself.
  BaseFixation2 base;
  base.fixate(state, exportNames, klassenVariablen, exports);
  base.exportFinanzamtname(daten, exports);
  base.exportSteuernamen(*service, klassenVariablen, exports);
  base.exportUnterfallart(erklaerung->getUnterfallart(), exports);
  // Reads the transmission date back from `exports`; moved ahead of the step that sets it, this
  // would print today's date instead.
  exports.setStringVariable("export.meta.ausfertigungsdatum", ausfertigungsdatum(exports));
  // Looks up the document type in `exports` to decide whether the text is split into sentences, so
  // the type must be there by now.
  base.exportDokumentTyp(businesslogic::steuerfallOf(*daten).isMitSendAuthVersendet(), wantsNotice(state, *erklaerung),
                         kSignatureTexts, klassenVariablen, exports);
  exportSteuernummerOderOrdnungsbegriff(*daten, klassenVariablen, exports);
  exports.setStringVariable("export.meta.telenummer", erklaerung->getTeleNummer());
  exports.setStringVariable("export.meta.vorgang", erklaerung->getVorgang());
  exportZeitraum(erklaerung->getZeitraum(), exports);
  exportTelefonnummer(*service, klassenVariablen, exports);
  exports.setStringVariable(var::kCopyright, erklaerung->getCopyright());
  exportAusgabedatei(*daten->getPrintParameter(), *erklaerung, exports);
}

// The kind in the block selects one of three forms. True says that the block is a declaration, not
// that a variable was set: an unknown kind and a failed file-reference conversion are merely
// logged.
bool ErklVorbereitung::exportSteuernummerOderOrdnungsbegriff(const iface::IPrintDaten& daten,
                                                             const SimplyTypedMap& klassenVariablen,
                                                             SimplyTypedMap& exports) {
  const TAVErklDaten* erklaerung = erklaerungOf(daten);
  if (!erklaerung) return false;
  const iface::ITaxFunctions* functions = daten.getTaxFunctions();

  const std::string art = erklaerung->getOrdNrArt();
  if (art == "S") {
    exportOrdnungsmerkmal(exports, readText(klassenVariablen, var::kPrefixSteuernummer) +
                                       displayedSteuernummer(erklaerung->getStNr(), functions));
  } else if (art == "O") {
    // The first page shows the reference text if the template has one, and the term itself
    // otherwise; the key area gets a blank. With the prefix "Nr. ", the reference "siehe unten"
    // and the term "4711", page one reads "Nr. siehe unten" and the following pages "Nr. 4711".
    const std::string prefix = readText(klassenVariablen, "prefix.ordnungsbegriff");
    const std::string reference = readText(klassenVariablen, "ordnungsbegriff.text.stb_erste_seite_druck");
    const std::string ordnungsbegriff = erklaerung->getStNr();
    exportOrdnungsmerkmal(exports, prefix + (reference.empty() ? ordnungsbegriff : reference), " ",
                          prefix + ordnungsbegriff);
  } else if (art == "A") {
    // Unlike the tax number, this value has no fallback: if it cannot be converted, none of the
    // three variables is set.
    const TAVIdentifier field("/Vorsatz/Aktenzeichen", TAVIdentifier::IndexCount::onePerLevel);
    std::string display;
    if (functions && functions->convertToBescheidEWAz(erklaerung->getWert(&field), display) == NORV_OK) {
      exportOrdnungsmerkmal(exports, "Aktenzeichen: " + display);
    } else {
      logLine(LogLevel::error, "convertToBescheidEWAz: ");
    }
  } else {
    logLine(LogLevel::error, "Weder Steuernummer oder Einheitswert-Aktenzeichen noch Ordnungsbegriff sind verfuegbar!");
  }
  return true;
}

void ErklVorbereitung::exportTelefonnummer(const DataSetServiceNoRVDataImpl& service,
                                           const SimplyTypedMap& klassenVariablen, SimplyTypedMap& exports) {
  const std::string path = readText(klassenVariablen, "mitwirkung.telefon.feldid");
  // A template that names no field and a field without data end the same way, with a log line and
  // no variable.
  const auto field = path.empty() ? nullptr : service.findDataField(path);
  if (!field) {
    logLine(LogLevel::progress, "Daten für das Feld ", path,
            " (Telefonnummer im Bereich Mitwirkung) wurden nicht gefunden.");
    return;
  }
  std::string text = field->getWertText();
  // The prefix is meant for bare numbers: with "Tel. ", "4711" becomes "Tel. 4711", while a text
  // that is no integer stays as entered.
  if (util::isInteger(text)) text.insert(0, readText(klassenVariablen, "mitwirkung.telefon.prefixWennNumerisch"));
  // The variable's name depends on the document type, which must therefore already be in
  // `exports`.
  exports.setStringVariable(
      util::concat("export.mitwirkung.aufbereiteteTelefonNr", isFZDoderKEeU(exports) ? ".ende" : ""), text);
}

void ErklVorbereitung::exportZeitraum(std::string_view zeitraum, SimplyTypedMap& exports) {
  // The short form skips two characters and keeps the next two, so "2024" gives "24". The helpers
  // work on UTF-8 text.
  exports.setStringVariable(var::kVeranlagungszeitraum, zeitraum);
  exports.setStringVariable("export.meta.veranlagungszeitraum.kurzform",
                            util::utf8Left(util::utf8SkipLeft(zeitraum, 2), 2));
}

void ErklVorbereitung::exportAusgabedatei(const iface::IPrintParameter& parameter, const TAVErklDaten& erklaerung,
                                          SimplyTypedMap& exports) {
  // The underscore is added together with each identification number, so a missing one leaves no
  // gap: "123" with "45" and "67" gives "123_45_67", and without the first "123_67".
  std::string id = erklaerung.getStNr();
  for (const std::string& idNr : {erklaerung.getID(), erklaerung.getIDEhefrau()}) {
    if (!idNr.empty()) id += '_' + idNr;
  }
  BaseFixation2().exportAusgabeDateiname(parameter, erklaerung.getZeitraum(), id, exports);
}

// True says that the field was found; its text is passed on unchecked. A state without a data-set
// service counts as a missing field.
bool ErklVorbereitung::getDatenWert(const FormatState& state, std::string_view name, std::string& value) {
  const DataSetService service = getDataSetService(state);
  const auto field = service ? service->findDataField(name) : nullptr;
  if (field) value = field->getWertText();
  return field != nullptr;
}

}  // namespace norv::print2
