#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "host/print/Budget.h"
#include "host/print/Document.h"

// Texts in Helvetica, which every PDF reader has, and its encoding WinAnsi.
namespace norv::print2::engine {

/// What the page counters stand for until the pages are known: two code points that no XML document can hold.
inline constexpr std::string_view kPageNumberMark = "\xEF\xBF\xBE";
inline constexpr std::string_view kPageCountMark = "\xEF\xBF\xBF";

/// A character that the fonts lack becomes "?", a control character other than the line feed a blank.
std::string toWinAnsi(std::string_view utf8);
std::string fillPageCounters(std::string_view winAnsi, std::size_t page, std::size_t pageCount);

struct FontMetrics {
  /// By WinAnsi code, in thousandths of the font's size.
  using Widths = std::array<unsigned, 256>;
  Widths regular{};
  Widths bold{};

  double measure(std::string_view winAnsi, const TextStyle& style) const;
};

struct TextBox {
  double x = 0;
  double y = 0;
  /// Lines are aligned within it; 0 aligns them at x.
  double width = 0;
  /// Whether lines longer than a width other than 0 are broken: between words, and inside one that is too long itself.
  bool wraps = true;
  /// Unless this is 0, the last line that fits ends the text, with an ellipsis.
  double maxHeight = 0;
};

/// Adds the lines of a UTF-8 text to the row, makes the row high enough for them, and answers where they end.
double setText(Row& row, std::string_view text, const TextBox& box, const TextStyle& style, const FontMetrics& metrics,
               Budget& budget);

}  // namespace norv::print2::engine
