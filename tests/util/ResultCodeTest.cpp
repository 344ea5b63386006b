/*
 * Checks the names of result codes, with one fallback text for codes without a name, and the
 * defaults of NorvException.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "util/NorvException.h"
#include "util/ResultCode.h"

namespace norv::util {
namespace {

TEST(ResultCodes, AreNamedOnlyOnAnExactMatch) {
  // 610001004 lies between codes that have names, so a lookup that settles for a neighbour would
  // fail.
  const std::pair<ResultCode, const char*> names[] = {
      {0, "NORV_OK"},
      {610001404, "NORV_GLOBAL_UTI_COUNTRY_NOT_SUPPORTED"},
      {610101524, "NORV_TRANSFER_EID_NPABLOCKIERT"},
      {610201016, "NORV_CRYPT_ERROR_CREATE_KEY"},
      {610301110, "NORV_IO_READER_MEHRFACHE_NUTZDATENBLOCK_ELEMENTE"},
      {610001004, "UNKNOWN_ERROR_CODE"},
      {-1, "UNKNOWN_ERROR_CODE"},
  };
  for (const auto& [code, name] : names) EXPECT_STREQ(resultCodeName(code), name);

  std::ostringstream out;
  // The stream is returned, so output can continue behind the name.
  writeResultCodeName(out << '<', 610501002) << '>';
  EXPECT_EQ(out.str(), "<NORV_PRINT_DRUCKVORLAGE_NICHT_GEFUNDEN>");
}

TEST(NorvException, HasADefaultCodeAndSurvivesANullMessage) {
  const exception::NorvException failure(static_cast<const char*>(nullptr));
  EXPECT_EQ(failure.getErrorCode(), 610001001);
  EXPECT_STREQ(failure.what(), "");
}

}  // namespace
}  // namespace norv::util
