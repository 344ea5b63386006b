// The speed targets, measured through the loaded plug-in with only errors logged.
//
// An envelope's "floor" is two bare Xerces passes over it: the design parses twice, so nothing can be much faster.
#include <cstdlib>
#include <filesystem>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include "bench/BareParse.h"
#include "bench/ChildProcess.h"
#include "bench/Figures.h"
#include "host/Session.h"
#include "tests/support/Examples.h"
#include "tests/support/TemporaryDirectory.h"
#include "util/Concat.h"

namespace norv::bench {
namespace {

using host::Filing;
using host::Session;
using util::concat;

constexpr const char* kSmallFirm = "small-firm.xml";
constexpr const char* kFull = "full.xml";
// For the programs that run as processes of their own, and for copying.
constexpr const char* kSmallFirmPath = NORV_SOURCE_DIR "/examples/small-firm.xml";

// Loaded at the first call and then shared by all sessions.
const host::Plugin& plugin() {
  static const host::Plugin loaded;
  return loaded;
}

/// Work that ends early would make a fine figure, so every result is checked.
void expect(ResultCode expected, ResultCode code) {
  if (code != expected) throw std::runtime_error(concat("result code ", code, " in place of ", expected));
}

// The work keeps its own copy of the envelope, since it outlives the argument.
Work floorOf(const std::string& envelope) {
  return [envelope] {
    bareParse(envelope);
    bareParse(envelope);
  };
}

/// With a service of its own. Includes copying the envelope, and freeing all that was made of it.
Work readAndProcess(const std::string& envelope, ResultCode verdict = NORV_OK) {
  // The session is made once, outside the calls, and shared by all copies of the work, as
  // std::function needs something that can be copied.
  return [=, session = std::make_shared<Session>(plugin())] {
    Filing filing(envelope);
    expect(verdict, session->check(filing));
  };
}

// The check runs once, up front, so that the work is the writing alone, repeated on the same
// filing.
Work write(const std::string& envelope) {
  const auto session = std::make_shared<Session>(plugin());
  const auto filing = std::make_shared<Filing>(envelope);
  expect(NORV_OK, session->check(*filing));
  return [=] { expect(NORV_OK, session->write(*filing)); };
}

/// Includes reading the template and saving the file.
Work print(const std::string& envelope) {
  const auto folder = std::make_shared<test::TemporaryDirectory>();
  const auto session = std::make_shared<Session>(plugin());
  const auto filing = std::make_shared<Filing>(envelope);
  filing->requestPrint(*folder / "print.pdf");
  expect(NORV_OK, session->check(*filing));
  // The body does not use `folder`; capturing it keeps the directory object alive as long as the
  // work that saves into it.
  return [folder, session, filing] { expect(NORV_OK, session->print(*filing)); };
}

using WorkOn = Work (*)(const std::string& envelope);
// WorkOn is a plain function pointer, and a default argument is not part of a function's type, so
// readAndProcess needs this wrapper.
constexpr WorkOn kReadAndProcess = [](const std::string& envelope) { return readAndProcess(envelope); };

// Gives a prepare function, so the example is read only when the row is selected. `example` is
// kept as a pointer and must outlive the registration, as the constants above do.
auto againstFloor(WorkOn workOn, const char* example) {
  return [=] { return compareTimes(workOn(test::example(example)), floorOf(test::example(example))); };
}

/// How many times as much eight threads get done as one.
double speedUp(WorkOn workOn, const std::string& envelope) {
  constexpr int kThreads = 8;
  constexpr std::size_t kBytesPerThread = 2'000'000;
  // Each thread makes its own work, and with it its own session where there is one. That setup is
  // part of the measured time.
  const auto share = [&] {
    const Work work = workOn(envelope);
    // Whole envelopes until the bytes are reached: one of 300,000 bytes is worked on 7 times. An
    // empty envelope would never end the loop.
    for (std::size_t done = 0; done < kBytesPerThread; done += envelope.size()) work();
  };
  const auto timeOn = [&](int threadCount) {
    return microseconds([&] {
      std::vector<std::future<void>> threads(threadCount);
      // The policy forces real threads; the default one may put the shares off until get() and run
      // them one after another.
      for (auto& thread : threads) thread = std::async(std::launch::async, share);
      // get() also rethrows what a thread threw, so that a wrong result fails the row.
      for (auto& thread : threads) thread.get();
    });
  };
  // Eight threads do eight shares. If one share alone takes 100 ms and eight at once take 125 ms,
  // the speed-up is 8 * 100 / 125 = 6.4.
  return kThreads * timeOn(1) / timeOn(kThreads);
}

// The bare parse is put through the same test, so that limits of the machine, such as few cores,
// lower both sides.
auto speedUpAgainstFloor(const char* example) {
  return [=]() -> Sampler {
    return [envelope = test::example(example)] {
      return Figure{.measured = speedUp(kReadAndProcess, envelope), .reference = speedUp(floorOf, envelope)};
    };
  };
}

/// Reading and processing the small firm with 100,000 more elements, against 10,000.
auto growth(std::string (*element)(int number)) {
  // With linear cost the ratio stays near 10, or below it, as the small firm itself counts on both
  // sides. Quadratic cost would drive it towards 100, far over the target of 15.
  const auto workWith = [=](int count) {
    std::string elements;
    for (int number = 1; number <= count; ++number) elements += element(number);
    const std::string annex = concat("<FV><Aufst_aller_vertr_Unt>", elements, "</Aufst_aller_vertr_Unt></FV>");
    // These envelopes have to be rejected with exactly this code; even NORV_OK would fail the row.
    return readAndProcess(test::smallFirmEnvelope({{"Vorsatz", annex + '%'}}), NORV_GLOBAL_PRUEF_FEHLER);
  };
  return [=] { return compareTimes(workWith(100'000), workWith(10'000)); };
}

std::string unknownElement(int) { return "<Unbekannt>1</Unbekannt>"; }
// Every element has a name of its own, U1 to U100000, where unknownElement repeats a single one.
// The two rows thus tell the cost of many elements from that of many names.
std::string unknownName(int number) { return concat("<U", number, ">1</U", number, '>'); }
std::string representedFirm(int number) { return concat("<Einz><E3300201>Firma ", number, "</E3300201></Einz>"); }

Sampler wholeProcessTime() {
  const auto run = [](const std::vector<std::string>& commandLine) -> Work {
    // Each call starts a new process, so start and end count on both sides. finish() throws at a
    // nonzero status, so a program that fails early cannot pass for a fast one.
    return [=] { ChildProcess(commandLine).finish(); };
  };
  return compareTimes(run({NORV_PROGRAM, "process", kSmallFirmPath}), run({NORV_BARE_PARSE_PROGRAM, kSmallFirmPath}));
}

/// Has one `norv process` check the small firm over and over, and looks at its memory when each number of files is
/// done.
std::vector<double> megabytesAfter(const std::vector<std::size_t>& fileCounts, const char* key) {
  const test::TemporaryDirectory folder;
  const std::string file = folder / kSmallFirm;
  std::filesystem::copy_file(kSmallFirmPath, file);

  // A named pipe as the next file makes the program stand still.
  const auto pipeAfter = [&](std::size_t count) { return folder / concat(count); };
  std::vector<std::string> commandLine{NORV_PROGRAM, "process"};
  const std::size_t firstFile = commandLine.size();
  for (const std::size_t count : fileCounts) {
    // Counts must rise, because a smaller one would cut entries off. For 1,000 and 20,000 the list
    // gets 1,000 files, a pipe, 18,999 files and a second pipe: the first pipe delivers the small
    // firm too and counts as a file.
    commandLine.resize(firstFile + count, file);
    commandLine.push_back(pipeAfter(count));
    if (::mkfifo(commandLine.back().c_str(), S_IRUSR | S_IWUSR) != 0) throw std::runtime_error("cannot make a pipe");
  }

  // Declared after the folder, so that on an exception the program is killed before the directory
  // object goes.
  ChildProcess norv(commandLine);
  std::vector<double> sizes;
  // The pipes are served in the order in which they stand on the command line.
  for (const std::size_t count : fileCounts) {
    norv.holdAt(pipeAfter(count), test::example(kSmallFirm), [&] { sizes.push_back(norv.megabytes(key)); });
  }
  norv.finish();
  return sizes;
}

// The reference is a fixed limit and not a measurement: a ratio of 0.8 means 32 MB.
Sampler peakMemory() {
  constexpr double kAllowedMegabytes = 40;
  return [] { return Figure{.measured = megabytesAfter({1}, "VmHWM")[0], .reference = kAllowedMegabytes}; };
}

// Both sizes come from the same process. The first is taken after 1,000 files, so that what fills
// up early does not count as growth.
Sampler memoryGrowth() {
  return [] {
    const std::vector<double> sizes = megabytesAfter({1'000, 20'000}, "VmRSS");
    return Figure{.measured = sizes[1], .reference = sizes[0]};
  };
}

void addRows() {
  // A compareTimes sample takes about 4 ms a side, or one call if that is longer. A speed-up
  // sample works through nine shares a side, one alone and eight together, so those rows take
  // fewer samples.
  const Row rows[] = {
      {"read and process small firm : floor", "us", atMost(2.5), 201, againstFloor(kReadAndProcess, kSmallFirm)},
      {"read and process full : floor", "us", atMost(2.5), 201, againstFloor(kReadAndProcess, kFull)},
      {"write small firm : floor", "us", atMost(1), 101, againstFloor(write, kSmallFirm)},
      {"write full : floor", "us", atMost(1), 101, againstFloor(write, kFull)},
      {"print small firm : floor", "us", atMost(120), 101, againstFloor(print, kSmallFirm)},
      {"8 threads' speed-up, small firm : floor", "x", atLeast(0.8), 11, speedUpAgainstFloor(kSmallFirm)},
      {"8 threads' speed-up, full : floor", "x", atLeast(0.8), 11, speedUpAgainstFloor(kFull)},
      {"unknown elements 100,000 : 10,000", "us", atMost(15), 9, growth(unknownElement)},
      {"unknown names 100,000 : 10,000", "us", atMost(15), 9, growth(unknownName)},
      {"surplus repetitions 100,000 : 10,000", "us", atMost(15), 9, growth(representedFirm)},
      {"whole process : bare Xerces program", "us", atMost(2), 201, wholeProcessTime},
      {"whole process, peak resident : limit", "MB", atMost(1), 3, peakMemory},
      {"resident after 20,000 : 1,000 files", "MB", atMost(1), 1, memoryGrowth},
  };
  for (const Row& row : rows) add(row);
}

}  // namespace
}  // namespace norv::bench

int main(int argc, char** argv) {
  // Takes the library's own options out of argv, so that whatever is left is unknown.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  // Must come before the rows run: bareParse needs Xerces started, and loading should not count in
  // any figure.
  norv::bench::plugin();  // Also starts Xerces.
  norv::bench::addRows();
  return norv::bench::runAndPrint() ? EXIT_SUCCESS : EXIT_FAILURE;
}
