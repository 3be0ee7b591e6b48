/*
 * Times a subject and a floor alternately and reports their medians and ratio as counters on the
 * benchmark state. Plain work is wrapped in a steady-clock timer and goes the same way as work
 * that times itself. The rig pairs a headless engine with a scratch data folder.
 */
#include "ratio.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace Zandory::Bench {
namespace {

// Needs at least one value. With an even count it takes the upper middle: of four sorted values,
// the third.
double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

Host::Options in_folder(Host::Options options, const std::filesystem::path& folder) {
  options.data = folder;
  return options;
}

}  // namespace

void compare(benchmark::State& state, const std::function<void()>& subject, const std::function<void()>& floor,
             double aim) {
  compare_timed(
      state, [&] { return milliseconds_of(subject); }, [&] { return milliseconds_of(floor); }, aim);
}

void compare_timed(benchmark::State& state, const std::function<double()>& subject,
                   const std::function<double()>& floor, double aim) {
  // The floor goes first, here and in the loop, because a subject may hand back a figure that the
  // floor's run has just stored.
  floor();
  subject();
  // A benchmark that could not run has said why, and has no figures.
  if (state.error_occurred()) return;
  std::vector<double> floors, subjects;
  while (state.KeepRunning()) {
    floors.push_back(floor());
    subjects.push_back(subject());
  }
  state.counters["ms"] = median(subjects);
  state.counters["floor_ms"] = median(floors);
  state.counters["ratio"] = median(subjects) / median(floors);
  state.counters["aim"] = aim;
}

double milliseconds_of(const std::function<void()>& work) {
  const auto began = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

ScratchFolder::ScratchFolder() {
  std::string name = std::filesystem::temp_directory_path() / "zandory-bench-XXXXXX";
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot create " + name);
  path = name;
}

ScratchFolder::~ScratchFolder() {
  // Taking an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

// The folder is a member declared before the phone, so its path exists here and it is removed only
// after the phone is gone.
Rig::Rig(Host::Options options) : phone(in_folder(std::move(options), folder.path)) {}

void Rig::frame() {
  phone.frame();
  glFinish();
}

}  // namespace Zandory::Bench
