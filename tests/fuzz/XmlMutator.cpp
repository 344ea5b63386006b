// Changing bytes at random nearly always ends at the XML parser. These mutations mostly keep a document well-formed.

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// libFuzzer's own byte mutator works in place and returns the new size, at most `maxSize`. It gets
// the whole document if the outline offers too little to choose from, and otherwise mostly single
// values by way of mutated().
extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t maxSize);

namespace {

using Random = std::minstd_rand;
using Views = std::vector<std::string_view>;

constexpr std::size_t kMaxGrowthOfValue = 64;

/// Views into a document, found by a scan that is only good enough for mutating.
struct Outline {
  // Elements are added when they end, so children come before their parents: "<a><b/></a>" gives
  // "<b/>" and then the whole. An end tag closes the last open element, whatever its name. The
  // views point into the buffer of `xml`, which must outlive them.
  explicit Outline(std::string_view xml) {
    std::vector<std::size_t> open;
    // Without another '<', `start` is npos, so the search for '>' fails too and the loop ends.
    for (std::size_t start = 0, end = 0; (end = xml.find('>', start = xml.find('<', end))) != xml.npos;) {
      const std::string_view tag = xml.substr(start, ++end - start);
      if (tag[1] == '?' || tag[1] == '!') continue;
      addAttributes(tag);
      if (tag.ends_with("/>")) {
        elements.push_back(tag);
      } else if (tag[1] != '/') {
        open.push_back(start);
        const std::size_t next = xml.find('<', end);
        // "<a>12</a>" gives "12", and "<a></a>" an empty view, where a mutation can still insert
        // text. Text in front of a child element is not taken.
        if (next != xml.npos && xml.substr(next).starts_with("</")) values.push_back(xml.substr(end, next - end));
      } else if (!open.empty()) {
        elements.push_back(xml.substr(open.back(), end - open.back()));
        open.pop_back();
      }
    }
  }

  void addAttributes(std::string_view tag) {
    for (std::size_t start = 0, end = 0; (start = tag.find('"', end + 1)) != tag.npos;) {
      if ((end = tag.find('"', ++start)) == tag.npos) return;
      values.push_back(tag.substr(start, end - start));
      const std::size_t blank = tag.rfind(' ', start - 1);
      // The view includes the blank before the name, as in ` b="1"`, so it can be cut out or
      // inserted right behind an element's name.
      if (blank != tag.npos) attributes.push_back(tag.substr(blank, end + 1 - blank));
    }
  }

  Views elements;
  Views attributes;
  Views values;
};

// `views` must not be empty, or the remainder would divide by zero.
std::string_view pick(const Views& views, Random& random) { return views[random() % views.size()]; }

// The name keeps its '<', so "<a/>" gives "<a".
std::string_view nameOf(std::string_view element) { return element.substr(0, element.find_first_of(" />")); }

// The empty view still points into the document, which turns the replacement in splice() into an
// insertion.
std::string_view endOf(std::string_view part) { return part.substr(part.size()); }

/// Writes the document to `out` with `replacement` in the place of `part`, a view into it; or cut off, if too long.
std::size_t splice(std::string_view xml, std::string_view part, std::string_view replacement, char* out,
                   std::size_t maxSize) {
  // The copy is needed because `out` may be the buffer that all three views point into.
  return std::string(xml).replace(part.data() - xml.data(), part.size(), replacement).copy(out, maxSize);
}

std::string mutated(std::string_view value) {
  std::string text(value);
  text.resize(value.size() + kMaxGrowthOfValue);
  text.resize(LLVMFuzzerMutate(text.data(), value.size(), text.size()));
  // A '<' would open a tag. As a signed char, the bytes of UTF-8 sequences would be negative and
  // be dropped as control characters.
  std::erase_if(text, [](unsigned char byte) { return byte == '<' || (byte < ' ' && byte != '\n' && byte != '\t'); });
  return text;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize, unsigned seed) {
  Random random(seed);
  const std::string_view xml(data, size);
  const Outline outline(xml);
  // Values need no check, since addAttributes() adds a value before each attribute.
  if (outline.elements.empty() || outline.attributes.empty()) return LLVMFuzzerMutate(data, size, maxSize);

  const std::string_view element = pick(outline.elements, random);
  const std::string_view value = pick(outline.values, random);
  switch (random() % 12) {
    case 0: return LLVMFuzzerMutate(data, size, maxSize);
    case 1:
    case 2: return splice(xml, element, "", data, maxSize);
    case 3: return splice(xml, endOf(element), element, data, maxSize);
    case 4: return splice(xml, endOf(element), pick(outline.elements, random), data, maxSize);
    case 5:
    case 6: return splice(xml, value, pick(outline.values, random), data, maxSize);
    case 7: return splice(xml, pick(outline.attributes, random), "", data, maxSize);
    // The element may already have this attribute, and then the result is not well-formed.
    case 8: return splice(xml, endOf(nameOf(element)), pick(outline.attributes, random), data, maxSize);
    default: return splice(xml, value, mutated(value), data, maxSize);
  }
}

/// Replaces an element by its namesake in the other document, or gives it the sibling that follows there.
extern "C" std::size_t LLVMFuzzerCustomCrossOver(const char* data, std::size_t size, const char* otherData,
                                                 std::size_t otherSize, char* out, std::size_t maxSize, unsigned seed) {
  Random random(seed);
  const std::string_view xml(data, size);
  // The views stay valid after the temporary Outline is gone, because they point into `data`.
  const Views elements = Outline(xml).elements;
  if (elements.empty()) return 0;
  const std::string_view element = pick(elements, random);

  const Views others = Outline({otherData, otherSize}).elements;
  Views namesakes = others;
  std::erase_if(namesakes, [&](std::string_view other) { return nameOf(other) != nameOf(element); });
  if (namesakes.empty()) return 0;
  const std::string_view namesake = pick(namesakes, random);

  // In "<r><a/><b/></r>" the next tag after "<a/>" starts an element, the sibling. After "<b/>" it
  // is "</r>", where no element starts, so the search finds none.
  const char* const nextTag = std::find(namesake.end(), otherData + otherSize, '<');
  const auto sibling = std::ranges::find(others, nextTag, &std::string_view::data);
  if (sibling == others.end() || random() % 2 == 0) return splice(xml, element, namesake, out, maxSize);
  return splice(xml, endOf(element), *sibling, out, maxSize);
}
