/*
 * Stores named entries and, on top of them, typed variables. The setters turn every value into
 * text and wrap it in an entry with a type mark; the getters work from that text, whatever the
 * mark says. Setting a name again replaces its entry.
 */
#include "host/include/print/SimplyTypedMap.h"

#include "host/api/print/ParseNumber.h"

namespace norv::print2 {

void EntryMap::addEntry(BaseIntrusivePtr<AbstractMapEntry> entry) {
  const std::string& name = entry->getName();
  entries_.insert_or_assign(name, std::move(entry));
}

void EntryMap::addModifyEntries(const EntryMap& other) {
  // The pointers are copied, so both maps share the entries afterwards, and those of `other` win
  // where names clash.
  for (const auto& [name, entry] : other.entries_) entries_.insert_or_assign(name, entry);
}

bool EntryMap::getEntry(std::string_view name, BaseIntrusivePtr<AbstractMapEntry>& entry) const {
  AbstractMapEntry* found = findEntry(name);
  // Assigned only on success; a failed lookup leaves the caller's pointer alone.
  if (found) entry = found;
  return found != nullptr;
}

AbstractMapEntry* EntryMap::findEntry(std::string_view name) const {
  const auto found = entries_.find(name);
  return found == entries_.end() ? nullptr : found->second.get();
}

const SimplyTypedEntry* SimplyTypedMap::findVariable(std::string_view name) const {
  // The cast yields null both for a missing name and for an entry of another kind, so callers need
  // a single test.
  return dynamic_cast<const SimplyTypedEntry*>(findEntry(name));
}

bool SimplyTypedMap::getStringVariable(std::string_view name, std::string& value) const {
  const SimplyTypedEntry* variable = findVariable(name);
  if (variable) value = variable->getText();
  return variable != nullptr;
}

bool SimplyTypedMap::getIntVariable(std::string_view name, std::int32_t& value) const {
  const SimplyTypedEntry* variable = findVariable(name);
  // A variable set as text is readable as a number if all of it is one: "42" works, while "4.2"
  // and "3000000000" fail and leave `value` unchanged.
  const auto number = variable ? parseNumber<std::int32_t>(variable->getText()) : std::nullopt;
  if (number) value = *number;
  return number.has_value();
}

void SimplyTypedMap::setStringVariable(std::string_view name, std::string_view value) {
  addEntry(makeObject<SimplyTypedEntry>(name, entry_type_t::text, value));
}

void SimplyTypedMap::setIntVariable(std::string_view name, std::int32_t value) {
  addEntry(makeObject<SimplyTypedEntry>(name, entry_type_t::integer, std::to_string(value)));
}

// Values above 2147483647 can be read back as text but not through getIntVariable.
void SimplyTypedMap::setUnsignedVariable(std::string_view name, std::uint32_t value) {
  addEntry(makeObject<SimplyTypedEntry>(name, entry_type_t::unsignedInteger, std::to_string(value)));
}

void SimplyTypedMap::setTemplateVariable(std::string_view name, std::string_view value) {
  addEntry(makeObject<SimplyTypedEntry>(name, entry_type_t::templateText, value));
}

}  // namespace norv::print2
