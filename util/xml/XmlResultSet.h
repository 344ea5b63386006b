#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace norv::util::xml {

/// Bytes of the caller's document, which must stay alive and unchanged while the span is used.
using XmlSpan = std::string_view;

/// Prefix to URI; the default namespace has the empty prefix.
using XmlNamespaces = std::map<std::string, std::string>;

struct XmlMatch {
  XmlSpan value;                                    ///< Between an element's tags or an attribute's quotes.
  XmlSpan outer;                                    ///< The element with its tags; empty for an attribute.
  std::shared_ptr<const XmlNamespaces> namespaces;  ///< Declared on the element itself; null when there are none.
};

struct XmlResultEntry;

/// One entry per selector of a level, in selector order.
using XmlResultRow = std::vector<XmlResultEntry>;

/// What one selector found within one match of its parent.
struct XmlResultEntry {
  std::optional<std::string> key;  ///< The selector's path text; unset when it never matched.
  std::vector<XmlMatch> matches;
  std::vector<XmlResultRow> rows;  ///< What the child selectors found, one row per match.
};

/// The answer to one level of selectors. Cheap to copy; valid as long as the document's bytes are.
class XmlResultSet {
 public:
  enum class Status { ok = 0, wrongEncoding = 1, xmlError = 2, notWellFormed = 3, handlerError = 4, noResults = 5 };

  /// A value holds a character reference that names no XML character.
  class ParseException : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;

    /// The path text of the selector whose value was being decoded.
    const std::string& getPath() const { return path_; }
    void setPath(std::string_view path) { path_ = path; }

   private:
    std::string path_;
  };

  /// Names a selector by the index that XmlSelector::add returned, or by its own path text. One that is unknown
  /// counts as a selector without matches.
  class Key {
   public:
    Key(int index) : index_(index) {}
    Key(std::string_view path) : path_(path) {}
    Key(const std::string& path) : path_(path) {}
    Key(const char* path) : path_(path) {}

   private:
    friend XmlResultSet;
    std::optional<int> index_;
    std::string_view path_;
  };

  static constexpr int kNotFound = -1;

  XmlResultSet() = default;
  XmlResultSet(XmlResultRow entries, Status status, std::string message, bool encodingDeclared);

  bool hasError() const { return status_ != Status::ok; }
  Status getStatus() const { return status_; }
  const std::string& getErrorMessage() const { return message_; }
  bool isEncodingDeclared() const { return encodingDeclared_; }

  /// The index of the first selector with this path text that matched, or kNotFound.
  int indexOf(std::string_view path) const;

  bool hasValue(Key key) const { return getMatchCount(key) != 0; }
  std::size_t getMatchCount(Key key) const;

  /// The first match as it stands in the document.
  std::optional<XmlSpan> getRawValue(Key key) const;
  std::vector<XmlSpan> getRawValues(Key key) const;
  /// The element of a match (counted from 0) with its tags.
  std::optional<XmlSpan> getOuterSpan(Key key, std::size_t match) const;

  /// The first match, decoded and without comments; empty when there is none. Throws ParseException.
  std::string getValue(Key key) const;
  /// Every match, decoded but with its comments. Throws ParseException.
  std::vector<std::string> getValues(Key key) const;

  /// Per match, the namespaces that its element declares itself.
  std::vector<XmlNamespaces> getNamespaces(Key key) const;

  /// What the child selectors found in the first match; has the status noResults when there is none.
  XmlResultSet getSubResult(Key key) const;
  std::vector<XmlResultSet> getSubResults(Key key) const;

 private:
  const XmlResultEntry& entry(Key key) const;
  XmlResultSet subResult(const XmlResultRow& row) const;

  std::shared_ptr<const XmlResultRow> entries_;  ///< Keeps the whole result alive, in a sub-result too.
  std::string message_;
  Status status_ = Status::ok;
  bool encodingDeclared_ = false;
};

}  // namespace norv::util::xml
