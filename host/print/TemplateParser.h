#pragma once

#include <memory>
#include <string_view>

#include "host/include/print/XMLConfigObject.h"

namespace norv::print2::engine {

/// The document element; it and all below it are XDBase objects. Throws RenderError for a text that is not well-formed,
/// has a DTD or is nested too deeply.
std::shared_ptr<const XDBase> parseTemplate(std::string_view text);

/// A child of a parsed element.
inline const XDBase& asElement(const std::shared_ptr<XMLConfigObject>& child) {
  return static_cast<const XDBase&>(*child);
}

}  // namespace norv::print2::engine
