#pragma once

#include <string>

#include "util/xml/XmlResultSet.h"

namespace norv::util::xml {

enum class XmlComments { keep, strip };

/// The text that raw XML content stands for: references resolved, CDATA sections unwrapped, all other markup and the
/// line ends as they are. A reference that cannot be resolved makes the whole text empty; one that names no XML
/// character throws XmlResultSet::ParseException.
std::string decodeXmlText(XmlSpan raw, XmlComments comments);

}  // namespace norv::util::xml
