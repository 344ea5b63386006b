/*
 * Checks reading a version of four numbers from text and comparing two versions.
 */
#include <gtest/gtest.h>

#include "util/Version.h"

namespace norv::util {
namespace {

TEST(Version, ReadsNumbersBetweenAnySeparators) {
  // 32768 is above the limit of 32767, so reading ends there and the later parts are 0.
  const struct {
    const char *text, *written;
    bool complete;
  } cases[] = {
      {"2025, 43, 2, 4", "2025, 43, 2, 4", true}, {"v1-2_003 32767", "1, 2, 3, 32767", true},
      {"1.2.3.4.99999", "1, 2, 3, 4", true},      {"1.2", "1, 2, 0, 0", false},
      {"1.32768.3.4", "1, 0, 0, 0", false},       {"none", "", false},
  };
  for (const auto& [text, written, complete] : cases) {
    // The nines would show if parse kept old parts after a failure.
    Version version(9, 9, 9, 9);
    EXPECT_EQ(version.parse(text), complete) << text;
    EXPECT_EQ(version.toString(), written);
  }
}

TEST(Version, ComparesPartByPartAsNumbers) {
  EXPECT_EQ(Version::compare(Version("1.2.3.4"), Version("1.2.3.10")), -1);
  EXPECT_EQ(Version::compare(Version("1.2.3.4.5"), Version(1, 2, 3, 4)), 0);
  // The second part decides, so the sevens do not matter.
  EXPECT_EQ(Version::compare(Version(1, 0, 0, 0), Version(1, -1, 7, 7)), 1);
}

}  // namespace
}  // namespace norv::util
