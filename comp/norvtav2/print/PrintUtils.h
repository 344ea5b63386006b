#pragma once

#include <string>
#include <string_view>

#include "comp/norvtav2/EmbeddedDocument.h"
#include "comp/norvtav2/Namespaces.h"
#include "host/include/print/PrintRequest.h"
#include "rules/IERValidator.h"
#include "util/ResultCode.h"

namespace norv::tav2::PrintUtils {

/// Puts into `text` the template that the host's settings give or name, and else the embedded one. False, with a line
/// in the log, when that does not decompress. Throws NorvException when the system will not say whether the setting
/// names a file.
[[nodiscard]] bool getPageDescription(iface::IHostObject* host, const EmbeddedDocument& embedded, std::string& text);

/// What the renderer gets for every block of one print.
struct PdfRun {
  iface::IDataObject& data;
  iface::IPdfRenderer& renderer;
  const print2::ObjectFactory& factory;
  const iface::ITaxFunctions* taxFunctions = nullptr;
  const iface::OptionList& options;
  std::string_view templateText;
  const rules::IERValidator* validator = nullptr;
  bool firstBlockOnly = false;
  int passThrough = 0;
};

/// Has one PDF made of each block, and stops at the first that fails. Prints nothing when two blocks would share a
/// file.
ResultCode createPdf(const PdfRun& run);

}  // namespace norv::tav2::PrintUtils
