#pragma once

#include <string>
#include <vector>

namespace norv::test {

/// `levels` elements "a", one inside the other.
inline std::string nestedXml(int levels) {
  std::string xml;
  for (int i = 0; i < levels; ++i) xml += "<a>";
  for (int i = 0; i < levels; ++i) xml += "</a>";
  return xml;
}

/// One element with `count` attributes: `stem`0, `stem`1, …
inline std::string xmlWithAttributes(const std::string& stem, int count) {
  std::string xml = "<r><a";
  for (int i = 0; i < count; ++i) xml += " " + stem + std::to_string(i) + "='>'";
  return xml + "/></r>";
}

struct HostileXml {
  std::string document;
  std::string reason;  ///< Part of the message with which it is refused.
};

/// Well-formed documents that every XML reader of the library must refuse.
inline std::vector<HostileXml> hostileXml() {
  return {
      {"<!DOCTYPE r [<!ENTITY a 'aaaa'><!ENTITY b '&a;&a;&a;'>]><r>&b;</r>", "DTD"},
      {"<!DOCTYPE r [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><r>&e;</r>", "DTD"},
      {"<!DOCTYPE r SYSTEM 'file:///etc/passwd'><r/>", "DTD"},
      {nestedXml(1001), "1000 Ebenen"},
      {xmlWithAttributes("a", 10001), "10000 Attribute"},
      {xmlWithAttributes("xmlns:p", 1001), "1000 zugleich gueltige Namensraeume"},
  };
}

}  // namespace norv::test
