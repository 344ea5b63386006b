/*
 * Gives placeable print elements their position, size and spacing from attributes. The constructor
 * registers the member variables, parsing the attributes fills them, and only then do the getters
 * have something to work with.
 */
#include "host/include/print/XMLHaruBasePlaceable.h"

namespace norv::print2 {

XMLHaruBaseXMLConfigObject::~XMLHaruBaseXMLConfigObject() = default;

XDBasePlaceable::~XDBasePlaceable() = default;

void XDBasePlaceable::initialize(XMLConfigObject& owner) {
  owner.addAttributeParameter("xpos", xpos_, hasXpos_);
  owner.addAttributeParameter("ypos", ypos_, hasYpos_);
  owner.addAttributeParameter("breite", breite_, hasBreite_);
  owner.addAttributeParameter("hoehe", hoehe_, hasHoehe_);
}

XMLHaruBasePlaceable::XMLHaruBasePlaceable(std::string_view elementName) : XMLHaruBaseXMLConfigObject(elementName) {
  // The object is its own owner here: the variables of its placeable part are registered with its
  // configuration part.
  initialize(*this);
  registerParameters();
}

void XMLHaruBasePlaceable::registerParameters() {
  addAttributeParameter("platzDavor", platzDavor_.text, platzDavor_.found);
  addAttributeParameter("platzDanach", platzDanach_.text, platzDanach_.found);
  addAttributeParameter("druckAbsolut", druckAbsolut_.text, druckAbsolut_.found);
}

void XMLHaruBasePlaceable::getPrintCoordinates(const OutputChannelPDF&, const OutputNode&,
                                               DruckPosInfo& position) const {
  // Anything but exactly "ja", including a missing attribute, means a relative position.
  position = {{static_cast<double>(xpos_)},
              {static_cast<double>(ypos_)},
              druckAbsolut_.text == "ja" ? PositionMode::absolute : PositionMode::relative};
}

void XMLHaruBasePlaceable::getAbstaende(const OutputNode& node, DruckElement& element) const {
  std::string before = platzDavor_.text;
  // The element's own attribute wins; the context variable is asked only when that is missing. The
  // space after the element, below, has no such fallback.
  if (platzDavor_.found || node.context.getStringVariable("haru.platzDavor", before)) {
    element.setPlatzDavor(DruckPositionRel::parse(before));
  }
  // Without the attribute, the element's present setting stays.
  if (platzDanach_.found) element.setPlatzDanach(DruckPositionRel::parse(platzDanach_.text));
}

}  // namespace norv::print2
