/*
 * Keeps one entry per distinct text in a table shared by the whole process, so two names are equal
 * exactly when they point to the same entry.
 */
#include "rules/InternedName.h"

#include <deque>
#include <mutex>
#include <unordered_map>

namespace sivrelrules_54_0 {

InternedName::InternedName(std::string_view text) {
  if (text.empty()) return;

  static std::mutex mutex;
  static std::deque<Entry> entries;
  static std::unordered_map<std::string_view, const Entry*> byText;

  const std::lock_guard lock(mutex);
  if (const auto found = byText.find(text); found != byText.end()) {
    entry_ = found->second;
    return;
  }
  const auto id = static_cast<std::uint32_t>(entries.size() + 1);
  entry_ = &entries.emplace_back(Entry{.text = std::string(text), .id = id, .hash = fnv(text)});
  // The key views the entry's own string, not the caller's text. That holds as the table grows,
  // because a deque does not move its elements when one is added at the end.
  byText.emplace(entry_->text, entry_);
}

const std::string& InternedName::text() const {
  static const std::string empty;
  return entry_ ? entry_->text : empty;
}

}  // namespace sivrelrules_54_0
