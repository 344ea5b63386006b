#include "rules/formats/FormatParameter.h"

namespace sivrelrules_54_0 {

const boost::any& FormatParameter::get(std::string_view key) const {
  for (const auto& [name, value] : entries_) {
    if (name == key) return value;
  }
  static const boost::any kEmpty;
  return kEmpty;
}

boost::any& FormatParameter::slot(std::string_view key) {
  for (auto& [name, value] : entries_) {
    if (name == key) return value;
  }
  return entries_.emplace_back(key, boost::any()).second;
}

}  // namespace sivrelrules_54_0
