#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "util/Concat.h"

namespace norv::fuzz {

/// Ends the run, so that libFuzzer keeps the input, unless the property holds.
template <class... Details>
void require(bool holds, std::string_view property, const Details&... details) {
  if (holds) return;
  std::fputs(util::concat("Violated: ", property, '\n', details..., '\n').c_str(), stderr);
  std::abort();
}

}  // namespace norv::fuzz
