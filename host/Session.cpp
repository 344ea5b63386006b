#include "host/Session.h"

#include <new>

#include "host/print/PdfRenderer.h"
#include "util/NorvException.h"

namespace norv::host {

ResultCode Session::read(Filing& filing) {
  return guarded([&] { return service_->read(filing); });
}

ResultCode Session::process(Filing& filing) {
  return guarded([&] { return service_->process(filing, taxNumbers_, filing.getResults()); });
}

ResultCode Session::check(Filing& filing) {
  const ResultCode code = read(filing);
  return code == NORV_OK ? process(filing) : code;
}

ResultCode Session::write(Filing& filing) {
  return guarded([&] { return service_->write(filing); });
}

ResultCode Session::print(Filing& filing) {
  return guarded([&] {
    print2::engine::PdfRenderer renderer;
    return service_->print(filing, &taxNumbers_, renderer);
  });
}

ResultCode guarded(const std::function<ResultCode()>& operation) {
  const auto fail = [](ResultCode code, std::string_view message) {
    iface::logToHost(iface::LogLevel::error, message);
    return code;
  };
  try {
    return operation();
  } catch (const exception::NorvException& error) {
    // An operation that was cut short has no verdict, whatever its exception says.
    const ResultCode code = error.getErrorCode();
    return fail(isAccepted(code) || code == NORV_GLOBAL_PRUEF_FEHLER ? NORV_GLOBAL_UNKNOWN : code, error.what());
  } catch (const std::bad_alloc&) {
    return fail(NORV_GLOBAL_NICHT_GENUEGEND_ARBEITSSPEICHER, "Out of memory");
  } catch (const std::exception& error) {
    return fail(NORV_GLOBAL_UNKNOWN, error.what());
  } catch (...) {
    return fail(NORV_GLOBAL_UNKNOWN, "An exception of unknown type");
  }
}

}  // namespace norv::host
