#pragma once

#include <functional>
#include <string>

namespace norv::bench {

/// Something measured, and what it is held against. Their ratio has a target.
struct Figure {
  double measured = 0;
  double reference = 0;
};

struct Target {
  enum class Bound { atMost, atLeast };
  Bound bound;
  double ratio;
};
constexpr Target atMost(double ratio) { return {Target::Bound::atMost, ratio}; }
constexpr Target atLeast(double ratio) { return {Target::Bound::atLeast, ratio}; }

using Work = std::function<void()>;
/// Measures both sides of a figure once, one right after the other, so that other load on the machine hits them alike.
using Sampler = std::function<Figure()>;

struct Row {
  std::string name;
  std::string unit;
  Target target;
  /// The table shows the sample whose ratio is the median.
  int samples;
  /// Not timed, and called only if the row is selected. It and the sampler throw when the work goes wrong.
  std::function<Sampler()> prepare;
};

/// Makes the row a benchmark.
void add(const Row& row);

/// Runs the benchmarks that the command line selects and prints their table. False when one could not be measured;
/// a missed target is only marked.
bool runAndPrint();

/// The wall time of one call.
double microseconds(const Work& work);

/// Samples the microseconds per call of both, each over enough calls in a row to run on warm caches.
Sampler compareTimes(Work work, Work reference);

}  // namespace norv::bench
