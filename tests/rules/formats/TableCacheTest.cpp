/*
 * Builds caches from compressed CSV texts and compares what they hold or throw. Unpacking and
 * parsing happen while the cache is constructed, so damaged data fails there, before a table is
 * asked for.
 */
#include <gmock/gmock.h>

#include "tests/support/PackedTable.h"

namespace sivrelrules_54_0::test {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

TEST(TableCache, ReadsTrimmedColumnsAndKeepsTheFirstOfAName) {
  const PackedTable first("A; B\r\n1;x\r\n\n 2 ;\n");
  const PackedTable second("C\n3");
  const ITableCache cache({{first.beschreibung(), second.beschreibung()}});
  // The blank line is skipped, " 2 ;" still yields a second, empty value, and the later table of
  // the same name neither replaces nor extends the first.
  EXPECT_EQ(cache.getTable("T"), (Tabelle{{"A", {"1", "2"}}, {"B", {"x", ""}}}));
  EXPECT_THAT([&] { cache.getTable("U"); }, ThrowsMessage<std::out_of_range>(StrEq("invalid map<K, T> key")));
}

TEST(TableCache, RefusesDamagedTables) {
  EXPECT_THAT(
      [] { PackedTable("A;B\n1").cache(); },
      ThrowsMessage<std::runtime_error>(StrEq("Erroneous csv-file T values 1 do not correspond to header size 2")));

  const PackedTable table("A\n1");
  TabellenBeschreibung beschreibung = table.beschreibung();
  // "A\n1" unpacks to 3 bytes, so a stated length of 4 is refused even though zlib reports
  // success.
  beschreibung.laenge = 4;
  EXPECT_THAT(
      [&] {
        ITableCache({&beschreibung, 1});
      },
      ThrowsMessage<std::runtime_error>(StrEq("0 != Z_OK || 3 != static_cast<uLongf>(4)")));
  beschreibung.daten = "no zlib";
  EXPECT_THROW(ITableCache({&beschreibung, 1}), std::runtime_error);
}

}  // namespace
}  // namespace sivrelrules_54_0::test
