#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/include/print/DruckElement.h"
#include "host/include/print/FormatState.h"
#include "host/include/print/XMLConfigObject.h"

namespace norv::print2 {

/// The paper, in millimetres.
struct OutputChannelPDF {
  double pageWidth = 210;
  double pageHeight = 297;
};

/// The place in the running data for which a "vorlage" is being drawn.
struct OutputNode {
  const FormatContext& context;
};

/// An element of a "vorlage" that draws itself; "registrierklasse" gives its class an element name. For each use the
/// engine creates an object, sets the element's attributes with their variables expanded, and calls render once.
class NORV_API XMLHaruBaseXMLConfigObject : public XDBase {
 public:
  using XDBase::XDBase;
  ~XMLHaruBaseXMLConfigObject() override;

  /// Every element added to `output` becomes one line of the document.
  virtual void render(const OutputChannelPDF& channel, DruckContainer& output, const OutputNode& node) = 0;
};

/// The attributes "xpos", "ypos", "breite" and "hoehe", in whole millimetres.
class NORV_API XDBasePlaceable {
 public:
  virtual ~XDBasePlaceable();

 protected:
  /// Binds the attributes of `owner`, which must be this same object.
  void initialize(XMLConfigObject& owner);

  std::int32_t xpos_ = 0;
  std::int32_t ypos_ = 0;
  std::int32_t breite_ = 0;
  std::int32_t hoehe_ = 0;
  bool hasXpos_ = false;
  bool hasYpos_ = false;
  bool hasBreite_ = false;
  bool hasHoehe_ = false;
};

class NORV_API XMLHaruBasePlaceable : public XMLHaruBaseXMLConfigObject, public XDBasePlaceable {
 public:
  explicit XMLHaruBasePlaceable(std::string_view elementName);

  /// "xpos" and "ypos"; on the page with druckAbsolut="ja", else relative.
  virtual void getPrintCoordinates(const OutputChannelPDF& channel, const OutputNode& node,
                                   DruckPosInfo& position) const;
  /// Gives the element the space that "platzDavor" and "platzDanach" ask for. Without the first, the variable
  /// "haru.platzDavor" counts. Throws PrintException for a space that is no number.
  virtual void getAbstaende(const OutputNode& node, DruckElement& element) const;

 private:
  struct Attribute {
    std::string text;
    bool found = false;
  };

  void registerParameters();

  Attribute platzDavor_;
  Attribute platzDanach_;
  Attribute druckAbsolut_;
};

}  // namespace norv::print2
