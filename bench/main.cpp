// Runs the benchmarks as Google Benchmark's own main does, but a benchmark that cannot run fails the program.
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
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  if (reporter.failures > 0) std::cerr << "zandory-bench: " << reporter.failures << " benchmark(s) could not run\n";
  return reporter.failures > 0 ? 1 : 0;
}
