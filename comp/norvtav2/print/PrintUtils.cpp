#include "comp/norvtav2/print/PrintUtils.h"

#include <exception>
#include <set>
#include <vector>

#include <zlib.h>

#include "comp/norvtav2/Logging.h"
#include "comp/norvtav2/data/TAVNutzdatenListe.h"
#include "comp/norvtav2/print/PdfFileName.h"
#include "comp/norvtav2/print/PrintDaten.h"
#include "util/FileSystem.h"
#include "util/Strings.h"

namespace norv::tav2::PrintUtils {
namespace {

/// Replaces the text by the content of the file that it names, if it names one.
void readIfFile(iface::IHostObject* host, std::string& text) {
  const auto file = iface::requestService<iface::IFileSystemObject>(host);
  if (!file) {
    logLine(LogLevel::error, "Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden");
    return;
  }
  file->setPath(text);
  if (util::FileSystem::getFileType(file->getPath()) != util::FileSystem::FileType::file) return;

  logLine(LogLevel::note,
          "Die in den Einstellungen uebergebene Druckvorlage enthaelt keine XML-Praeambel. Interpretiere sie als "
          "Dateipfad.");
  if (!file->readAll(text)) {
    logLine(LogLevel::error, "Die Druckvorlage \"", file->getPath(), "\" konnte nicht gelesen werden");
  }
}

/// Empty when the host has none.
std::string externalTemplate(iface::IHostObject* host) {
  if (!iface::getFactory<iface::ISettings>()) {
    logLine(LogLevel::error, "Factory fuer NoRV-Einstellungen koennen nicht instanziiert werden");
  }
  const iface::ISettings* settings = iface::requestService<iface::ISettings>(host);
  if (!settings) {
    logLine(LogLevel::error, "Kann Objekt fuer NoRV-Einstellungen nicht instanziieren");
    return {};
  }
  std::optional<std::string> setting = settings->getText(iface::kSettingPrintTemplate);
  if (!setting) {
    logLine(LogLevel::error, "Die in den Einstellungen uebergebene Druckvorlage konnte nicht ausgelesen werden");
  }
  std::string text = std::move(setting).value_or("");
  if (!util::contains(text, "<?xml")) readIfFile(host, text);
  return text;
}

bool decompress(const EmbeddedDocument& document, std::string& text) {
  text.assign(document.uncompressedSize, '\0');
  uLongf size = text.size();
  return uncompress(reinterpret_cast<Bytef*>(text.data()), &size,
                    reinterpret_cast<const Bytef*>(document.zlibStream.data()), document.zlibStream.size()) == Z_OK &&
         size == text.size();
}

ResultCode printBlock(const PdfRun& run, PrintDaten& daten) {
  const int index = daten.getBlockIndex();
  logLine(LogLevel::progress, "Beginn PDF-Erstellung des ", index, "-ten Nutzdatenblocks");
  try {
    const ResultCode code = run.renderer.print(run.data, daten, run.factory, run.options, run.templateText,
                                               daten.getBlockAnzahl() > 1, /*flags=*/0, run.passThrough);
    if (code != NORV_OK) {
      return fail(code, "Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = ", util::resultCodeName(code));
    }
  } catch (const std::exception& error) {
    return fail(NORV_GLOBAL_UNKNOWN, "Es wurde eine Ausnahme beim Druck erzeugt und gefangen: ", error.what());
  }
  logLine(LogLevel::progress, "Beende PDF-Erstellung des ", index, "-ten Nutzdatenblocks: Keine Fehler");
  return NORV_OK;
}

ResultCode printBlocks(const PdfRun& run, const TAVNutzdatenListe& blocks, int count) {
  const iface::IPrintParameter* parameter = run.data.getPrintParameter();
  if (!parameter) return fail(NORV_GLOBAL_UNKNOWN, "Keine Druckparameter vorhanden");

  std::vector<std::string> fileNames;
  std::set<std::string> taken;
  for (int index = 0; index < count; ++index) {
    const std::string& name = fileNames.emplace_back(
        getPdfFileName(parameter->getDateiname(), blocks.getNutzdatenblock(index).getNutzdatenTicket(),
                       parameter->isUebertragungsprotokoll(), count > 1));
    if (!taken.insert(name).second) {
      return fail(NORV_PRINT_UNGUELTIGER_DATEI_PFAD, "Mehrere Nutzdatenbloecke wuerden in die Datei \"", name,
                  "\" gedruckt");
    }
  }

  for (int index = 0; index < count; ++index) {
    PrintDaten daten(blocks.getNutzdatenblock(index), index, count, run.validator, parameter, fileNames[index],
                     run.taxFunctions);
    if (const ResultCode code = printBlock(run, daten); code != NORV_OK) return code;
  }
  return NORV_OK;
}

}  // namespace

bool getPageDescription(iface::IHostObject* host, const EmbeddedDocument& embedded, std::string& text) {
  text = externalTemplate(host);
  if (!text.empty()) {
    logLine(LogLevel::note, "norv::tav2::PrintUtils::getPageDescription  Externe Druckvorlage verwendet");
    return true;
  }
  if (decompress(embedded, text)) return true;
  logLine(LogLevel::error, "Die eingebettete Druckvorlage konnte nicht entpackt werden");
  return false;
}

ResultCode createPdf(const PdfRun& run) {
  const TAVNutzdatenListe* blocks = TAVNutzdatenListe::from(run.data.getNutzdaten());
  if (!blocks) return fail(NORV_GLOBAL_UNKNOWN, "Keine Nutzdaten vorhanden");

  int count = static_cast<int>(blocks->getAnzahl());
  if (run.firstBlockOnly && count > 1) {
    logLine(LogLevel::note, "Druck erfolgt nur fuer den ersten von ", count, " Nutzdatenbloecken");
    count = 1;
  }
  logLine(LogLevel::note, "Beginne PDF-Erstellung von ", count, " Nutzdatenbloecken");
  const ResultCode code = printBlocks(run, *blocks, count);
  logLine(LogLevel::note, "Beende PDF-Erstellung: ", code == NORV_OK ? "Keine Fehler" : "Fehler sind aufgetreten");
  return code;
}

}  // namespace norv::tav2::PrintUtils
