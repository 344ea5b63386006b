#pragma once

#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// A PDF as programs other than ours read it.
namespace norv::test {

/// Throws when the command fails.
inline std::string outputOf(const std::string& command) {
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot start " + command);
  std::string output;
  char buffer[4096];
  while (const std::size_t size = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, size);
  if (::pclose(pipe) != 0) throw std::runtime_error(command + " failed: " + output);
  return output;
}

/// The text of each page in the order of painting, with "|" between its lines. Throws for a damaged file.
inline std::vector<std::string> pdfPages(const std::string& path) {
  outputOf("qpdf --check '" + path + "'");
  std::istringstream text(outputOf("pdftotext -raw -enc UTF-8 '" + path + "' -"));
  std::vector<std::string> pages;
  for (std::string page; std::getline(text, page, '\f');) {
    if (page.ends_with('\n')) page.pop_back();
    for (char& c : page) c = c == '\n' ? '|' : c;
    pages.push_back(page);
  }
  return pages;
}

/// In millimetres from the top left corner of its page.
struct PdfWord {
  std::string text;
  double left, top, right, bottom;
};

inline std::vector<PdfWord> pdfWords(const std::string& path) {
  constexpr double kMillimetresPerPoint = 25.4 / 72;
  std::istringstream lines(outputOf("pdftotext -bbox -enc UTF-8 '" + path + "' -"));
  std::vector<PdfWord> words;
  for (std::string line; std::getline(lines, line);) {
    if (line.find("<word ") == std::string::npos) continue;
    const auto edge = [&](const std::string& name) {
      return std::stod(line.substr(line.find(name + "=\"") + name.size() + 2)) * kMillimetresPerPoint;
    };
    const std::size_t start = line.find('>') + 1;
    words.push_back(
        {line.substr(start, line.rfind('<') - start), edge("xMin"), edge("yMin"), edge("xMax"), edge("yMax")});
  }
  return words;
}

}  // namespace norv::test
