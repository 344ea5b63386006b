#pragma once

#include <string_view>

namespace norv::bench {

/// One SAX2 pass with a new parser and handlers that do nothing. Xerces must be started. Throws at ill-formed XML.
void bareParse(std::string_view xml);

}  // namespace norv::bench
