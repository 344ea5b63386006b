#include "util/Regex.h"

#include <new>
#include <stdexcept>

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "util/Concat.h"

namespace norv::util {

Regex::Regex(const std::string& pattern, bool utf, std::uint32_t options) : code_(nullptr, pcre2_code_free) {
  int error = 0;
  PCRE2_SIZE errorOffset = 0;
  code_.reset(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.c_str()), PCRE2_ZERO_TERMINATED,
                            utf ? options | PCRE2_UTF : options, &error, &errorOffset, nullptr));
  if (!code_) throw std::runtime_error(concat("Pattern ", pattern, " nicht valide"));
}

RegexMatcher::RegexMatcher(const Regex& regex, std::string_view subject)
    : regex_(regex),
      subject_(subject),
      matchData_(pcre2_match_data_create_from_pattern(regex.code_.get(), nullptr), pcre2_match_data_free) {
  if (!matchData_) throw std::bad_alloc();
}

bool RegexMatcher::find() {
  searchOffset_ = 0;
  searchOptions_ = 0;
  return findNext();
}

bool RegexMatcher::findNext() {
  const int groups = pcre2_match(regex_.code_.get(), reinterpret_cast<PCRE2_SPTR>(subject_.data()), subject_.size(),
                                 searchOffset_, searchOptions_, matchData_.get(), nullptr);
  if (groups < 1) return false;
  const PCRE2_SIZE* const offsets = pcre2_get_ovector_pointer(matchData_.get());
  offsets_.assign(offsets, offsets + 2 * groups);
  prefixStart_ = searchOffset_;
  searchOffset_ = offsets[1];
  // The first search has checked the whole subject's UTF-8; doing so for every match would take quadratic time.
  searchOptions_ = PCRE2_NO_UTF_CHECK | (offsets[0] == offsets[1] ? PCRE2_NOTEMPTY_ATSTART : 0);
  return true;
}

bool RegexMatcher::matches() { return find() && offsets_[0] == 0 && offsets_[1] == subject_.size(); }

std::string RegexMatcher::group(std::size_t number) const {
  return number < offsets_.size() / 2 ? slice(offsets_[2 * number], offsets_[2 * number + 1]) : "";
}

std::string RegexMatcher::prefix() const { return slice(prefixStart_, offsets_[0]); }

std::string RegexMatcher::suffix() const { return slice(offsets_[1], subject_.size()); }

std::string RegexMatcher::slice(std::size_t start, std::size_t end) const {
  // Both offsets of a group that took no part are PCRE2_UNSET.
  return start < end ? std::string(subject_.substr(start, end - start)) : "";
}

std::string getUnicodeVersion() {
  const int size = pcre2_config(PCRE2_CONFIG_UNICODE_VERSION, nullptr);
  if (size < 0) throw std::runtime_error("getUnicodeVersion: Buffersize nicht korrekt");
  std::string version(size, '\0');
  if (size == 0 || pcre2_config(PCRE2_CONFIG_UNICODE_VERSION, version.data()) < 0) {
    throw std::runtime_error("getUnicodeVersion: Fehler in Funktionsaufruf");
  }
  version.pop_back();
  return version;
}

}  // namespace norv::util
