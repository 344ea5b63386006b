/*
 * Helpers for format classes: one copies a field of the print data into a variable map, the other
 * splits a separated list into trimmed items.
 */
#include "host/include/print/FormatFixationExternalClass.h"

#include <algorithm>

#include "host/include/HostServices.h"

namespace norv::print2 {

bool FormatFixationExternalClass::exportDataField(FormatState& state, std::string_view path,
                                                  SimplyTypedMap& exportVariablen, std::string_view variableName,
                                                  bool optional, std::string_view prefix) const {
  using plugin2::iface::LogLevel;
  const auto service = getDataSetService(state);
  // A missing service is treated like a missing field: nothing is exported, and the warning
  // depends on `optional` alone.
  if (const auto field = service ? service->findDataField(path) : nullptr) {
    exportVariablen.setStringVariable(variableName, std::string(prefix) + field->getWertText());
    return true;
  }
  if (!optional) logToHost(LogLevel::warning, "Das Feld " + std::string(path) + " fehlt in den Druckdaten");
  return false;
}

void PrintUtil_splitStringX(std::string_view list, char separator, std::vector<std::string>& items) {
  constexpr std::string_view kWhiteSpace = " \t\r\n";
  while (!list.empty()) {
    const std::string_view item = list.substr(0, list.find(separator));
    // The item goes together with its separator. The last item has none, hence the limit: " b" has
    // 2 characters, and removing 3 would run past the end.
    list.remove_prefix(std::min(item.size() + 1, list.size()));
    const std::size_t first = item.find_first_not_of(kWhiteSpace);
    // Blank items are dropped, so "a,, b " yields "a" and "b".
    if (first == std::string_view::npos) continue;
    items.emplace_back(item.substr(first, item.find_last_not_of(kWhiteSpace) + 1 - first));
  }
}

}  // namespace norv::print2
