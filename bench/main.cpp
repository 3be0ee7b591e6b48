// Runs the benchmarks as Google Benchmark's own main does, but a benchmark that cannot run, or a filter that matches
// none, fails the program.
#include <benchmark/benchmark.h>

#include <cstring>
#include <iostream>

namespace {

class CountingFailures : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) failures += run.error_occurred;
    ConsoleReporter::ReportRuns(runs);
  }

  int failures = 0;
};

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::cout << "zandory-bench [OPTIONS]: measures the engine, each figure as a ratio against a floor measured in "
                   "the same run. With no filter it runs every benchmark.\n";
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  CountingFailures reporter;
  // Google Benchmark has said already when the filter matches nothing; that too is a run that measured nothing.
  const std::size_t matched = benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  if (matched == 0) return 1;
  if (reporter.failures > 0) std::cerr << "zandory-bench: " << reporter.failures << " benchmark(s) could not run\n";
  return reporter.failures > 0 ? 1 : 0;
}
