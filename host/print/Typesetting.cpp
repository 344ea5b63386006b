/*
 * Converts UTF-8 text to WinAnsi, one byte per character, breaks it into lines by the widths of
 * the font and places these in a row. Page counters travel through the encoded text as two control
 * codes, are measured with a reserved width, and get their digits from fillPageCounters once the
 * pages are known.
 */
#include "host/print/Typesetting.h"

#include <algorithm>

#include "util/Utf8.h"

namespace norv::print2::engine {
namespace {

// In encoded text these two codes can only come from the marks, since encodeCharacter turns other
// control characters except the line feed into blanks.
constexpr char kPageNumberCode = '\1';
constexpr char kPageCountCode = '\2';
constexpr char kEllipsis = '\x85';
constexpr char kSectionSign = '\xA7';

// The codes from 0x80, where WinAnsi differs from Latin-1; a blank stands for one that is not in use.
constexpr std::u16string_view kCodesFrom0x80 = u"€ ‚ƒ„…†‡ˆ‰Š‹Œ Ž  ‘’“”•–—˜™š›œ žŸ";
// A character's offset in the table is added to 0x80, so a lost blank would shift all codes after
// it. The ellipsis, at offset 5, becomes 0x85.
static_assert(kCodesFrom0x80.size() == 0x20);

char encodeCharacter(std::string_view utf8) {
  constexpr util::CodeValue kNoBreakSpace = 0xA0, kSoftHyphen = 0xAD;
  if (utf8 == kPageNumberMark) return kPageNumberCode;
  if (utf8 == kPageCountMark) return kPageCountCode;
  std::size_t position = 0;
  const util::CodeValue code = util::decodeUtf8Next(position, utf8);
  if (code == '\n') return '\n';
  if (code < ' ' || (code >= 0x7F && code <= kNoBreakSpace)) return ' ';
  if (code == kSoftHyphen) return '-';
  if (code <= 0xFF) return static_cast<char>(code);
  const std::size_t offset = kCodesFrom0x80.find(code);
  return offset == std::u16string_view::npos ? '?' : static_cast<char>(0x80 + offset);
}

// "§ 13b" and "19 %" stay in one piece.
bool mayBreakAt(std::string_view text, std::size_t position) {
  return text[position] == ' ' && position > 0 && text[position - 1] != kSectionSign &&
         text.substr(position + 1, 1) != "%";
}

// The length of the text's first line: at least one character, unless the text begins with a line feed.
std::size_t firstLineLength(std::string_view text, const TextBox& box, const TextStyle& style,
                            const FontMetrics& metrics) {
  std::size_t lastBreak = 0;
  double width = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') return i;
    // Noted before the width is tested, so a word that just fits stays on the line even if the
    // blank after it goes over. A lastBreak of 0 can mean "none yet", because mayBreakAt refuses
    // position 0.
    if (mayBreakAt(text, i)) lastBreak = i;
    width += metrics.measure(text.substr(i, 1), style);
    if (box.wraps && box.width > 0 && width > box.width && i > 0) return lastBreak > 0 ? lastBreak : i;
  }
  return text.size();
}

void endWithEllipsis(TextLine& line, const FontMetrics& metrics) {
  line.text += kEllipsis;
  double width = metrics.measure(line.text, line.style);
  // Removes the character before the ellipsis until the line fits; at the least, the ellipsis
  // itself remains. A line width of 0 sets no limit.
  while (line.width > 0 && width > line.width && line.text.size() > 1) {
    width -= metrics.measure(std::string_view(line.text).substr(line.text.size() - 2, 1), line.style);
    line.text.erase(line.text.size() - 2, 1);
  }
}

}  // namespace

std::string toWinAnsi(std::string_view utf8) {
  std::string encoded;
  encoded.reserve(utf8.size());
  for (std::size_t position = 0; position < utf8.size();) {
    if (utf8[position] >= ' ' && utf8[position] <= '~') {
      encoded += utf8[position++];
    } else {
      const std::string_view character = util::utf8CharAt(utf8, position);
      encoded += encodeCharacter(character);
      position += character.size();
    }
  }
  return encoded;
}

std::string fillPageCounters(std::string_view winAnsi, std::size_t page, std::size_t pageCount) {
  std::string filled;
  for (const char c : winAnsi) {
    if (c == kPageNumberCode || c == kPageCountCode) {
      filled += std::to_string(c == kPageNumberCode ? page : pageCount);
    } else {
      filled += c;
    }
  }
  return filled;
}

double FontMetrics::measure(std::string_view winAnsi, const TextStyle& style) const {
  const Widths& widths = style.font == FontKind::bold ? bold : regular;
  double thousandths = 0;
  for (const char c : winAnsi) {
    // The number is not known yet, so room for three digits is kept. Helvetica's digits are
    // equally wide, hence counters up to 999 stay within it.
    const bool isCounter = c == kPageNumberCode || c == kPageCountCode;
    thousandths += isCounter ? 3 * widths['0'] : widths[static_cast<unsigned char>(c)];
  }
  return thousandths * style.size * (kMillimetresPerPoint / 1000);
}

double setText(Row& row, std::string_view text, const TextBox& box, const TextStyle& style, const FontMetrics& metrics,
               Budget& budget) {
  const std::string encoded = toWinAnsi(text);
  double y = box.y;
  for (std::string_view rest = encoded; !rest.empty(); y += style.getLineHeight()) {
    // The first line is set even in a box that is too low for it, so back() is a line of this
    // text. With a maxHeight of 10 and lines of 4, the third would end at 12, and the second gets
    // the ellipsis.
    if (box.maxHeight > 0 && y > box.y && y + style.getLineHeight() > box.y + box.maxHeight) {
      endWithEllipsis(row.texts.back(), metrics);
      break;
    }
    budget.spendSteps();
    const std::size_t length = firstLineLength(rest, box, style, metrics);
    row.texts.push_back({std::string(rest.substr(0, length)), box.x, y, box.width, style});
    // Blanks at the break vanish, then at most one line feed. "a\n\nb" thus keeps its empty line,
    // while a line feed at the very end adds none.
    rest.remove_prefix(std::min(rest.find_first_not_of(' ', length), rest.size()));
    if (rest.starts_with('\n')) rest.remove_prefix(1);
  }
  row.height = std::max(row.height, y);
  return y;
}

}  // namespace norv::print2::engine
