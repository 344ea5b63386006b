/*
 * Compresses a text with zlib once, in the constructor, and then hands it out as a table
 * description or as a cache with that one table.
 */
#pragma once

#include <string>
#include <string_view>

#include <zlib.h>

#include "rules/formats/ITableCache.h"

namespace sivrelrules_54_0::test {

/// A table named "T", compressed as a rule set carries it.
class PackedTable {
 public:
  explicit PackedTable(std::string_view text) : laenge_(text.size()), daten_(compressBound(text.size()), '\0') {
    // compress() reads size as the room in the buffer and overwrites it with the number of bytes
    // written.
    uLongf size = daten_.size();
    compress(reinterpret_cast<Bytef*>(daten_.data()), &size, reinterpret_cast<const Bytef*>(text.data()), text.size());
    daten_.resize(size);
  }

  TabellenBeschreibung beschreibung() const { return {.name = "T", .laenge = laenge_, .daten = daten_}; }
  ITableCache cache() const { return ITableCache({{beschreibung()}}); }

 private:
  std::size_t laenge_;
  std::string daten_;
};

}  // namespace sivrelrules_54_0::test
