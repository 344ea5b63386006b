#pragma once

#include "host/include/Api.h"

namespace norv::host {
namespace iface = plugin2::iface;
}
