#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "host/Session.h"
#include "tests/support/Examples.h"
#include "tests/support/HostServices.h"

namespace norv::test {

using host::Filing;
using host::Session;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

/// The built library in the stand-in host, whose warnings and errors go to `log_`.
class LoadedPlugin : public testing::Test {
 protected:
  const host::Plugin plugin_;
  CapturedLog log_{iface::LogLevel::warning};
  Session session_{plugin_};
};

/// The error numbers of the header checks, then the key of each finding.
inline std::vector<std::string> keysOf(Filing& filing) {
  std::vector<std::string> keys;
  for (const auto number : filing.getResults().errorNumbers) keys.push_back(std::to_string(static_cast<int>(number)));
  for (const host::Finding& finding : filing.getResults().findings) keys.push_back(finding.key);
  return keys;
}

}  // namespace norv::test
