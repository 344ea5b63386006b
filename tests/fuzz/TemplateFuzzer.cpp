// Prints an example with the input as the external print template.

#include "tests/fuzz/FuzzedHost.h"

namespace norv::fuzz {
namespace {

using host::Session;

/// The full example reaches all of the template, but takes many times as long.
constexpr std::size_t kFullOneIn = 16;

void fuzz(std::string printTemplate) {
  static FuzzedHost host;
  static const std::string smallFirm = test::example("small-firm.xml");
  static const std::string full = test::example("full.xml");

  // Anything else would be taken for a path on this machine.
  if (!printTemplate.starts_with('<')) return;

  host::Filing filing(printTemplate.size() % kFullOneIn == 0 ? full : smallFirm);
  filing.requestPrint(host.getPdfName());
  Session session(host.getPlugin(), {.printTemplate = std::move(printTemplate)});
  require(isVerdict(host.run(session, &Session::check, filing)), "the example gets a verdict", host.getLog());
  host.print(session, filing);
}

}  // namespace
}  // namespace norv::fuzz

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  norv::fuzz::fuzz({data, size});
  return 0;
}
