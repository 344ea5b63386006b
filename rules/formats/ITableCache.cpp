#include "rules/formats/ITableCache.h"

#include <stdexcept>

#include <zlib.h>

#include "rules/values/Strings.h"

namespace sivrelrules_54_0 {
namespace {

constexpr char kCellSeparator = ';';

template <class Map>
const typename Map::mapped_type& lookUp(const Map& map, std::string_view name) {
  const auto found = map.find(name);
  if (found == map.end()) throw std::out_of_range("invalid map<K, T> key");
  return found->second;
}

std::string unpack(const TabellenBeschreibung& beschreibung) {
  std::string text(beschreibung.laenge, '\0');
  uLongf length = text.size();
  const int result = uncompress(reinterpret_cast<Bytef*>(text.data()), &length,
                                reinterpret_cast<const Bytef*>(beschreibung.daten.data()), beschreibung.daten.size());
  if (result != Z_OK || length != text.size()) {
    throw std::runtime_error(concat(result, " != Z_OK || ", length, " != static_cast<uLongf>(", text.size(), ")"));
  }
  return text;
}

Tabelle parse(std::string_view name, std::string_view text) {
  const auto lines = split(text, '\n');
  Tabelle tabelle;
  std::vector<std::vector<std::string>*> columns;
  for (const auto& header : split(lines.front(), kCellSeparator)) {
    columns.push_back(&tabelle[std::string(trim(header))]);
  }
  for (const auto& line : std::span(lines).subspan(1)) {
    if (line.empty()) continue;
    const auto cells = split(line, kCellSeparator);
    if (cells.size() != columns.size()) {
      throw std::runtime_error(
          concat("Erroneous csv-file ", name, " values ", line, " do not correspond to header size ", columns.size()));
    }
    for (std::size_t i = 0; i < cells.size(); ++i) columns[i]->emplace_back(trim(cells[i]));
  }
  return tabelle;
}

}  // namespace

const std::vector<std::string>& getSpalte(const Tabelle& tabelle, std::string_view name) {
  return lookUp(tabelle, name);
}

ITableCache::ITableCache(std::span<const TabellenBeschreibung> beschreibungen) {
  for (const TabellenBeschreibung& beschreibung : beschreibungen) {
    tabellen_.emplace(beschreibung.name, parse(beschreibung.name, unpack(beschreibung)));
  }
}

const Tabelle& ITableCache::getTable(std::string_view name) const { return lookUp(tabellen_, name); }

}  // namespace sivrelrules_54_0
