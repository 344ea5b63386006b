#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "host/include/print/BaseObject.h"

namespace norv::print2 {

class NORV_API AbstractMapEntry : public BaseObject {
 public:
  virtual const std::string& getName() const = 0;
};

/// Entries by their names. Entries never change, so maps may share them.
class NORV_API EntryMap : public BaseObject {
 public:
  /// Takes the place of an entry of the same name.
  void addEntry(BaseIntrusivePtr<AbstractMapEntry> entry);
  void addModifyEntry(AbstractMapEntry* entry) { addEntry(entry); }
  void addModifyEntries(const EntryMap& other);

  bool hasEntry(std::string_view name) const { return findEntry(name) != nullptr; }
  /// False, and `entry` untouched, for an unknown name.
  bool getEntry(std::string_view name, BaseIntrusivePtr<AbstractMapEntry>& entry) const;
  std::size_t getSize() const { return entries_.size(); }

 protected:
  AbstractMapEntry* findEntry(std::string_view name) const;

 private:
  std::map<std::string, BaseIntrusivePtr<AbstractMapEntry>, std::less<>> entries_;
};

enum class entry_type_t {
  text = 1,
  integer = 2,
  unsignedInteger = 3,
  /// A text of the template itself: the only kind in which the engine expands "${name}".
  templateText = 4
};

/// A variable. Numbers are kept as their decimal text.
class NORV_API SimplyTypedEntry final : public AbstractMapEntry {
 public:
  SimplyTypedEntry(std::string_view name, entry_type_t type, std::string_view text)
      : name_(name), type_(type), text_(text) {}

  const std::string& getName() const override { return name_; }
  entry_type_t getType() const { return type_; }
  const std::string& getText() const { return text_; }

 private:
  std::string name_;
  entry_type_t type_;
  std::string text_;
};

/// Variables by their names. Each getter answers false, and leaves `value` untouched, when there is no such variable.
class NORV_API SimplyTypedMap : public EntryMap {
 public:
  /// Null when there is none.
  virtual const SimplyTypedEntry* findVariable(std::string_view name) const;
  bool hasVariable(std::string_view name) const { return findVariable(name) != nullptr; }

  /// A number comes as its decimal text; a template's text comes as written, with "${name}" in it.
  bool getStringVariable(std::string_view name, std::string& value) const;
  /// Also false for a text that is no whole number.
  bool getIntVariable(std::string_view name, std::int32_t& value) const;

  /// The text is printed as it is, whatever it holds.
  void setStringVariable(std::string_view name, std::string_view value);
  void setIntVariable(std::string_view name, std::int32_t value);
  void setUnsignedVariable(std::string_view name, std::uint32_t value);
  void setTemplateVariable(std::string_view name, std::string_view value);
};

}  // namespace norv::print2
