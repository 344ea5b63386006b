#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rules/Hash.h"

namespace sivrelrules_54_0 {

/// A name of a rule set (field id, container path, category), held once per process: copying, comparing and hashing
/// cost no more than for a pointer.
///
/// Making one from a text takes a lock and keeps the text until the library is unloaded. So make it once, and never
/// from a payload's text: IMetaDataValidierung::findElement tells whether such a text is a name at all.
class InternedName {
 public:
  /// The empty name.
  InternedName() = default;
  InternedName(std::string_view text);
  InternedName(const std::string& text) : InternedName(std::string_view(text)) {}
  InternedName(const char* text) : InternedName(std::string_view(text)) {}

  const std::string& text() const;
  bool empty() const { return entry_ == nullptr; }

  /// A small number that no other name has, to index tables with; 0 for the empty name.
  std::uint32_t id() const { return entry_ ? entry_->id : 0; }

  /// FNV-1a of the text.
  std::uint32_t hash() const { return entry_ ? entry_->hash : kFnvOffsetBasis; }

  friend bool operator==(InternedName, InternedName) = default;

 private:
  struct Entry {
    std::string text;
    std::uint32_t id;
    std::uint32_t hash;
  };

  const Entry* entry_ = nullptr;
};

}  // namespace sivrelrules_54_0
