#pragma once

#include <vector>

#include "host/print/PrintTemplate.h"
#include "host/print/Typesetting.h"
#include "host/print/Variables.h"

namespace norv::print2::engine {

/// Interprets the "formatvorlagen": chooses among their alternatives and turns their elements into rows. What is not
/// running data goes straight into the document. Borrows all that it is made with; throws RenderError.
class Painter {
 public:
  Painter(const PrintTemplate& printTemplate, FormatState& state, const FontMetrics& metrics, Budget& budget,
          Document& document);

  /// Appends the rows of the element's "vorlageRef". Cells outside a table row wait for the next one that is drawn.
  void draw(const XDBase& element, FormatContext& context, std::vector<Row>& rows);
  /// Draws an "ausgabe" on all pages of its "druckbereich".
  void drawPagePart(const XDBase& ausgabe);
  void requireNoWaitingCells() const;

 private:
  /// A row whose children are being drawn.
  struct OpenRow {
    Row row;
    TextStyle style;
    double padding = 0;
    std::vector<Attributes> columns;
    std::vector<Attributes> cells;
  };

  /// Where an element draws to.
  struct Target {
    FormatContext& context;
    std::vector<Row>& rows;
    OpenRow* openRow = nullptr;
    int depth = 0;
  };

  void drawElement(const XDBase& element, Target target);
  void drawChildren(const XDBase& element, const Target& target);
  void drawAlternative(const XDBase& alternativen, const Target& target);
  bool holds(const XDBase& bedingung, FormatContext& context);
  void drawRow(const XDBase& element, ElementClass elementClass, const Attributes& attributes, const Target& target);
  void drawAtom(ElementClass elementClass, const Attributes& attributes, OpenRow& open);
  void setCells(OpenRow& open);
  void drawExternal(const XDBase& registrierklasse, const Attributes& attributes, const Target& target);
  void drawDruckElement(const DruckElement& element, double x, double y, Row& row);

  const PrintTemplate& template_;
  FormatState& state_;
  const FontMetrics& metrics_;
  Budget& budget_;
  Document& document_;
  std::vector<Attributes> waitingCells_;
  /// Those of the "ausgabe" being drawn.
  std::optional<PageRange> pages_;
};

}  // namespace norv::print2::engine
