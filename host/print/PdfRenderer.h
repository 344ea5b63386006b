#pragma once

#include "host/include/print/PrintRequest.h"

namespace norv::print2::engine {

/// The host's print engine; docs/print-templates.md describes the templates that it understands. It has no state, so
/// one renderer may serve all threads. Xerces must have been initialised.
///
/// A failure is one line in the host's log and one of these codes:
///  - NORV_PRINT_INITIALISIERUNG_FEHLERHAFT: the template is broken, or names a class that nobody registered;
///  - NORV_PRINT_ABBRUCH_DRUCKVORBEREITUNG: there are no print parameters, or a fixation class gave up;
///  - NORV_PRINT_ABBRUCH_GENERIERUNG: the document grows beyond all reason, or cannot be turned into a PDF;
///  - NORV_PRINT_UNGUELTIGER_DATEI_PFAD: the file cannot be written.
class PdfRenderer final : public plugin2::iface::IPdfRenderer {
 public:
  plugin2::iface::ResultCode print(plugin2::iface::IDataObject& data, plugin2::iface::IPrintDaten& daten,
                                   const ObjectFactory& factory, const plugin2::iface::OptionList& options,
                                   std::string_view templateText, bool severalBlocks, int flags,
                                   int passThrough) override;
};

}  // namespace norv::print2::engine
