/*
 * Compiles regular expressions with PCRE2 and matches them against whole texts. A plain yes-or-no
 * test keeps its working memory on the stack, while a Matcher holds match data with room for all
 * groups, so that they can be read after matches(). Both go through one function that decides what
 * counts as a whole match. Compiled patterns can be shared through a process-wide cache, whose
 * lookups take no lock once an entry is there.
 */
#include "rules/values/Pattern.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <deque>
#include <functional>
#include <mutex>
#include <new>
#include <stdexcept>
#include <utility>

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "rules/Hash.h"

namespace sivrelrules_54_0 {
namespace {

constexpr std::uint32_t kWholeUtf8Text = PCRE2_ANCHORED | PCRE2_ENDANCHORED | PCRE2_UTF;

// PCRE2 refuses a null pointer even for an empty text.
PCRE2_SPTR codeUnits(std::string_view text) { return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data()); }

// Entries are never changed or removed once a bucket leads to them, so only adding one takes the lock.
class PatternCache {
 public:
  const Pattern& get(std::string_view text) {
    std::atomic<const Entry*>& bucket = buckets_[TextHash()(text) % buckets_.size()];
    if (const Entry* entry = find(bucket, text)) return entry->pattern;

    const std::lock_guard lock(mutex_);
    // Another thread may have added the text between the first search and the lock.
    if (const Entry* entry = find(bucket, text)) return entry->pattern;
    // The pattern is compiled before anything is stored, so an invalid text throws and leaves the
    // cache as it was. The new entry points to the former head of its chain, and a deque never
    // moves its elements when it grows at the end, so references handed out stay good.
    const Entry& added = entries_.emplace_back(Entry{std::string(text), Pattern(text), bucket});
    // This must come last: it makes the finished entry visible to readers that hold no lock.
    bucket = &added;
    return added.pattern;
  }

 private:
  struct Entry {
    std::string text;
    Pattern pattern;
    const Entry* next;
  };

  static const Entry* find(const Entry* entry, std::string_view text) {
    while (entry && entry->text != text) entry = entry->next;
    return entry;
  }

  std::array<std::atomic<const Entry*>, 256> buckets_{};
  std::mutex mutex_;
  std::deque<Entry> entries_;
};

// Serves PCRE2 from the stack: for every match it asks for a record and 20 KB to backtrack in. More comes from the
// heap.
class MatchMemory {
 public:
  static void* allocate(std::size_t size, void* memory) {
    MatchMemory& self = *static_cast<MatchMemory*>(memory);
    // Counting in units of the strictest alignment keeps each block aligned. The extra unit covers
    // the remainder: with 16-byte units, 40 bytes take 3.
    const std::size_t units = size / sizeof(std::max_align_t) + 1;
    if (units > self.stack_.size() - self.used_) return std::malloc(size);
    return &self.stack_[std::exchange(self.used_, self.used_ + units)];
  }

  static void release(void* block, void* memory) {
    const auto& stack = static_cast<MatchMemory*>(memory)->stack_;
    // The built-in < promises no order for pointers into different blocks, std::less does. Blocks
    // on the stack are not reused; they go with the object.
    const std::less<const void*> before;
    if (before(block, &stack.front()) || before(&stack.back(), block)) std::free(block);
  }

 private:
  std::array<std::max_align_t, 21 * 1024 / sizeof(std::max_align_t)> stack_;
  std::size_t used_ = 0;
};

bool matchesWhole(const pcre2_code* code, std::string_view subject, pcre2_match_data* matchData) {
  // A result of 0 is a match with more groups than the match data have room for.
  const int result = pcre2_match(code, codeUnits(subject), subject.size(), 0, 0, matchData, nullptr);
  const PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(matchData);
  // The offsets are tested as well because \K in a pattern moves the reported start: "a\Kb"
  // matches "ab" from 1, which does not count as whole.
  return result >= 0 && offsets[0] == 0 && offsets[1] == subject.size();
}

}  // namespace

void Pattern::Free::operator()(pcre2_code* code) const { pcre2_code_free(code); }

Pattern::Pattern(std::string_view text, std::uint32_t extraOptions) {
  int error = 0;
  PCRE2_SIZE errorOffset = 0;
  code_.reset(
      pcre2_compile(codeUnits(text), text.size(), kWholeUtf8Text | extraOptions, &error, &errorOffset, nullptr));
  if (!code_) throw std::runtime_error("Pattern " + std::string(text) + " nicht valide");
}

Pattern::Pattern(const Pattern& other) : code_(pcre2_code_copy(other.code_.get())) {
  // Copying a moved-from pattern gives another one without code; only a failed copy of real code
  // throws.
  if (other.code_ && !code_) throw std::bad_alloc();
}

// The argument is already a copy or a moved value, so nothing can fail here, and it takes the old
// code with it when it is destroyed.
Pattern& Pattern::operator=(Pattern other) noexcept {
  code_.swap(other.code_);
  return *this;
}

bool Pattern::matches(std::string_view subject) const {
  MatchMemory memory;  // Holds the context and the match data, so neither can fail to be made.
  pcre2_general_context* context = pcre2_general_context_create(MatchMemory::allocate, MatchMemory::release, &memory);
  // Declared after `memory`, so it is freed while that still exists. One pair of offsets is
  // enough, as no group is read.
  const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> matchData(
      pcre2_match_data_create(1, context), pcre2_match_data_free);
  return matchesWhole(code_.get(), subject, matchData.get());
}

void Matcher::Free::operator()(pcre2_match_data* matchData) const { pcre2_match_data_free(matchData); }

Matcher::Matcher(const Pattern& pattern, std::string_view subject)
    : pattern_(&pattern),
      subject_(subject),
      matchData_(pcre2_match_data_create_from_pattern(pattern.code_.get(), nullptr)) {
  if (!matchData_) throw std::bad_alloc();
}

bool Matcher::matches() {
  // Remembered so that group() does not read offsets left by a failed match.
  matched_ = matchesWhole(pattern_->code_.get(), subject_, matchData_.get());
  return matched_;
}

std::string_view Matcher::group(std::size_t n) const {
  if (!matched_ || n >= groupCount()) return {};
  const PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(matchData_.get()) + 2 * n;
  // With "(a)|(b)" on "b", group 1 is unset and group 2 is "b".
  if (offsets[0] == PCRE2_UNSET) return {};
  return subject_.substr(offsets[0], offsets[1] - offsets[0]);
}

std::size_t Matcher::groupCount() const { return pcre2_get_ovector_count(matchData_.get()); }

const Pattern& getCachedPattern(std::string_view text) {
  static PatternCache cache;
  return cache.get(text);
}

}  // namespace sivrelrules_54_0
