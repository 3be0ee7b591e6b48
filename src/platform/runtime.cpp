/*
 * Sets up the globals, drives each frame through a fixed order and takes everything down again.
 * Within a frame, input and loading come before the components, and the components before
 * animation and sound. Drawing follows, so it shows the results of the same frame.
 */
#include "platform/runtime.h"

#include "platform/animation/animation.h"
#include "platform/animation/spring_bone.h"
#include "platform/core/clock.h"
#include "platform/core/scenes.h"
#include "platform/core/scheduler.h"
#include "platform/core/world.h"
#include "platform/device/device.h"
#include "platform/device/device_camera.h"
#include "platform/input/gestures.h"
#include "platform/input/input.h"
#include "platform/media/lip_sync.h"
#include "platform/media/microphone.h"
#include "platform/net/http.h"
#include "platform/render/display.h"
#include "platform/storage/settings.h"
#include "platform/ui/touchable.h"

namespace Zandory {
namespace {

/// Moves every active `T` on by the frame's time.
template <class T>
void advance_all() {
  for (const Ref<T>& component : world().active<T>()) {
    // One component's `advance` may destroy another in the list, so each is tested just before its
    // turn.
    if (component) guarded("Animating", [&] { component->advance(engine_clock().delta()); });
  }
}

}  // namespace

Runtime::Runtime() {
  // Made first, so that they are still there for the destructors of all the others.
  global<EngineLog>();
  global<Clock>();
  global<Device>();
  global<World>();
}

// Listeners hear of quitting while the objects still exist. Settings are saved after the objects
// are gone, so that what they change on their way out is kept, and before the globals are
// released.
Runtime::~Runtime() {
  device().quitting.raise();
  world().destroy_everything();
  settings().save();
  release_globals();
}

void Runtime::frame(double seconds) {
  // Must be first, since everything advanced later in the frame reads its time from this clock.
  engine_clock().advance(seconds);

  input().begin_frame();
  gestures().recognise();
  global<PointerRouter>().route();

  http().poll();
  advance_all<Microphone>();
  camera_service().update();
  scenes().continue_load();

  world().start_components();
  world().update_components();
  global<Scheduler>().resume_due(Phase::after_update);

  global<Scheduler>().resume_due(Phase::tweens);
  // `Animation` goes before `SpringBone`, which thus works from this frame's pose.
  advance_all<Animation>();
  advance_all<SpringBone>();
  guarded("Mixing sound", [] { global<Mixer>().advance(); });
  advance_all<LipSyncLink>();

  guarded("Drawing", [] { display().draw_frame(); });

  global<Scheduler>().resume_due(Phase::end_of_frame);

  // Left until after drawing and the end-of-frame work, so the settings saved next include changes
  // made during destruction.
  world().finish_destruction();
  settings().save();
}

}  // namespace Zandory
