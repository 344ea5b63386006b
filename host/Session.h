#pragma once

#include <functional>
#include <memory>

#include "host/Filing.h"
#include "host/Plugin.h"
#include "host/TaxNumbers.h"
#include "util/ResultCode.h"

namespace norv::host {

/// One data-processing service of a plug-in, for one thread at a time. It keeps nothing from one filing to the next.
///
///     const Plugin plugin;
///     Session session(plugin);
///     Filing filing(readFile("examples/small-firm.xml"));
///     if (isAccepted(session.check(filing)) && session.write(filing) == NORV_OK) use(filing.getOutputEnvelope());
///
/// The operations do not throw: they are `guarded`.
class Session {
 public:
  explicit Session(const Plugin& plugin, Settings settings = {})
      : service_(plugin.createDataProcessing(std::make_unique<HostObject>(std::move(settings)))) {}

  ResultCode read(Filing& filing);
  ResultCode process(Filing& filing);
  /// Reads and, if that succeeds, processes.
  ResultCode check(Filing& filing);
  ResultCode write(Filing& filing);
  /// Makes the PDF that Filing::requestPrint asked for.
  ResultCode print(Filing& filing);

 private:
  std::unique_ptr<iface::ISivrelDataProcessingService> service_;
  TaxNumbers taxNumbers_;
};

/// Whether a verdict lets the declaration be sent: no findings, or only hints.
inline bool isAccepted(ResultCode code) { return code == NORV_OK || code == NORV_GLOBAL_HINWEISE; }

/// The operation's code. An exception becomes an error line in the host's log and a code other than 0.
ResultCode guarded(const std::function<ResultCode()>& operation);

}  // namespace norv::host
