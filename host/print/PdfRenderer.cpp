/*
 * Turns a template text and the host's print data into a PDF file. The order is fixed: global
 * variables come first, then the fixation classes that add to them, then the page parts and the
 * running data, and at last pagination and writing. These steps share one FormatState, one Budget
 * and one Document, which live for a single print. The PDF is complete in memory before the target
 * path is asked for, so a failed rendering leaves an older file as it was.
 */
#include "host/print/PdfRenderer.h"

#include <system_error>

#include "host/include/HostServices.h"
#include "host/include/print/FormatFixationExternalClass.h"
#include "host/print/DataWalker.h"
#include "host/print/Pagination.h"
#include "host/print/PdfWriter.h"
#include "host/print/ReplaceFile.h"

namespace norv::print2::engine {
namespace {

using plugin2::iface::IDataObject;
using plugin2::iface::IPrintDaten;
using plugin2::iface::IPrintParameter;
using plugin2::iface::LogLevel;
using plugin2::iface::OptionList;

constexpr std::string_view kEngineVersion = "43, 2, 4, 0";
constexpr std::string_view kClientOperatingMode = "2";

// The two page variables hold marks instead of numbers, because the page count is known only after
// pagination; PdfWriter fills them in page by page. The template's own variables are defined last,
// when the host's are in place.
void defineGlobals(FormatStateVariables& globals, const IPrintParameter& parameter, const PrintTemplate& printTemplate,
                   Budget& budget) {
  const PrintMode mode = parameter.isVorschau() ? PrintMode::preview : PrintMode::live;
  globals.setIntVariable(getNORVPRINT2_CONTEXT_PRINT_MODE(), static_cast<std::int32_t>(mode));
  globals.setStringVariable("norv.betriebsmodus", kClientOperatingMode);
  globals.setStringVariable("norv.print.norvPrintVersion", kEngineVersion);
  globals.setStringVariable("haru.seitennummer", kPageNumberMark);
  globals.setStringVariable("haru.seitengesamt", kPageCountMark);
  for (const XDBase* list : printTemplate.getFixierungen("globalevariablen")) defineVariables(*list, globals, budget);
}

// The exports land in the global scope of the state that later fixations and the painter get as
// well, so the order of the fixations in the template counts. A class that is asked for no exports
// may deliver none.
void runFixation(const XDBase& element, const PrintTemplate& printTemplate, FormatState& state, Budget& budget) {
  const auto fixation = printTemplate.create<FormatFixationExternalClass>(element, "klassenname");
  std::vector<std::string> exportNames;
  PrintUtil_splitStringX(element.getParameterAsString("exportvariablen"), ',', exportNames);
  SimplyTypedMap klassenVariablen;
  defineVariables(element, klassenVariablen, budget);

  SimplyTypedMap exports;
  fixation->fixate(state, exportNames, klassenVariablen, exports);
  // Without its variables the document would lack the tax number and the marking of a test case.
  if (!exportNames.empty() && exports.getSize() == 0) {
    throw RenderError(NORV_PRINT_ABBRUCH_DRUCKVORBEREITUNG,
                      util::concat("Die Druckvorbereitung ", element.getParameterAsString("klassenname"),
                                   " hat keine Variablen geliefert"));
  }
  state.getVariables(variable_scope_t::global)->addModifyEntries(exports);
  fixation->finishFixation();
}

std::string render(IPrintDaten& daten, const ObjectFactory& factory, std::string_view templateText) {
  const IPrintParameter* parameter = daten.getPrintParameter();
  if (!parameter) throw RenderError(NORV_PRINT_ABBRUCH_DRUCKVORBEREITUNG, "Die Druckparameter fehlen");
  const PrintTemplate printTemplate(templateText, factory);
  Budget budget;

  FormatState state;
  const auto service = makeObject<DataSetServiceNoRVDataImpl>(&daten);
  // The service is registered before the fixations run, so that they can find it in the state by
  // its name; the walker later gets the same object.
  state.addService(DataSetServiceNoRVDataImpl::getDataSetServiceName(), service);
  defineGlobals(state.createGlobalScope(), *parameter, printTemplate, budget);
  for (const XDBase* fixation : printTemplate.getFixierungen("fixierungsklasse")) {
    runFixation(*fixation, printTemplate, state, budget);
  }

  PdfWriter pdf;
  Document document;
  // The painter keeps references to the state, the metrics inside pdf, the budget and the
  // document, so these must outlive it. The layout thus has the widths of the very fonts that draw
  // the text.
  Painter painter(printTemplate, state, pdf.getFontMetrics(), budget, document);
  for (const XDBase* ausgabe : printTemplate.getFixierungen("ausgabe")) painter.drawPagePart(*ausgabe);
  // The painter writes into this document too, so title and pages are taken from it only after the
  // walk.
  document.rows = DataWalker(printTemplate, state, *service, painter, budget).walk();
  return pdf.write(document.title, paginate(document, budget));
}

ResultCode fail(ResultCode code, std::string_view message) {
  logToHost(LogLevel::error, util::concat("Druck abgebrochen: ", message));
  return code;
}

}  // namespace

ResultCode PdfRenderer::print(IDataObject&, IPrintDaten& daten, const ObjectFactory& factory, const OptionList&,
                              std::string_view templateText, bool, int, int) {
  std::string pdf;
  try {
    pdf = render(daten, factory, templateText);
  } catch (const RenderError& error) {
    return fail(error.getCode(), error.what());
  }
  const std::string path = daten.getAusgabeDateiname();
  if (const std::error_code error = host::replaceFile(path, pdf)) {
    return fail(NORV_PRINT_UNGUELTIGER_DATEI_PFAD,
                util::concat("Die Datei \"", path, "\" kann nicht geschrieben werden: ", error.message()));
  }
  return NORV_OK;
}

}  // namespace norv::print2::engine
