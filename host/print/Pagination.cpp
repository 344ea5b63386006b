/*
 * Distributes the rows of a document over pages. Rows that are too tall are first split into
 * lines; then chains of rows that belong together are placed below each other, with a new page
 * wherever a chain does not fit. The resulting pages point into the document, so its rows, page
 * parts and table heads must stay in place as long as the pages are used.
 */
#include "host/print/Pagination.h"

#include <algorithm>
#include <span>

namespace norv::print2::engine {
namespace {

constexpr std::size_t kMaxPages = 2000;

RenderError noAreaFor(std::size_t page) {
  return {NORV_PRINT_INITIALISIERUNG_FEHLERHAFT,
          util::concat("Die Druckvorlage hat keinen Laufdatenbereich fuer Seite ", page)};
}

void appendLineByLine(Row tall, std::vector<Row>& rows) {
  // Stable, so that lines at the same height keep their order and end up in the same new row.
  std::ranges::stable_sort(tall.texts, {}, &TextLine::y);
  rows.push_back({.spaceBefore = tall.spaceBefore, .startsPage = tall.startsPage, .tableHead = tall.tableHead});
  double top = tall.texts.empty() ? 0 : tall.texts.front().y;
  for (TextLine& line : tall.texts) {
    if (line.y > top) {
      // The row ends where the next line begins, which keeps the original distances: lines at 2, 6
      // and 11 give rows of height 4 and 5, and a last one of its own line height.
      rows.back().height = line.y - top;
      rows.push_back({.tableHead = tall.tableHead});
      top = line.y;
    }
    line.y = 0;
    rows.back().height = std::max(rows.back().height, line.style.getLineHeight());
    rows.back().texts.push_back(std::move(line));
  }
  rows.back().spaceAfter = tall.spaceAfter;
}

// Half a page is left for the headings that must stand above a row.
void splitTallRows(Document& document) {
  // The lowest area sets the limit, as it is not yet known which page a row will reach. Areas of
  // 250 and 200 give a limit of 100.
  const double limit = std::ranges::min(document.areas, {}, &FlowArea::height).height / 2;
  std::vector<Row> rows;
  rows.reserve(document.rows.size());
  for (Row& row : document.rows) {
    if (!row.absolute && row.height > limit && row.texts.size() > 1) {
      appendLineByLine(std::move(row), rows);
    } else {
      rows.push_back(std::move(row));
    }
  }
  document.rows = std::move(rows);
}

class PageFiller {
 public:
  // Starting a page here gives even a document without rows its first page and page parts.
  PageFiller(const Document& document, Budget& budget) : document_(document), budget_(budget) { startPage(); }

  std::vector<Page> fill() && {
    for (std::span<const Row> rest = document_.rows; !rest.empty();) {
      const auto chain = rest.first(chainLength(rest));
      if (chain.front().startsPage || !fits(chain)) breakBefore(chain.front());
      for (const Row& row : chain) {
        // Reached only when the chain is taller than the room on a page; it is then broken at the
        // row that no longer fits.
        if (&row != &chain.front() && !fits({&row, 1})) breakBefore(row);
        place(row);
      }
      rest = rest.subspan(chain.size());
    }
    return std::move(pages_);
  }

 private:
  static std::size_t chainLength(std::span<const Row> rows) {
    std::size_t length = 1;
    while (length < rows.size() && !rows[length].startsPage &&
           (rows[length - 1].keepWithNext || rows[length].keepWithPrevious)) {
      ++length;
    }
    return length;
  }

  // How far the running data have come on the page.
  struct Cursor {
    double y = 0;
    double spaceAfter = 0;

    // Answers the row's top. No space is kept at the top of a page.
    double pass(const Row& row) {
      if (row.absolute) return 0;
      // At y = 50 with 3 after the last row and 5 before this one, a row of height 10 starts at 55
      // and ends at 65.
      const double top = y == 0 ? 0 : y + std::max(spaceAfter, row.spaceBefore);
      y = top + row.height;
      spaceAfter = row.spaceAfter;
      return top;
    }
  };

  bool fits(std::span<const Row> rows) const {
    // Tried on a copy, so the real cursor moves only when a row is placed.
    Cursor trial = cursor_;
    for (const Row& row : rows) trial.pass(row);
    return trial.y <= area_->height;
  }

  void breakBefore(const Row& row) {
    // Nothing has taken room on this page yet, so a break would only leave it without running
    // data.
    if (cursor_.y == 0) return;
    startPage();
    if (!row.tableHead) return;
    for (const Row& head : *row.tableHead) place(head);
  }

  void startPage() {
    if (pages_.size() == kMaxPages) {
      throw RenderError(NORV_PRINT_ABBRUCH_GENERIERUNG,
                        util::concat("Das Dokument hat mehr als ", kMaxPages, " Seiten"));
    }
    pages_.emplace_back();
    cursor_ = {};
    budget_.spendSmallSteps(document_.areas.size() + document_.pageParts.size());
    // The new page is already in the list, so its size is the page number, counted from 1. The
    // first area that covers it wins.
    const auto area = std::ranges::find_if(
        document_.areas, [&](const FlowArea& candidate) { return candidate.pages.contains(pages_.size()); });
    if (area == document_.areas.end()) throw noAreaFor(pages_.size());
    area_ = &*area;
    // Put before any running data, which are therefore painted over them.
    for (const PagePart& part : document_.pageParts) {
      if (part.pages.contains(pages_.size())) put(part.row, 0, 0);
    }
  }

  void place(const Row& row) {
    if (row.absolute) return put(row, 0, 0);
    put(row, area_->x, area_->y + cursor_.pass(row));
  }

  void put(const Row& row, double x, double y) {
    budget_.spendSmallSteps(1 + row.shapes.size() + row.texts.size());
    for (const TextLine& line : row.texts) budget_.spendBytes(line.text.size());
    pages_.back().push_back({&row, x, y});
  }

  const Document& document_;
  Budget& budget_;
  std::vector<Page> pages_;
  const FlowArea* area_ = nullptr;
  Cursor cursor_;
};

}  // namespace

std::vector<Page> paginate(Document& document, Budget& budget) {
  if (document.areas.empty()) throw noAreaFor(1);
  // Must be done before any page is filled, since it replaces the rows that pages point to.
  splitTallRows(document);
  return PageFiller(document, budget).fill();
}

}  // namespace norv::print2::engine
