/*
 * Checks a whole request before its blocks are worked on: how many blocks there are, whether their
 * tickets can tell them apart, and whether the print files can be written. Each check fetches the
 * block list from the request and fails hard if there is none. The first violation ends a check,
 * so one run reports one problem at a time.
 */
#include "comp/norvtav2/steps/EnvelopeChecks.h"

#include <set>

#include "comp/norvtav2/data/TAVNutzdatenListe.h"
#include "comp/norvtav2/print/PdfFileName.h"
#include "util/FileSystem.h"

namespace norv::tav2 {
namespace {

ResultCode checkWriteAccess(iface::IFileSystemObject& file, const std::string& name) {
  file.setPath(name);
  if (file.exists()) {
    // An existing file is tested without being changed: it must be writable and also open
    // exclusively, which fails while another program holds it.
    if (file.isWritable() && util::FileSystem::canOpenExclusively(name)) return NORV_OK;
    return fail(NORV_PRINT_UNGUELTIGER_DATEI_PFAD, "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: ", name);
  }
  // For a missing file the test is to create it; it is removed again at once, so that the print
  // starts without it.
  if (!file.create()) {
    return fail(NORV_PRINT_UNGUELTIGER_DATEI_PFAD, "PDF-Datei fuer Ausdruck kann nicht angelegt werden: ", name);
  }
  file.remove();
  return NORV_OK;
}

}  // namespace

ResultCode CheckMaxNumSammeldaten::process(IRequest& request, const ProcessingContext&, IResultList&) {
  const TAVNutzdatenListe* blocks = TAVNutzdatenListe::from(request.getNutzdaten());
  if (!blocks) return failWithoutNutzdatenListe();
  if (blocks->getAnzahl() == 0) {
    return fail(NORV_GLOBAL_INTERNER_FEHLER, "Inkonsistenter Zustand: Es sind keine Nutzdaten vorhanden");
  }
  // The limit is inclusive. With a maximum of 1, a second block gets the code for a repeated
  // element; with a maximum of 5, a sixth gets the code for too many.
  if (blocks->getAnzahl() <= maximum_) return NORV_OK;
  return maximum_ == 1 ? NORV_IO_READER_MEHRFACHE_NUTZDATENBLOCK_ELEMENTE
                       : NORV_IO_READER_ZU_VIELE_NUTZDATENBLOCK_ELEMENTE;
}

ResultCode CheckNutzdatenTickets::process(IRequest& request, const ProcessingContext&, IResultList&) {
  const TAVNutzdatenListe* blocks = TAVNutzdatenListe::from(request.getNutzdaten());
  if (!blocks) return failWithoutNutzdatenListe();
  if (blocks->getAnzahl() == 0) {
    return fail(NORV_GLOBAL_INTERNER_FEHLER, "Interner Fehler: Es liegen keine Nutzdaten vor");
  }

  logLine(LogLevel::progress, "NutzdatenTickets-Checks");
  // The set holds views and not copies, so the tickets must stay unchanged in their blocks until
  // the loop ends. An empty ticket is compared like the others: two of them are duplicates.
  std::set<std::string_view> seen;
  for (std::size_t i = 0; i < blocks->getAnzahl(); ++i) {
    const std::string& ticket = blocks->getNutzdatenblock(i).getNutzdatenTicket();
    if (!seen.insert(ticket).second) {
      return fail(NORV_GLOBAL_NUTZDATENTICKETS_NICHT_EINDEUTIG, "Nutzdatenticket ", ticket, " kommt mehrfach vor");
    }
    // A single block may carry such characters; a ticket with a slash is refused only once a
    // second block is present.
    if (blocks->getAnzahl() > 1 && ticket.find_first_of(kForbiddenInFileNames) != ticket.npos) {
      return fail(NORV_IO_READER_FORMALE_FEHLER,
                  "Bei Sammeldaten duerfen die Nutzdatentickets keine Zeichen enthalten, die in Dateinamen nicht "
                  "zulaessig sind. Unzulaessig: ",
                  kForbiddenInFileNames);
    }
  }
  return NORV_OK;
}

ResultCode CheckPrintWriteAccess::process(IRequest& request, const ProcessingContext& context, IResultList&) {
  const ProcessingOptions& options = request.getOptions();
  // Without a print there is nothing to test, and requests with a transfer protocol are left out
  // as well.
  if (!options.print || options.transferProtocol) return NORV_OK;
  const TAVNutzdatenListe* blocks = TAVNutzdatenListe::from(request.getNutzdaten());
  if (!blocks) return failWithoutNutzdatenListe();

  const auto factory = iface::getFactory<iface::IFileSystemObject>();
  if (!factory) {
    return fail(NORV_GLOBAL_INTERNER_FEHLER, "Factory fuer Dateisystemobjekt kann nicht instanziiert werden");
  }
  const auto file = factory(context.host);
  if (!file) return fail(NORV_GLOBAL_INTERNER_FEHLER, "Dateisystemobjekt kann nicht instanziiert werden");

  for (std::size_t i = 0; i < blocks->getAnzahl(); ++i) {
    // The name is made per block from its ticket, and the last argument tells whether there are
    // several blocks. One file system object serves all names, as the check sets its path anew
    // each time.
    const std::string name =
        PrintUtils::getPdfFileName(options.pdfFileName, blocks->getNutzdatenblock(i).getNutzdatenTicket(),
                                   options.transferProtocol, blocks->getAnzahl() > 1);
    if (name.empty()) {
      return fail(NORV_GLOBAL_INTERNER_FEHLER, "Vollstaendiger PDF-Dateiname kann nicht bestimmt werden");
    }
    if (const ResultCode code = checkWriteAccess(*file, name); code != NORV_OK) return code;
  }
  return NORV_OK;
}

}  // namespace norv::tav2
