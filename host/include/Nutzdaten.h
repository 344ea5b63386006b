#pragma once

#include <string>

#include "host/include/Api.h"

namespace norv::plugin2::iface {

/// The payload blocks of one envelope as a plug-in has read them. The host only keeps them for the plug-in, and must
/// destroy them before it unloads the plug-in.
class NORV_API INutzdaten {
 public:
  virtual ~INutzdaten() = default;
  /// Describes the blocks in the host's log, without their values.
  virtual void dump() const = 0;
};

/// One payload block.
class NORV_API INutzdatenblock {
 public:
  virtual ~INutzdatenblock() = default;
  virtual const std::string& getNutzdatenTicket() const = 0;
};

}  // namespace norv::plugin2::iface
