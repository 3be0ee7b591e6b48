/*
 * Adds to the host fixture what a person at the screen does, which is to open a scene, tap a
 * control, press a key and read labels or colours, with each action followed by the frames it
 * needs to take effect.
 */
#pragma once

#include "platform/core/world.h"
#include "platform/render/display.h"
#include "platform/ui/graphic.h"
#include "support/host_test.h"

namespace Zandory {

class DeveloperTest : public HostTest {
 protected:
  void enter(const std::string& scene, const std::string& report = "_loadSceneComplete") {
    ASSERT_TRUE(open(scene, report));
    phone->frames(10);
  }

  void tap(std::string_view control) {
    const Vec2 place = Object::find("UI")->descendant(control)->get<Panel>()->center_on_screen();
    // The control is found under "UI" and tapped at its centre, so anything covering it there
    // would take the tap.
    phone->tap({place.x, place.y});
    phone->frames(4);
  }

  void press(int key) {
    zandory_key(key, true);
    zandory_key(key, false);
    phone->frames(1);
  }

  /// Whether a label that is on the screen says just that.
  static bool shows(std::string_view text) {
    return std::ranges::any_of(world().active<Label>(), [&](const Ref<Label>& label) { return label->text == text; });
  }

  /// The middle of the pixels that are pure green, near enough.
  static Vec2 green_spot() {
    const Image screen = display().read();
    Vec3 sum(0);
    for (int y = 0; y < screen.size.height; ++y) {
      for (int x = 0; x < screen.size.width; ++x) {
        const Color pixel = screen.pixel(x, y);
        // Green must lead both other channels by 0.15. The third component counts the matches.
        if (pixel.g > std::max(pixel.r, pixel.b) + 0.15f) sum += Vec3(x, y, 1);
      }
    }
    // With no match this divides zero by zero and gives NaN, which a test uses to tell that
    // nothing was drawn.
    return Vec2(sum) / sum.z;
  }
};

}  // namespace Zandory
