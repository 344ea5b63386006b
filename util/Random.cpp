#include "util/Random.h"

#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "util/MD5.h"
#include "util/NorvDate.h"
#include "util/OperatingSystem.h"
#include "util/Strings.h"

namespace norv::util {
namespace {

constexpr std::string_view kAlphabet = "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ";
constexpr int kMaxAttempts = 100'000;

std::uint32_t makeSeed() {
  std::string bytes;
  const auto appendLittleEndian = [&bytes](auto value) {
    for (std::size_t i = 0; i < sizeof value; ++i) bytes += static_cast<char>(value >> 8 * i);
  };
  appendLittleEndian(NorvDate().getMilliseconds());
  appendLittleEndian(processId());
  appendLittleEndian(processorTime());

  digest::MD5 md5;
  const std::uint8_t* const mixed = md5.digest(bytes.data(), 0, bytes.size());
  return mixed[0] | mixed[1] << 8 | mixed[2] << 16 | std::uint32_t{mixed[3]} << 24;
}

}  // namespace

Random::Random() : engine_(makeSeed()) {}

int Random::randomInt(int min, int max) {
  if (min >= max) throw std::range_error("Zufallszahl im ungueltigen Intervall angefordert: min ist nicht kleiner max");
  return std::uniform_int_distribution<int>(min, max - 1)(engine_);
}

int Random::randomInt() { return std::uniform_int_distribution<int>()(engine_); }

std::string Random::randomString(std::size_t length, const std::set<std::string>& wordsToAvoid) {
  std::string text;
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    while (text.size() < length) text += kAlphabet[randomInt(0, kAlphabet.size())];
    for (const std::string& word : wordsToAvoid) {
      if (contains(text, word)) text = removeAll(text, word);
    }
    if (text.size() == length) return text;
  }
  throw std::runtime_error("Zufallstext ohne die ausgeschlossenen Woerter konnte nicht erzeugt werden");
}

}  // namespace norv::util
