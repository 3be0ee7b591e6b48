/*
 * Offers the engine to a host as plain C functions round a single Engine pointer. zandory_start
 * creates it and loads the first scene, zandory_frame advances it and zandory_stop deletes it; the
 * rest pass on input, messages and device states. Every call but the start first asks running() or
 * the stricter idle(), and one that comes at the wrong time is reported and dropped.
 */
#include <zandory/zandory.h>

#include <cmath>
#include <optional>

#include "app/configuration.h"
#include "app/engine.h"
#include "app/scenes/scenes.h"
#include "platform/core/scenes.h"
#include "platform/core/world.h"
#include "platform/device/device.h"
#include "platform/input/input.h"

using namespace Zandory;

namespace {

/// Deliberately never destroyed at exit: by then the GL context and the host's functions may have gone.
Engine* engine = nullptr;
/// The last configuration's callbacks, so that a call made at the wrong time still gets its line.
ZandoryConfig callbacks{};

void complain(std::string_view line) { tell_host(callbacks, ZANDORY_FAULT, line); }

bool running(const char* function) {
  if (!engine) complain(fmt::format("{} was called while the engine is not running", function));
  return engine != nullptr;
}

// Stricter than running(): a frame must not begin inside another, and the engine must not be
// deleted while its own code is still on the stack below a host's function.
bool idle(const char* function) {
  if (!running(function)) return false;
  if (engine->busy()) complain(fmt::format("{} was called from inside one of the host's functions", function));
  return !engine->busy();
}

void change_device_state(ZandoryDeviceState state, int value) {
  if (state == ZANDORY_FOCUS) return device().focus_changed.raise(value != 0);
  if (state == ZANDORY_PAUSED) return device().pause_changed.raise(value != 0);
  if (state == ZANDORY_LOW_MEMORY) return device().low_memory.raise();
  // One test catches both unknown states and network values out of range, so the cast below sees
  // only values between the two named limits.
  if (state != ZANDORY_NETWORK || value < ZANDORY_NO_NETWORK || value > ZANDORY_MOBILE_NETWORK) {
    return log_fault("There is no device state {} with the value {}", static_cast<int>(state), value);
  }
  device().reachability = static_cast<Reachability>(value);
}

}  // namespace

int32_t zandory_start(const ZandoryConfig* config) {
  if (engine) {
    // The callbacks are not replaced yet, so this line goes to the host that started the running
    // engine.
    complain("zandory_start was called while the engine is running");
    return 0;
  }
  callbacks = config ? *config : ZandoryConfig{};
  // Exceptions must not leave a C function. When the constructor throws, engine stays null and a
  // later start can try again.
  try {
    engine = new Engine(callbacks);
  } catch (const std::exception& error) {
    complain(fmt::format("The engine did not start: {}", error.what()));
    return 0;
  }
  engine->perform([] { scenes().load(first_scene); });
  return 1;
}

ZandoryWishes zandory_frame(double seconds) {
  // A refused call returns zeroed wishes, so no quit is requested.
  if (!idle(__func__)) return {};
  engine->frame(seconds);
  return {device().target_frame_rate, device().quit_requested};
}

void zandory_send(const char* object, const char* operation, const char* text) {
  if (!running(__func__)) return;
  if (!object || !operation) return complain("A message without an object or an operation was not delivered");
  // The strings are copied, so the host may reuse its own after the call. A null text stays
  // distinct from an empty one.
  engine->perform(
      [object = std::string(object), operation = std::string(operation),
       text = text ? std::optional<std::string>(text) : std::nullopt] { world().deliver(object, operation, text); });
}

void zandory_touch(int32_t finger, int32_t down, float x, float y) {
  if (!running(__func__)) return;
  if (!std::isfinite(x) || !std::isfinite(y)) return complain("A touch without a place was ignored");
  input().report_touch(finger, down != 0, {x, y});
}

void zandory_key(int32_t key, int32_t down) {
  if (running(__func__)) input().report_key(key, down != 0);
}

void zandory_device_state(ZandoryDeviceState state, int32_t value) {
  if (running(__func__)) engine->perform([=] { change_device_state(state, value); });
}

void zandory_stop(void) {
  if (!idle(__func__)) return;
  delete engine;
  engine = nullptr;
  // From here on complaints go to stderr, as there is no log callback left.
  callbacks = {};
}
