#pragma once

#include <cstddef>
#include <random>
#include <set>
#include <string>

namespace norv::util {

/// Random numbers and texts, seeded from the time and the process: not for secrets. Belongs to one thread.
class Random {
 public:
  Random();

  /// From min to max - 1. Throws std::range_error unless min is below max.
  int randomInt(int min, int max);
  /// Any int that is not negative.
  int randomInt();
  /// Digits and capitals without "0" and "O", in which none of the words occurs. Throws std::runtime_error when the
  /// words leave next to no such text.
  std::string randomString(std::size_t length, const std::set<std::string>& wordsToAvoid = {});

 private:
  std::mt19937 engine_;
};

}  // namespace norv::util
