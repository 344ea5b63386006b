#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace norv::util {

/// A version number of four parts.
class Version {
 public:
  Version() = default;
  Version(std::int16_t part1, std::int16_t part2, std::int16_t part3, std::int16_t part4)
      : parts_{part1, part2, part3, part4} {}
  explicit Version(std::string_view text) { parse(text); }

  /// Reads numbers separated by anything but digits, and stops at one above 32767. Missing parts are 0.
  /// Returns whether there were four.
  bool parse(std::string_view text);
  /// What the last parse returned.
  bool isComplete() const { return complete_; }

  void setPart1(int value) { parts_[0] = static_cast<std::int16_t>(value); }
  void setPart2(int value) { parts_[1] = static_cast<std::int16_t>(value); }
  void setPart3(int value) { parts_[2] = static_cast<std::int16_t>(value); }
  void setPart4(int value) { parts_[3] = static_cast<std::int16_t>(value); }

  /// -1, 0 or 1.
  static int compare(const Version& a, const Version& b) { return a < b ? -1 : a == b ? 0 : 1; }
  bool operator==(const Version& other) const { return parts_ == other.parts_; }
  std::strong_ordering operator<=>(const Version& other) const { return parts_ <=> other.parts_; }

  /// "1, 2, 3, 4"; empty when all parts are 0.
  std::string toString() const;

 private:
  bool complete_ = false;
  std::array<std::int16_t, 4> parts_{};
};

std::ostream& operator<<(std::ostream& out, const Version& version);

// The versions that the plug-in reports to its host.
std::string getLibraryVersionString();
std::unique_ptr<Version> createFileVersion();
std::unique_ptr<Version> createProductVersion();

}  // namespace norv::util
