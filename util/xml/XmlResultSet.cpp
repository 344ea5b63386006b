/*
 * Looks up what a selector search found, by index or by path text. The getters that take a Key go
 * through entry(), which yields one entry of the row or a shared empty one, so they need no check
 * for unknown keys. Raw getters return views into the caller's document, while getValue and
 * getValues build new strings through decodeXmlText. Sub-results point at a row inside the same
 * result tree and share its ownership.
 */
#include "util/xml/XmlResultSet.h"

#include <algorithm>

#include "util/xml/XmlText.h"

namespace norv::util::xml {
namespace {

std::string decode(const XmlResultEntry& entry, const XmlMatch& match, XmlComments comments) {
  try {
    return decodeXmlText(match.value, comments);
  } catch (XmlResultSet::ParseException& e) {
    // The decoder does not know the selector, so the path is added here. Catching by reference and
    // rethrowing with a bare throw passes on the same object, path included.
    e.setPath(entry.key.value_or(""));
    throw;
  }
}

template <typename Item, typename Function>
auto collect(const std::vector<Item>& items, Function function) {
  std::vector<std::invoke_result_t<Function, const Item&>> results;
  results.reserve(items.size());
  for (const Item& item : items) results.push_back(function(item));
  return results;
}

}  // namespace

XmlResultSet::XmlResultSet(XmlResultRow entries, Status status, std::string message, bool encodingDeclared)
    : entries_(std::make_shared<const XmlResultRow>(std::move(entries))),
      message_(std::move(message)),
      status_(status),
      encodingDeclared_(encodingDeclared) {}

int XmlResultSet::indexOf(std::string_view path) const {
  if (!entries_) return kNotFound;
  // An unset key equals no path, not even the empty one, so selectors that never matched are
  // passed over.
  const auto found = std::ranges::find_if(*entries_, [&](const XmlResultEntry& entry) { return entry.key == path; });
  return found == entries_->end() ? kNotFound : static_cast<int>(found - entries_->begin());
}

std::size_t XmlResultSet::getMatchCount(Key key) const { return entry(key).matches.size(); }

std::optional<XmlSpan> XmlResultSet::getRawValue(Key key) const {
  const std::vector<XmlMatch>& matches = entry(key).matches;
  return matches.empty() ? std::nullopt : std::optional(matches.front().value);
}

std::vector<XmlSpan> XmlResultSet::getRawValues(Key key) const {
  return collect(entry(key).matches, [](const XmlMatch& match) { return match.value; });
}

std::optional<XmlSpan> XmlResultSet::getOuterSpan(Key key, std::size_t match) const {
  const std::vector<XmlMatch>& matches = entry(key).matches;
  return match < matches.size() ? std::optional(matches[match].outer) : std::nullopt;
}

std::string XmlResultSet::getValue(Key key) const {
  const XmlResultEntry& found = entry(key);
  return found.matches.empty() ? std::string() : decode(found, found.matches.front(), XmlComments::strip);
}

std::vector<std::string> XmlResultSet::getValues(Key key) const {
  const XmlResultEntry& found = entry(key);
  return collect(found.matches, [&](const XmlMatch& match) { return decode(found, match, XmlComments::keep); });
}

std::vector<XmlNamespaces> XmlResultSet::getNamespaces(Key key) const {
  return collect(entry(key).matches,
                 [](const XmlMatch& match) { return match.namespaces ? *match.namespaces : XmlNamespaces(); });
}

XmlResultSet XmlResultSet::getSubResult(Key key) const {
  const std::vector<XmlResultRow>& rows = entry(key).rows;
  // A selector without children gets no rows from the matcher, so this answer is also given for
  // one that did match.
  if (rows.empty()) return {{}, Status::noResults, "No results", encodingDeclared_};
  return subResult(rows.front());
}

std::vector<XmlResultSet> XmlResultSet::getSubResults(Key key) const {
  return collect(entry(key).rows, [this](const XmlResultRow& row) { return subResult(row); });
}

const XmlResultEntry& XmlResultSet::entry(Key key) const {
  static const XmlResultEntry kMissing;
  // An index takes precedence over the path. kNotFound (-1) fails the range check below and ends
  // at kMissing, as does an index past the row.
  const int index = key.index_ ? *key.index_ : indexOf(key.path_);
  return entries_ && index >= 0 && index < std::ssize(*entries_) ? (*entries_)[index] : kMissing;
}

XmlResultSet XmlResultSet::subResult(const XmlResultRow& row) const {
  XmlResultSet result;
  // This shared_ptr owns the whole tree but points at the one row, so the sub-result may outlive
  // the result it came from.
  result.entries_ = {entries_, &row};
  result.encodingDeclared_ = encodingDeclared_;
  return result;
}

}  // namespace norv::util::xml
