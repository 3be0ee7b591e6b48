#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>

#include "phone/phone.h"

// Every figure is a ratio against a floor measured in the same run, so that it means the same on any machine.
namespace Zandory::Bench {

/// Runs `floor` and `subject` in turn in every iteration, after one round that does not count. Reports the median
/// milliseconds of each, their ratio, and the ratio aimed at.
void compare(benchmark::State& state, const std::function<void()>& subject, const std::function<void()>& floor,
             double aim);

/// The same for two that time themselves, and give their milliseconds.
void compare_timed(benchmark::State& state, const std::function<double()>& subject,
                   const std::function<double()>& floor, double aim);

double milliseconds_of(const std::function<void()>& work);

/// A folder that goes with this.
struct ScratchFolder {
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder();

  std::filesystem::path path;
};

/// The whole engine on a 720 by 1280 screen, not yet started.
struct Rig {
  explicit Rig(Host::Options options = {});

  /// Runs a frame and waits until it has been drawn.
  void frame();

  ScratchFolder folder;
  Host::HeadlessContext context;
  Host::Phone phone;
};

}  // namespace Zandory::Bench

#define ZANDORY_BENCH(function, iterations) BENCHMARK(function)->Iterations(iterations)->Unit(benchmark::kMillisecond)
