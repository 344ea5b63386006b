/*
 * Turns position texts into numbers and holds the destructors of the print elements.
 */
#include "host/include/print/DruckElement.h"

#include "host/api/print/ParseNumber.h"
#include "host/include/print/PrintException.h"

namespace norv::print2 {

DruckPosition DruckPosition::parse(std::string_view text) {
  // The whole text must be one finite number: "12.5" gives 12.5, while "", "12mm" and "+5" end in
  // the exception.
  if (const auto mm = parseNumber<double>(text)) return {*mm};
  throw PrintException("Ungueltige Positionsangabe: " + std::string(text), "host/api/print/DruckElement", __LINE__);
}

DruckElement::~DruckElement() = default;
DruckContainer::~DruckContainer() = default;
DruckLinie::~DruckLinie() = default;
DruckText::~DruckText() = default;

void DruckZeile::add(BaseIntrusivePtr<DruckElement> element) { elements_.push_back(std::move(element)); }

}  // namespace norv::print2
