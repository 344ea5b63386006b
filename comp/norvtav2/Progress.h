#pragma once

#include <cstddef>
#include <memory>

#include "comp/norvtav2/Namespaces.h"
#include "host/include/HostServices.h"

namespace norv::tav2 {

/// Tells the host, if it listens, how many of the blocks have been through one phase.
class Progress {
 public:
  Progress(iface::IHostObject* host, iface::ProgressPhase phase, std::size_t total)
      : reporter_(iface::requestService<iface::IProgressReporter>(host)), phase_(phase), total_(total) {}

  void report(std::size_t done) const {
    if (reporter_) reporter_->report(phase_, done, total_);
  }
  void finish() const { report(total_); }

 private:
  std::unique_ptr<iface::IProgressReporter> reporter_;
  iface::ProgressPhase phase_;
  std::size_t total_;
};

}  // namespace norv::tav2
