#include <gmock/gmock.h>
#include <xercesc/util/PlatformUtils.hpp>

// Starting Xerces is the host's job, so here it is ours.
int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  xercesc::XMLPlatformUtils::Initialize();
  const int result = RUN_ALL_TESTS();
  xercesc::XMLPlatformUtils::Terminate();
  return result;
}
