#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sivrelrules_54_0 {

/// A table as a rule set carries it: a line of column names, then one line per row, all separated by ";".
struct TabellenBeschreibung {
  std::string_view name;
  std::size_t laenge = 0;  ///< Of the text, in bytes.
  std::string_view daten;  ///< The text as a zlib stream.
};

/// The cells of each column in row order, by the column's name.
using Tabelle = std::map<std::string, std::vector<std::string>, std::less<>>;

/// Throws std::out_of_range for an unknown name.
const std::vector<std::string>& getSpalte(const Tabelle& tabelle, std::string_view name);

/// The tables of a rule set, unpacked once. Read-only, so any thread may ask.
class ITableCache {
 public:
  /// Of two tables with one name the first stays. Throws std::runtime_error for a damaged table.
  explicit ITableCache(std::span<const TabellenBeschreibung> beschreibungen);
  virtual ~ITableCache() = default;

  /// Throws std::out_of_range for an unknown name.
  const Tabelle& getTable(std::string_view name) const;

 private:
  std::map<std::string, Tabelle, std::less<>> tabellen_;
};

}  // namespace sivrelrules_54_0
