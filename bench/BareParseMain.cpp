// bare_parse FILE: starts Xerces, parses the file once, and does nothing else.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <xercesc/util/PlatformUtils.hpp>

#include "bench/BareParse.h"

int main(int argc, char** argv) {
  std::FILE* file = argc == 2 ? std::fopen(argv[1], "rb") : nullptr;
  if (!file) return EXIT_FAILURE;
  std::string xml;
  char buffer[BUFSIZ];
  while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, file)) xml.append(buffer, count);
  std::fclose(file);

  xercesc::XMLPlatformUtils::Initialize();
  norv::bench::bareParse(xml);
  xercesc::XMLPlatformUtils::Terminate();
}
