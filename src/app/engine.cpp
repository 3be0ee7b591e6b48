/*
 * Runs one action at a time behind a busy flag; what arrives meanwhile is queued until the next
 * frame, which runs it before the runtime moves on.
 */
#include "app/engine.h"

#include <utility>

#include "app/configuration.h"
#include "app/scenes/scenes.h"
#include "assets/bundle_records.h"
#include "platform/core/log.h"

namespace Zandory {

Engine::Engine(const ZandoryConfig& config) {
  configure(config);
  add_bundle_types();
  add_scenes();
}

// The runtime is destroyed before the queue, so calls it causes are still queued, and never run.
Engine::~Engine() { busy_ = true; }

void Engine::perform(std::function<void()> action) {
  if (busy_) {
    deferred_.push_back(std::move(action));
  } else {
    run(action);
  }
}

void Engine::frame(double seconds) {
  // Takes the whole queue first, so an action deferred by one of these waits for the next frame.
  for (const auto& action : std::exchange(deferred_, {})) run(action);
  run([&] { runtime_.frame(seconds); });
}

void Engine::run(const std::function<void()>& action) {
  busy_ = true;
  guarded("A call into the engine", action);
  busy_ = false;
}

}  // namespace Zandory
