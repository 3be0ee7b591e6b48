#include "ratio.h"

namespace Zandory::Bench {
namespace {

void start_up_against_making_the_gl_context(benchmark::State& state) {
  const auto start_up = [] {
    Rig rig;
    return milliseconds_of([&] {
      rig.phone.start();
      rig.frame();
    });
  };
  const auto make_context = [] {
    std::optional<Host::HeadlessContext> context;
    return milliseconds_of([&] { context.emplace(); });
  };
  compare_timed(state, start_up, make_context, 3);
}
ZANDORY_BENCH(start_up_against_making_the_gl_context, 10);

}  // namespace
}  // namespace Zandory::Bench
