/*
 * Collects the options for a filing and puts the processed data back into its envelope. Printing
 * copies values from the transfer data, so that data must be complete before a print is requested.
 */
#include "host/Filing.h"

#include "util/Concat.h"
#include "util/Strings.h"

namespace norv::host {
namespace {

/// Any marker but zero makes a test case.
constexpr std::string_view kTestMarker = "999999999";

}  // namespace

void Filing::markAsTestCase() {
  options_.testCase = true;
  options_.transferData.testmerker = kTestMarker;
}

void Filing::requestPrint(iface::PrintParameter parameter) {
  options_.print = true;
  options_.transferProtocol = parameter.uebertragungsprotokoll;
  options_.pdfFileName = parameter.dateiname;

  // These are copies taken now: a later markAsTestCase no longer reaches print_.
  const iface::TransferData& transfer = options_.transferData;
  parameter.steuerfall.testmerker = transfer.testmerker;
  parameter.steuerfall.hersteller = transfer.herstellerId;
  parameter.steuerfall.mitSendAuthVersendet = transfer.authenticated;
  parameter.steuerfall.versandart = transfer.authenticated ? "authentifiziert" : "nicht authentifiziert";
  print_ = std::move(parameter);
}

void Filing::requestPrint(std::string fileName) {
  iface::PrintParameter parameter;
  parameter.dateiname = std::move(fileName);
  requestPrint(std::move(parameter));
}

std::string Filing::getOutputEnvelope() const {
  const std::string_view input = input_;
  // datenTeil_ must be a view into input_ itself, or this subtraction has no meaning. If it starts
  // at 120 and is 30 long, before ends at 120 and after begins at 150.
  const auto start = static_cast<std::size_t>(datenTeil_.data() - input.data());
  const std::string_view before = input.substr(0, start);
  const std::string_view after = input.substr(start + datenTeil_.size());
  // An end tag without a prefix shows that the envelope uses a default namespace, which the
  // inserted blocks inherit.
  if (after.starts_with("</DatenTeil")) return util::concat(before, output_, after);

  // The envelope names its elements with a prefix, so the blocks must declare their namespace themselves.
  const std::string startTag = util::concat("<Nutzdatenblock xmlns=\"", iface::kEnvelopeNamespace, "\">");
  return util::concat(before, util::replaceAll(output_, "<Nutzdatenblock>", startTag), after);
}

}  // namespace norv::host
