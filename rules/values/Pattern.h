#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct pcre2_real_code_8;
struct pcre2_real_match_data_8;

namespace sivrelrules_54_0 {

/// A compiled regular expression (PCRE2, UTF-8) that only ever matches a whole text. Threads may share one.
class Pattern {
 public:
  /// Throws std::runtime_error if `text` is no valid expression. `extraOptions` are PCRE2 compile options.
  explicit Pattern(std::string_view text, std::uint32_t extraOptions = 0);
  Pattern(const Pattern& other);
  Pattern(Pattern&&) noexcept = default;
  Pattern& operator=(Pattern other) noexcept;

  /// Whether the whole subject matches. A subject that is not valid UTF-8 never does.
  bool matches(std::string_view subject) const;

 private:
  friend class Matcher;

  struct Free {
    void operator()(pcre2_real_code_8* code) const;
  };

  std::unique_ptr<pcre2_real_code_8, Free> code_;
};

/// One match of a pattern with access to its capture groups. Pattern and subject must outlive it.
class Matcher {
 public:
  Matcher(const Pattern& pattern, std::string_view subject);

  bool matches();

  /// The part of the subject that group `n` captured (0: the whole match). Empty if there is no such group, if it took
  /// no part in the match, or without a match.
  std::string_view group(std::size_t n) const;

  /// The number of capture groups plus one.
  std::size_t groupCount() const;

 private:
  struct Free {
    void operator()(pcre2_real_match_data_8* matchData) const;
  };

  const Pattern* pattern_;
  std::string_view subject_;
  std::unique_ptr<pcre2_real_match_data_8, Free> matchData_;
  bool matched_ = false;
};

/// The pattern for `text`, compiled once per process and kept. Only the first call for a text takes a lock.
/// Throws like the constructor of Pattern.
const Pattern& getCachedPattern(std::string_view text);

}  // namespace sivrelrules_54_0
