#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct pcre2_real_code_8;
struct pcre2_real_match_data_8;

namespace norv::util {

/// A compiled PCRE2 pattern. Matchers on any number of threads may share it.
class Regex {
 public:
  /// `options` are PCRE2's bits. Throws std::runtime_error for a pattern that does not compile.
  Regex(const std::string& pattern, bool utf, std::uint32_t options = 0);

 private:
  friend class RegexMatcher;
  std::unique_ptr<pcre2_real_code_8, void (*)(pcre2_real_code_8*)> code_;
};

/// Searches one subject, match after match, on one thread. The pattern and the subject are borrowed: they must outlive
/// the matcher, unchanged. A search that finds nothing or fails returns false and leaves the last match as it was.
class RegexMatcher {
 public:
  RegexMatcher(const Regex& regex, std::string_view subject);

  /// Searches from the start of the subject.
  bool find();
  /// Searches from the end of the last match, and never finds the same empty match twice.
  bool findNext();
  /// Whether the first match is the whole subject.
  bool matches();

  /// Empty for a group that does not exist or took no part, and before a match. Group 0 is the whole match.
  std::string group(std::size_t number) const;
  /// What the last successful search skipped.
  std::string prefix() const;
  /// All behind the last match.
  std::string suffix() const;

 private:
  std::string slice(std::size_t start, std::size_t end) const;

  const Regex& regex_;
  std::string_view subject_;
  std::unique_ptr<pcre2_real_match_data_8, void (*)(pcre2_real_match_data_8*)> matchData_;
  std::size_t searchOffset_ = 0;
  std::uint32_t searchOptions_ = 0;
  std::size_t prefixStart_ = 0;
  std::vector<std::size_t> offsets_{0, 0};  ///< Start and end of each group of the last match.
};

/// That of the PCRE2 library, such as "14.0.0".
std::string getUnicodeVersion();

}  // namespace norv::util
