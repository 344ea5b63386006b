#pragma once

#include <vector>

#include "host/print/Budget.h"
#include "host/print/Document.h"

namespace norv::print2::engine {

/// Cuts the running data into pages, at least one, and puts the page parts beneath them. Rows that keep together share
/// a page if any page can hold them. A row of text higher than half a page is taken apart in the document, line by
/// line, and loses its frame and background. Throws RenderError.
std::vector<Page> paginate(Document& document, Budget& budget);

}  // namespace norv::print2::engine
