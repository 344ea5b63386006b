#pragma once

#include "host/include/print/ObjectFactory.h"

namespace norv::ustk71 {

/// Registers every class of the plug-in that a print template may name.
void registerPrintClasses(print2::ObjectFactory& factory);

}  // namespace norv::ustk71
