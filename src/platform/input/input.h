#pragma once

#include <bitset>
#include <deque>
#include <optional>
#include <vector>

#include "platform/core/global.h"
#include "platform/core/math.h"

namespace Zandory {

enum class TouchPhase { began, moved, stationary, ended };

/// A finger in this frame, in screen pixels from the bottom left.
struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::began;
  Vec2 position{0};
  /// Since the previous frame.
  Vec2 delta{0};
  /// Where the finger came down.
  Vec2 origin{0};
  /// 2 for the second of two quick taps in one place, and so on.
  int tap_count = 1;
};

/// The first finger to come down while no other is on the screen; a mouse is reported as one.
struct Pointer {
  /// Where it is, or was last.
  Vec2 position{0};
  bool pressed = false;
  /// From the frame of the press to the one before the release.
  bool held = false;
  bool released = false;
};

/// Letters and digits are their capital's character code.
inline constexpr int escape_key = 27;

/// Touches and keys as they stand for the whole of one frame. No press is lost: one that ends within the same frame is
/// spread over two.
class Input {
 public:
  void report_touch(int finger, bool down, Vec2 position) { events_.push_back({finger, down, position}); }
  void report_key(int key, bool down);
  /// Takes in what has been reported since the last frame.
  void begin_frame();

  /// In the order they came down.
  const std::vector<Touch>& touches() const { return touches_; }
  const Pointer& pointer() const { return pointer_; }

  bool key_pressed(int key) const { return pressed_[key]; }
  bool key_held(int key) const { return held_[key] || pressed_[key]; }

  /// Set while a text field takes the keys, for shortcuts to check.
  bool typing = false;

 private:
  struct Event {
    int finger;
    bool down;
    Vec2 position;
  };

  struct Tap {
    double time;
    Vec2 position;
    int count;
  };

  /// False when the event has to wait for the next frame.
  bool apply(const Event& event);
  int count_tap(Vec2 position);
  void follow_pointer();

  std::deque<Event> events_;
  std::vector<Touch> touches_;
  std::optional<Tap> last_tap_;
  std::optional<int> pointer_finger_;
  Pointer pointer_;
  std::bitset<128> held_, pressed_, newly_pressed_;
};

inline Input& input() { return global<Input>(); }

}  // namespace Zandory
