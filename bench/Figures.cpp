/*
 * Registers rows with Google Benchmark and prints their ratios against their targets. For a
 * selected row, measure() prepares the sampler, collects the samples and passes the median and
 * quartiles on as named counters, which Table looks up by the same names. The library's own
 * timings are not printed; times come from microseconds(). An exception ends only the row it
 * happens in.
 */
#include "bench/Figures.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

namespace norv::bench {
namespace {

double ratioOf(const Figure& figure) { return figure.measured / figure.reference; }

// The try around the whole body also covers prepare(), so a failed setup is reported like failed
// work.
void measure(benchmark::State& state, const Row& row) try {
  const Sampler sample = row.prepare();
  std::vector<Figure> samples;
  while (state.KeepRunning()) samples.push_back(sample());
  // Sorted by ratio, so the indexes below pick its quartiles: of 201 samples those at 50, 100 and
  // 150.
  std::ranges::sort(samples, {}, ratioOf);

  const Figure& median = samples[samples.size() / 2];
  // A counter holds just a number, so the kind of bound travels as the name of the last one.
  state.counters = {{"measured", median.measured},
                    {"reference", median.reference},
                    {"ratio", ratioOf(median)},
                    {"lowerQuartile", ratioOf(samples[samples.size() / 4])},
                    {"upperQuartile", ratioOf(samples[samples.size() * 3 / 4])},
                    {row.target.bound == Target::Bound::atMost ? "atMost" : "atLeast", row.target.ratio}};
  state.SetLabel(row.unit);
} catch (const std::exception& error) {
  state.SkipWithError(error.what());
}

class Table final : public benchmark::BenchmarkReporter {
 public:
  bool complete() const { return complete_; }

  bool ReportContext(const Context& context) override {
    PrintBasicContext(&GetErrorStream(), context);
    std::printf("\n%-40s %10s %10s %2s %7s %16s  %s\n", "", "measured", "against", "", "ratio", "middle half",
                "target");
    return true;
  }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration) print(run);
    }
    std::fflush(stdout);
  }

 private:
  void print(const Run& run) {
    std::printf("%-40s ", run.run_name.function_name.c_str());
    // A failed run has no counters, and at() below would throw.
    if (run.error_occurred) {
      complete_ = false;
      std::printf("failed: %s\n", run.error_message.c_str());
      return;
    }
    const auto value = [&](const char* counter) -> double { return run.counters.at(counter); };
    const bool upperBound = run.counters.contains("atMost");
    const double target = value(upperBound ? "atMost" : "atLeast");
    const bool met = upperBound ? value("ratio") <= target : value("ratio") >= target;
    std::printf("%10.1f %10.1f %-2s %7.2f %7.2f to %5.2f  %s %-4g %s\n", value("measured"), value("reference"),
                run.report_label.c_str(), value("ratio"), value("lowerQuartile"), value("upperQuartile"),
                upperBound ? "<=" : ">=", target, met ? "met" : "MISSED");
  }

  bool complete_ = true;
};

/// A function that gives the microseconds per call, over a batch of calls.
auto batchTimer(Work work) {
  constexpr double kBatchMicroseconds = 4000;
  work();  // The first call also builds what is built on first use.
  // Rounded up, so there is at least one call: work of 300 us gives 14 calls, work of 9000 us
  // gives 1.
  const int calls = static_cast<int>(std::ceil(kBatchMicroseconds / microseconds(work)));
  return [work = std::move(work), calls] {
    const auto batch = [&] {
      for (int call = 0; call < calls; ++call) work();
    };
    return microseconds(batch) / calls;
  };
}

}  // namespace

// One iteration is one sample, so the count is fixed here and not left to the library.
void add(const Row& row) { benchmark::RegisterBenchmark(row.name.c_str(), measure, row)->Iterations(row.samples); }

bool runAndPrint() {
  Table table;
  // The library returns how many benchmarks matched, so a filter that selects none gives false
  // too.
  return benchmark::RunSpecifiedBenchmarks(&table) > 0 && table.complete();
}

double microseconds(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

Sampler compareTimes(Work work, Work reference) {
  // Both batch sizes are settled here, before the first sample. The braces fix the order: `work`
  // runs before `reference`.
  return [work = batchTimer(std::move(work)), reference = batchTimer(std::move(reference))] {
    return Figure{.measured = work(), .reference = reference()};
  };
}

}  // namespace norv::bench
