#pragma once

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// The envelopes in examples/, and variants of them.
namespace norv::test {

inline std::string contentOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(file), {}};
}

inline std::string example(const std::string& name) { return contentOf(NORV_SOURCE_DIR "/examples/" + name); }

/// The first element of that name, with its tags. Throws when there is none.
inline std::string elementOf(const std::string& xml, const std::string& name) {
  const std::size_t start = std::min(xml.find('<' + name + '>'), xml.find('<' + name + ' '));
  const std::string endTag = "</" + name + '>';
  const std::size_t end = xml.find(endTag, start);
  if (end == xml.npos) throw std::invalid_argument("no element " + name);
  return xml.substr(start, end + endTag.size() - start);
}

/// Pairs of an element's name and what takes the place of that element; there, "%" stands for the element itself.
using Edits = std::vector<std::pair<std::string, std::string>>;

inline std::string smallFirmEnvelope(const Edits& edits = {}) {
  std::string xml = example("small-firm.xml");
  for (auto [name, replacement] : edits) {
    const std::string element = elementOf(xml, name);
    for (std::size_t at = 0; (at = replacement.find('%', at)) != replacement.npos; at += element.size()) {
      replacement.replace(at, 1, element);
    }
    xml.replace(xml.find(element), element.size(), replacement);
  }
  return xml;
}

/// Gives the small firm the hint 30097: a street without a house number.
inline const Edits::value_type kWithHint{"E3001203", ""};
/// Gives it the error 30093: no kind of taxation.
inline const Edits::value_type kWithError{"Best_Art", ""};
/// Makes it a new taxpayer, who has no tax number yet and gets an order key.
inline const Edits kNewTaxpayer{{"StNr", ""}, {"OrdNrArt", "<OrdNrArt>O</OrdNrArt>"}};

}  // namespace norv::test
