/*
 * Writes laid-out pages as a PDF through libharu. The Haru object owns the libharu document; it
 * loads two fonts and reads their character widths at once, so that the layout can measure text
 * before a page exists. Then write sets the title, adds the pages in order and saves into memory.
 * Positions arrive in millimetres from the top left corner and become points from the bottom left.
 * libharu reports errors through a callback that just records them, and check turns the record
 * into a RenderError after a group of calls.
 */
#include "host/print/PdfWriter.h"

#include <cmath>
#include <numbers>
#include <type_traits>

#include <hpdf.h>

#include "host/include/print/XMLHaruBasePlaceable.h"

namespace norv::print2::engine {
namespace {

constexpr const char* kEncoding = "WinAnsiEncoding";
// Its page height turns the y axis round, so it must match the A4 size that addPage sets;
// otherwise everything would shift vertically.
constexpr OutputChannelPDF kPaper;

HPDF_REAL real(double value) { return static_cast<HPDF_REAL>(value); }
HPDF_REAL toPoints(double mm) { return real(mm / kMillimetresPerPoint); }
// A PDF's y runs upwards.
HPDF_REAL toPageY(double mm) { return toPoints(kPaper.pageHeight - mm); }

// WinAnsi has one byte per character, so each code can be measured alone. Codes below the space
// keep their initial width.
void readWidths(HPDF_Font font, FontMetrics::Widths& widths) {
  for (std::size_t code = ' '; code < widths.size(); ++code) {
    const auto byte = static_cast<HPDF_BYTE>(code);
    widths[code] = HPDF_Font_TextWidth(font, &byte, 1).width;
  }
}

// A rectangle with fill but no thickness is only filled, one with thickness but no fill only
// stroked. A line ignores its fill, so without thickness it draws nothing. Width and shades are
// set before the path begins, because libharu refuses them inside a path.
void drawShape(HPDF_Page page, const Shape& shape, double x, double y) {
  const bool stroked = shape.thickness > 0;
  const bool filled = shape.fill && shape.kind == Shape::Kind::rectangle;
  if (!stroked && !filled) return;
  if (stroked) HPDF_Page_SetLineWidth(page, toPoints(shape.thickness));
  if (stroked) HPDF_Page_SetGrayStroke(page, real(shape.shade));
  if (filled) HPDF_Page_SetGrayFill(page, real(*shape.fill));
  if (shape.kind == Shape::Kind::line) {
    HPDF_Page_MoveTo(page, toPoints(x), toPageY(y));
    HPDF_Page_LineTo(page, toPoints(x + shape.width), toPageY(y + shape.height));
  } else {
    // PDF anchors a rectangle at its lower left corner. On a page 297 mm high, y = 10 and height =
    // 20 give a corner 267 mm above the bottom edge.
    HPDF_Page_Rectangle(page, toPoints(x), toPageY(y + shape.height), toPoints(shape.width), toPoints(shape.height));
  }
  (!filled ? HPDF_Page_Stroke : stroked ? HPDF_Page_FillStroke : HPDF_Page_Fill)(page);
}

}  // namespace

// libharu keeps the address of error_, so a Haru must not move; PdfWriter holds it by pointer. The
// fonts belong to the document and go with it.
class PdfWriter::Haru {
 public:
  Haru() : pdf_(HPDF_New(&recordError, &error_), &HPDF_Free) {
    if (!pdf_) throw std::bad_alloc();
    HPDF_SetCompressionMode(pdf_.get(), HPDF_COMP_TEXT);
    HPDF_SetCurrentEncoder(pdf_.get(), kEncoding);
    regular_ = HPDF_GetFont(pdf_.get(), "Helvetica", kEncoding);
    bold_ = HPDF_GetFont(pdf_.get(), "Helvetica-Bold", kEncoding);
    // A font that failed to load is null, so this comes before the widths are read.
    check();
    readWidths(regular_, metrics_.regular);
    readWidths(bold_, metrics_.bold);
  }

  const FontMetrics& getFontMetrics() const { return metrics_; }

  void setTitle(std::string_view title) {
    if (!title.empty()) HPDF_SetInfoAttr(pdf_.get(), HPDF_INFO_TITLE, toWinAnsi(title).c_str());
  }

  // All shapes lie beneath all texts, so that no background hides a line.
  void addPage(const Page& rows, std::size_t number, std::size_t count) {
    const HPDF_Page page = HPDF_AddPage(pdf_.get());
    check();
    HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
    for (const PlacedRow& placed : rows) {
      for (const Shape& shape : placed.row->shapes) drawShape(page, shape, placed.x + shape.x, placed.y + shape.y);
    }
    HPDF_Page_BeginText(page);
    // Null makes the first line of a page set font and shade in full: a new page starts with a
    // fresh graphics state, and the shapes may have changed the grey that also fills text.
    const TextStyle* previous = nullptr;
    for (const PlacedRow& placed : rows) {
      for (const TextLine& line : placed.row->texts) {
        changeStyle(page, previous, line.style);
        previous = &line.style;
        drawText(page, line, fillPageCounters(line.text, number, count), placed);
      }
    }
    HPDF_Page_EndText(page);
    check();
  }

  // Into memory, because libharu does not notice when a file cannot be written in full.
  std::string save() {
    HPDF_SaveToStream(pdf_.get());
    check();
    HPDF_UINT32 size = HPDF_GetStreamSize(pdf_.get());
    std::string bytes(size, '\0');
    HPDF_ReadFromStream(pdf_.get(), reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
    check();
    return bytes;
  }

 private:
  // No exception may pass through libharu.
  static void recordError(HPDF_STATUS error, HPDF_STATUS, void* first) {
    if (*static_cast<HPDF_STATUS*>(first) == HPDF_OK) *static_cast<HPDF_STATUS*>(first) = error;
  }

  // The record is never reset, so after one failure each later check throws again.
  void check() const {
    if (error_ == HPDF_OK) return;
    throw RenderError(NORV_PRINT_ABBRUCH_GENERIERUNG, util::concat("libharu meldet den Fehler ", error_));
  }

  void changeStyle(HPDF_Page page, const TextStyle* from, const TextStyle& to) const {
    if (!from || from->font != to.font || from->size != to.size) {
      HPDF_Page_SetFontAndSize(page, to.font == FontKind::bold ? bold_ : regular_, real(to.size));
    }
    if (!from || from->shade != to.shade) HPDF_Page_SetGrayFill(page, real(to.shade));
  }

  // The text arrives with its page counters filled in, so the real digits are measured. With a
  // line width of 100 and a text width of 40 the indent is 60 for right alignment and 30 for
  // centred. It runs along the rotated baseline: at 90 degrees x stays and the start moves up by
  // the indent.
  void drawText(HPDF_Page page, const TextLine& line, const std::string& text, const PlacedRow& placed) const {
    const TextStyle& style = line.style;
    double indent = style.alignment == Alignment::left ? 0 : line.width - metrics_.measure(text, style);
    if (style.alignment == Alignment::centre) indent /= 2;
    const double angle = style.angle * std::numbers::pi / 180;
    const double cos = std::cos(angle);
    const double sin = std::sin(angle);
    HPDF_Page_SetTextMatrix(page, real(cos), real(sin), real(-sin), real(cos),
                            toPoints(placed.x + line.x + indent * cos),
                            toPageY(placed.y + line.y + style.getBaseline() - indent * sin));
    HPDF_Page_ShowText(page, text.c_str());
  }

  // Declared before pdf_, because HPDF_New gets its address and it must still exist while
  // HPDF_Free runs.
  HPDF_STATUS error_ = HPDF_OK;
  std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, decltype(&HPDF_Free)> pdf_;
  HPDF_Font regular_ = nullptr;
  HPDF_Font bold_ = nullptr;
  FontMetrics metrics_;
};

PdfWriter::PdfWriter() : haru_(std::make_unique<Haru>()) {}

// Defined here because the unique_ptr needs the complete Haru to delete it.
PdfWriter::~PdfWriter() = default;

const FontMetrics& PdfWriter::getFontMetrics() const { return haru_->getFontMetrics(); }

std::string PdfWriter::write(std::string_view title, const std::vector<Page>& pages) {
  haru_->setTitle(title);
  for (std::size_t i = 0; i < pages.size(); ++i) haru_->addPage(pages[i], i + 1, pages.size());
  return haru_->save();
}

}  // namespace norv::print2::engine
