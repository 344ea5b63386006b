/*
 * Draws templates: finds the one for an element, follows its includes and alternatives, and turns
 * what it meets into rows, page parts, flow areas or the title. A row under construction travels
 * down the recursion in the target and gathers the columns, cells and marks of its children. Cells
 * met outside such a row wait in the painter until a table row takes them in, possibly in a later
 * call. While a page part is being drawn, its page range diverts finished rows from the running
 * data into the document's page parts.
 */
#include "host/print/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/api/print/ParseNumber.h"
#include "host/include/print/XMLHaruBasePlaceable.h"
#include "host/print/HostConditions.h"

namespace norv::print2::engine {
namespace {

constexpr int kMaxDepth = 64;
constexpr double kDefaultThickness = 0.2;
constexpr double kMaxFontSize = 300;

enum class Frame { around, above, below };
enum class Neighbour { previous, next };

TextStyle readStyle(const Attributes& attributes, TextStyle style) {
  using enum Alignment;
  // Whatever the attributes leave out stays as it was passed in, which lets styles be layered from
  // row to column to cell.
  style.size = attributes.getNumber("fontgroesse", 1, kMaxFontSize).value_or(style.size);
  style.font = attributes.getChoice<FontKind>("fett", {{"ja", FontKind::bold}, {"nein", FontKind::regular}})
                   .value_or(style.font);
  style.alignment =
      attributes.getChoice<Alignment>("ausrichtung", {{"links", left}, {"mitte", centre}, {"rechts", right}})
          .value_or(style.alignment);
  style.shade = attributes.getNumber("grau", 0, 1).value_or(style.shade);
  style.angle = attributes.getNumber("winkel", -360, 360).value_or(style.angle);
  return style;
}

// A box at the element's place, in a row with that padding.
TextBox readBox(const Attributes& attributes, double padding) {
  return {.x = attributes.getNumber("xpos").value_or(0),
          .y = attributes.getNumber("ypos").value_or(0) + padding,
          .width = attributes.getNumber("breite").value_or(0),
          .wraps = attributes.getText("textumbruch") != "nein",
          .maxHeight = attributes.getNumber("hoehe").value_or(0)};
}

Shape readShape(Shape::Kind kind, const Attributes& attributes, double padding) {
  const TextBox box = readBox(attributes, padding);
  return {kind,
          box.x,
          box.y,
          box.width,
          box.maxHeight,
          attributes.getNumber("linienstaerke").value_or(kDefaultThickness),
          attributes.getNumber("liniengrau", 0, 1).value_or(0),
          attributes.getNumber("hintergrund", 0, 1)};
}

void addShape(Row& row, const Shape& shape) {
  row.shapes.push_back(shape);
  // The height grows to the lowest edge of any shape and never shrinks.
  row.height = std::max(row.height, shape.y + shape.height);
}

// Gives a finished row its background and frame.
void decorate(Row& row, const Attributes& attributes) {
  Shape box = readShape(Shape::Kind::rectangle, attributes, 0);
  box.y = 0;
  box.height = row.height;
  const auto frame =
      attributes.getChoice<Frame>("rahmen", {{"ja", Frame::around}, {"oben", Frame::above}, {"unten", Frame::below}});
  // An absent frame also differs from "around", hence the first test. A line above or below takes
  // its thickness from the box, so this has to come before the thickness is cleared.
  if (frame && frame != Frame::around) {
    const double y = frame == Frame::below ? row.height : 0;
    row.shapes.push_back({Shape::Kind::line, box.x, y, box.width, 0, box.thickness, box.shade});
  }
  if (frame != Frame::around) box.thickness = 0;
  // Goes in front of the other shapes so that the background is painted beneath them. With neither
  // fill nor outline there is nothing to add.
  if (box.fill || box.thickness > 0) row.shapes.insert(row.shapes.begin(), box);
}

// "2", "2-" or "2-5"
PageRange parsePageRange(std::string_view text, const XMLConfigObject& element) {
  if (text.empty()) return {};
  // "2" gives 2 to 2, "2-" gives 2 to the largest number, and "2-5" gives 2 to 5. An empty text
  // covers all pages.
  const std::size_t dash = text.find('-');
  const auto first = parseNumber<std::size_t>(text.substr(0, dash));
  auto last = first;
  if (dash != std::string_view::npos) {
    last = dash + 1 == text.size() ? PageRange().last : parseNumber<std::size_t>(text.substr(dash + 1));
  }
  if (!first || !last) throw templateError(element, "Der Druckbereich ist ungueltig");
  return {*first, *last};
}

PageRange readPages(const Attributes& attributes, const std::optional<PageRange>& inherited) {
  const std::string_view own = attributes.getText("druckbereich");
  // The element's own range replaces the inherited one; the two are not intersected. With neither,
  // the empty text stands for all pages.
  return own.empty() && inherited ? *inherited : parsePageRange(own, attributes.getElement());
}

void readFlow(Row& row, const Attributes& attributes, const FormatContext& context) {
  std::string prepared;
  context.getStringVariable("haru.platzDavor", prepared);
  // The element's attribute comes first, then the value prepared in the context, then 0.
  row.spaceBefore = attributes.getNumber("platzDavor").value_or(parseNumber<double>(prepared).value_or(0));
  row.spaceAfter = attributes.getNumber("platzDanach").value_or(0);
  const auto neighbour = attributes.getChoice<Neighbour>(
      "zusammenMit", {{"vorheriger", Neighbour::previous}, {"naechster", Neighbour::next}});
  row.keepWithPrevious = neighbour == Neighbour::previous;
  row.keepWithNext = neighbour == Neighbour::next;
  row.startsPage = attributes.isSet("seitenumbruch");
}

}  // namespace

Painter::Painter(const PrintTemplate& printTemplate, FormatState& state, const FontMetrics& metrics, Budget& budget,
                 Document& document)
    : template_(printTemplate), state_(state), metrics_(metrics), budget_(budget), document_(document) {}

void Painter::draw(const XDBase& element, FormatContext& context, std::vector<Row>& rows) {
  if (const XDBase* vorlage = template_.findVorlage(element)) drawElement(*vorlage, {context, rows});
}

void Painter::drawPagePart(const XDBase& ausgabe) {
  FormatContext& context = state_.openScope();
  defineScope(ausgabe, context, budget_);
  // Set for the time of the drawing, so that rows and flow areas below fall back to this range. It
  // must be reset before running data are drawn, or their rows would become page parts too.
  pages_ = parsePageRange(expand("${druckbereich}", ausgabe, context, budget_), ausgabe);
  std::vector<Row> external;
  draw(ausgabe, context, external);
  // With a page range set, drawRow stores its rows in the document itself. What arrives here comes
  // from drawExternal.
  for (Row& row : external) document_.pageParts.push_back({*pages_, std::move(row)});
  requireNoWaitingCells();
  pages_.reset();
  state_.closeScope();
}

void Painter::requireNoWaitingCells() const {
  if (!waitingCells_.empty()) {
    throw templateError(waitingCells_.front().getElement(), "Die Spalte gehoert zu keiner Tabellenzeile");
  }
}

void Painter::drawElement(const XDBase& element, Target target) {
  budget_.spendSteps();
  // The target is passed by value, so the depth counts nesting and not siblings. Templates that
  // include each other end here instead of recursing without limit.
  if (++target.depth > kMaxDepth) throw templateError(element, "Die Vorlagen enthalten sich selbst");
  const std::string_view name = element.getName();
  budget_.spendBytes(name.size() + element.getParameterAsString("vorlageRef").size());
  if (name == "alternativen") return drawAlternative(element, target);
  if (name == "vorlage" || name == "bedingtevorlage") {
    // The included template is drawn first, then the element's own children. A "bedingtevorlage"
    // is treated alike, as drawAlternative has already tested its condition.
    if (const XDBase* included = template_.findVorlage(element)) drawElement(*included, target);
    return drawChildren(element, target);
  }

  const PrintTemplate::Registration& registration = template_.getRegistration(element);
  Attributes attributes(element, target.context, budget_);
  switch (registration.elementClass) {
    case ElementClass::document: document_.title = attributes.getText("titel"); break;
    case ElementClass::external: drawExternal(*registration.registrierklasse, attributes, target); break;
    case ElementClass::flowArea: {
      const TextBox box = readBox(attributes, 0);
      // A missing height reads as 0 and would leave no room for any row.
      if (box.maxHeight == 0) throw attributes.invalid("hoehe");
      document_.areas.push_back({readPages(attributes, pages_), box.x, box.y, box.maxHeight});
      break;
    }
    case ElementClass::column:
      if (!target.openRow) throw templateError(element, "Das Element gehoert in eine Tabellenzeile");
      target.openRow->columns.push_back(std::move(attributes));
      break;
    case ElementClass::cell:
      (target.openRow ? target.openRow->cells : waitingCells_).push_back(std::move(attributes));
      break;
    case ElementClass::text:
    case ElementClass::rectangle:
    case ElementClass::line:
    case ElementClass::separator:
      // Inside an open row the mark joins that row; alone it falls through and gets a row of its
      // own. Free text gets its own row in either case.
      if (target.openRow) return drawAtom(registration.elementClass, attributes, *target.openRow);
      [[fallthrough]];
    case ElementClass::freeText:
    case ElementClass::row:
    case ElementClass::tableRow: drawRow(element, registration.elementClass, attributes, target); break;
  }
}

void Painter::drawChildren(const XDBase& element, const Target& target) {
  for (const auto& child : element.getChildren()) drawElement(asElement(child), target);
}

void Painter::drawAlternative(const XDBase& alternativen, const Target& target) {
  for (const auto& alternative : alternativen.getChildren()) {
    const auto& parts = alternative->getChildren();
    if (parts.size() != 2 || parts[0]->getName() != "bedingung") {
      throw templateError(*alternative, "Erwartet werden eine Bedingung und eine Vorlage");
    }
    // The first alternative that holds is drawn and the rest are not evaluated, which matters for
    // conditions that change a variable. If none holds, nothing is drawn.
    if (holds(asElement(parts[0]), target.context)) return drawElement(asElement(parts[1]), target);
  }
}

bool Painter::holds(const XDBase& bedingung, FormatContext& context) {
  budget_.spendSteps();
  const Attributes attributes(bedingung, context, budget_);
  if (const HostCondition condition = findHostCondition(bedingung.getParameterAsString("auswerten"))) {
    // The comparison negates the answer when "negiert" is set: true becomes false and false
    // becomes true. The condition is evaluated either way.
    return condition(attributes, state_, context, budget_) != attributes.isSet("negiert");
  }
  FormatConditionalAssignmentPredicate& condition = template_.getCondition(bedingung);
  condition.setParameters(attributes.toMap());
  return condition.evaluate(state_, context);
}

// Also makes a row of an atom that stands alone.
void Painter::drawRow(const XDBase& element, ElementClass elementClass, const Attributes& attributes,
                      const Target& target) {
  // Collects everything before it is laid out: the children first, then the cells, then the
  // height, and the frame last because it needs the final height.
  OpenRow open;
  if (elementClass == ElementClass::row || elementClass == ElementClass::tableRow) {
    const double margin = attributes.getNumber("rand").value_or(0);
    const double top = attributes.getNumber("ypos").value_or(0);
    open.style = readStyle(attributes, {});
    open.padding = margin;
    drawChildren(element, {target.context, target.rows, &open, target.depth});
    if (elementClass == ElementClass::tableRow) {
      // Appended after the row's own cells. Only a table row takes waiting cells; a plain row
      // leaves them for a later one.
      std::ranges::move(waitingCells_, std::back_inserter(open.cells));
      waitingCells_.clear();
    }
    // Only now are all columns known, so a cell may stand before its column in the template.
    setCells(open);
    // The top margin is already contained in the positions of the content. A rectangle of height
    // 10 with a margin of 2 ends at 12 and gives 14; a "hoehe" of 20 raises that to 20, and an
    // "ypos" of 5 below makes it 25.
    open.row.height = std::max(open.row.height + margin, attributes.getNumber("hoehe").value_or(0));
    decorate(open.row, attributes);
    // Shifted after decorating, so that background and frame move along with the content.
    for (Shape& shape : open.row.shapes) shape.y += top;
    for (TextLine& line : open.row.texts) line.y += top;
    open.row.height += top;
  } else {
    drawAtom(elementClass, attributes, open);
  }

  // Page parts have a fixed place, so the spacing and keep-together attributes are read only for
  // running data.
  if (pages_ || attributes.isSet("istStatischeAusgabe")) {
    document_.pageParts.push_back({readPages(attributes, pages_), std::move(open.row)});
  } else {
    readFlow(open.row, attributes, target.context);
    open.row.absolute = elementClass == ElementClass::freeText || attributes.isSet("druckAbsolut");
    target.rows.push_back(std::move(open.row));
  }
}

void Painter::drawAtom(ElementClass elementClass, const Attributes& attributes, OpenRow& open) {
  if (elementClass == ElementClass::text || elementClass == ElementClass::freeText) {
    setText(open.row, attributes.getText("inhalt"), readBox(attributes, open.padding),
            readStyle(attributes, open.style), metrics_, budget_);
    return;
  }
  const auto kind = elementClass == ElementClass::rectangle ? Shape::Kind::rectangle : Shape::Kind::line;
  Shape shape = readShape(kind, attributes, open.padding);
  // A separator is a horizontal line, whatever height it states.
  if (elementClass == ElementClass::separator) shape.height = 0;
  addShape(open.row, shape);
}

// The cells of one column stand one below the other.
void Painter::setCells(OpenRow& open) {
  std::vector<double> bottoms(open.columns.size());
  for (const Attributes& cell : open.cells) {
    budget_.spendSmallSteps(open.columns.size());
    const auto column = std::ranges::find_if(
        open.columns, [&](const Attributes& candidate) { return candidate.getText("name") == cell.getText("name"); });
    if (column == open.columns.end()) throw cell.invalid("name");
    // Each column remembers where its last cell ended, starting from 0. If a column begins at 2
    // and its first cell ends at 8, the second starts at 8.
    double& bottom = bottoms[static_cast<std::size_t>(column - open.columns.begin())];
    TextBox box = readBox(*column, open.padding);
    box.y = std::max(box.y, bottom);
    // The cell's style overrides the column's, which overrides the row's.
    const TextStyle style = readStyle(cell, readStyle(*column, open.style));
    bottom = setText(open.row, cell.getText("inhalt"), box, style, metrics_, budget_);
  }
}

void Painter::drawExternal(const XDBase& registrierklasse, const Attributes& attributes, const Target& target) {
  const auto element = template_.create<XMLHaruBaseXMLConfigObject>(registrierklasse, "klassenname");
  element->setAttributeMap(attributes.toMap());
  DruckZeile output(DruckPosInfo{});
  element->render(OutputChannelPDF(), output, {target.context});
  // Each top-level element of the output becomes a row of its own. These go to the target's rows
  // even when a row is open.
  for (const auto& drawn : output.getElements()) {
    Row row{.spaceBefore = drawn->getPlatzDavor().mm,
            .spaceAfter = drawn->getPlatzDanach().mm,
            .absolute = drawn->getPosition().mode == PositionMode::absolute};
    drawDruckElement(*drawn, 0, 0, row);
    target.rows.push_back(std::move(row));
  }
}

void Painter::drawDruckElement(const DruckElement& element, double x, double y, Row& row) {
  budget_.spendSteps();
  // Positions add up along the nesting: a part at x = 5 in a line at x = 20 is drawn at 25. Both
  // are copies, so neighbouring parts do not affect each other.
  x += element.getPosition().x.mm;
  y += element.getPosition().y.mm;
  if (const auto* zeile = dynamic_cast<const DruckZeile*>(&element)) {
    for (const auto& part : zeile->getElements()) drawDruckElement(*part, x, y, row);
  } else if (const auto* text = dynamic_cast<const DruckText*>(&element)) {
    setText(row, text->getText(), {.x = x, .y = y, .width = text->getBreite().mm},
            {.size = text->getFontSize(), .font = text->getFont()}, metrics_, budget_);
  } else if (const auto* line = dynamic_cast<const DruckLinie*>(&element)) {
    // Length and angle become the extent of the line: 100 at 0 degrees gives a width of 100 and no
    // height, and 90 degrees points down the page, since y runs downwards.
    const double angle = line->getAngle() * std::numbers::pi / 180;
    const double length = line->getLength().mm;
    addShape(row, {Shape::Kind::line, x, y, length * std::cos(angle), length * std::sin(angle), line->getThickness()});
  }
}

}  // namespace norv::print2::engine
