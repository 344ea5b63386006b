// Reads, processes, writes and prints the input as an envelope.

#include "tests/fuzz/FuzzedHost.h"

namespace norv::fuzz {
namespace {

using host::Filing;
using host::Session;

/// Printing costs a hundred times what all the rest does.
constexpr std::size_t kPrintOneIn = 11;
constexpr std::size_t kDebugOneIn = 7;

/// The options are the low bits of the input's size, so that an input stays a plain envelope.
void chooseOptions(Filing& filing, const std::string& pdfName) {
  const std::size_t size = filing.getInputXml().size();
  const auto bit = [size](int position) { return (size >> position & 1) != 0; };
  filing.getOptions().hints = bit(0) || bit(1);
  filing.getOptions().send = bit(0) || bit(2);
  filing.getOptions().transferData.authenticated = bit(3);
  if (bit(4)) filing.getOptions().transferData.herstellerId = "10001";
  if (bit(5)) filing.markAsTestCase();
  if (size % kPrintOneIn != 0) return;

  host::iface::PrintParameter print;
  print.dateiname = pdfName;
  print.vorschau = bit(6);
  filing.requestPrint(std::move(print));
}

void fuzz(std::string envelope) {
  static FuzzedHost host;
  Session session(host.getPlugin(), {.debugLogging = envelope.size() % kDebugOneIn == 0});

  Filing filing(std::move(envelope));
  chooseOptions(filing, host.getPdfName());
  if (host.run(session, &Session::read, filing) != NORV_OK) return;

  const ResultCode verdict = host.run(session, &Session::process, filing);
  require(verdict != NORV_GLOBAL_UNKNOWN, "no input makes processing throw", host.getLog());
  if (isVerdict(verdict)) {
    require(host::isAccepted(verdict) != filing.getResults().hasErrors(), "the verdict follows the errors", verdict);
  }
  // A run of the hint rules alone keeps quiet about errors.
  const bool correct = host::isAccepted(verdict) && (filing.getOptions().send || !filing.getOptions().hints);

  if (host.run(session, &Session::write, filing) == NORV_OK) {
    Filing again(filing.getOutputEnvelope());
    require(host.run(session, &Session::read, again) == NORV_OK, "what was written can be read", host.getLog());
    require(session.write(again) == NORV_OK && again.getOutputXml() == filing.getOutputXml(),
            "what was written reads back the same", filing.getOutputXml(), "\nbecomes\n", again.getOutputXml());
  } else {
    require(!correct, "what is correct can be written", host.getLog());
  }

  if (filing.getPrintParameter()) {
    const ResultCode printed = host.print(session, filing);
    require(printed == NORV_OK || !correct, "what is correct can be printed", host.getLog());
  }
}

}  // namespace
}  // namespace norv::fuzz

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  norv::fuzz::fuzz({data, size});
  return 0;
}
