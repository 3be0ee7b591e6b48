#include <cstdio>

#include "ratio.h"

namespace Zandory::Bench {
namespace {

/// In a process of its own each time: in this one the driver is loaded already.
void start_up_against_making_the_gl_context(benchmark::State& state) {
  const ScratchFolder folder;
  const std::string command = "'" COLD_START "' '" + folder.path.string() + "'";
  double context = 0, engine = 0;
  const auto run = [&] {
    const std::unique_ptr<FILE, decltype(&pclose)> output(popen(command.c_str(), "r"), pclose);
    if (std::fscanf(output.get(), "%lf %lf", &context, &engine) != 2) state.SkipWithError("the engine did not start");
    return context;
  };
  compare_timed(
      state, [&] { return engine; }, run, 3);
}
ZANDORY_BENCH(start_up_against_making_the_gl_context, 10);

}  // namespace
}  // namespace Zandory::Bench
