#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/include/print/DruckElement.h"

// What has been drawn, before and after it is cut into pages. Lengths are millimetres, y runs downwards; a shade runs
// from 0, black, to 1, white.
namespace norv::print2::engine {

inline constexpr double kMillimetresPerPoint = 25.4 / 72;

enum class Alignment { left, centre, right };

struct TextStyle {
  /// In points.
  double size = 9;
  FontKind font = FontKind::regular;
  Alignment alignment = Alignment::left;
  double shade = 0;
  /// In degrees, counter-clockwise around the start of the baseline.
  double angle = 0;

  double getLineHeight() const { return 1.25 * size * kMillimetresPerPoint; }
  /// From the top of the line.
  double getBaseline() const { return 0.95 * size * kMillimetresPerPoint; }
};

/// One line of text, in the fonts' encoding, aligned within its width.
struct TextLine {
  std::string text;
  double x, y, width;
  TextStyle style;
};

/// A rectangle, or the line from its top left to its bottom right corner.
struct Shape {
  enum class Kind { line, rectangle };

  Kind kind;
  double x, y, width, height;
  /// 0 for no outline.
  double thickness = 0;
  double shade = 0;
  std::optional<double> fill;
};

/// Marks that are placed as one, and how they behave in the running data.
struct Row {
  std::vector<Shape> shapes;
  std::vector<TextLine> texts;
  double height = 0;
  /// Of the two spaces between neighbours the larger counts.
  double spaceBefore = 0;
  double spaceAfter = 0;
  bool keepWithNext = false;
  bool keepWithPrevious = false;
  bool startsPage = false;
  /// Takes no room: its marks count from the corner of the page that the running data have reached.
  bool absolute = false;
  /// Repeated above this row when it is the first of a page.
  std::shared_ptr<const std::vector<Row>> tableHead;
};

/// Page numbers, from 1.
struct PageRange {
  std::size_t first = 1;
  std::size_t last = std::numeric_limits<std::size_t>::max();

  bool contains(std::size_t page) const { return first <= page && page <= last; }
};

/// Where the running data go on some pages.
struct FlowArea {
  PageRange pages;
  double x, y, height;
};

struct PagePart {
  PageRange pages;
  Row row;
};

struct Document {
  /// UTF-8.
  std::string title;
  std::vector<FlowArea> areas;
  std::vector<PagePart> pageParts;
  /// The running data.
  std::vector<Row> rows;
};

/// Points into a Document.
struct PlacedRow {
  const Row* row;
  double x, y;
};

/// In the order of painting.
using Page = std::vector<PlacedRow>;

}  // namespace norv::print2::engine
