/*
 * Converts between text and four 16-bit numbers, and supplies the version values that the plug-in
 * reports.
 */
#include "util/Version.h"

#include <algorithm>
#include <charconv>
#include <ostream>

#include "util/Concat.h"
#include "util/Utf8.h"

namespace norv::util {

bool Version::parse(std::string_view text) {
  parts_ = {};
  complete_ = false;
  const char* next = text.data();
  const char* const end = next + text.size();
  for (std::int16_t& part : parts_) {
    // A minus sign counts as a separator, so "-5" gives 5. At the end of the text the range is
    // empty, which from_chars reports as an error.
    const auto [stop, error] = std::from_chars(std::find_if(next, end, isDigit), end, part);
    // Parts already read stay: "7.1" leaves 7, 1, 0, 0.
    if (error != std::errc()) return false;
    next = stop;
  }
  complete_ = true;
  return true;
}

std::string Version::toString() const {
  // Equality ignores complete_.
  if (*this == Version()) return {};
  return concat(parts_[0], ", ", parts_[1], ", ", parts_[2], ", ", parts_[3]);
}

std::ostream& operator<<(std::ostream& out, const Version& version) { return out << version.toString(); }

std::string getLibraryVersionString() { return "42.0.0.0"; }
std::unique_ptr<Version> createFileVersion() { return std::make_unique<Version>("2025, 43, 2, 4"); }
std::unique_ptr<Version> createProductVersion() { return std::make_unique<Version>("43, 2, 4, 0"); }

}  // namespace norv::util
