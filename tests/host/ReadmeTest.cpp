/*
 * Runs the example that the build takes from README.md inside the source directory, goes back, and
 * expects a TeleNummer in the result.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "host/Files.h"
#include "host/Session.h"

namespace {

TEST(Readme, ItsExampleProcessesADeclaration) {
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(NORV_SOURCE_DIR);
#include "ReadmeExample.inc"  // The build cuts it out of README.md.
  std::filesystem::current_path(before);

  EXPECT_THAT(processed, testing::HasSubstr("<TeleNummer>"));
}

}  // namespace
