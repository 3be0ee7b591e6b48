/*
 * Drives the engine one frame at a time and lets a caller act on the phone between frames. The
 * constructor sets up folders and answers, `start` hands the engine its configuration, and from
 * then on time passes only through `frame`, which the gestures and `wait` call themselves. The
 * calls that the engine makes gather in `bridge.calls`. Two indices into that list say how far
 * `after_frame` has been told and where `wait` may begin to look, so whatever empties the list
 * must reset both.
 */
#include "phone/phone.h"

#include <chrono>
#include <cmath>
#include <numbers>
#include <thread>
#include <utility>

#include "phone/content.h"

namespace Zandory::Host {
namespace {

// A drag takes 14 frames: 13 with the finger down, at progress 0/12 to 12/12, and one for the
// lift.
constexpr int gesture_steps = 12;
/// Long enough that the next tap is not counted as part of the same series.
constexpr int frames_between_gestures = 20;

/// A run on exact frames must see the same on every machine, so only one in real time looks for a real camera.
std::string default_camera(const Options& options) {
  const std::filesystem::path device = "/dev/video0";
  return options.really_sleep && std::filesystem::exists(device) ? device : content_folder() / "portrait.mp4";
}

}  // namespace

Phone::Phone(Options given) : options(std::move(given)), screen(options.width, options.height) {
  std::filesystem::create_directories(options.data / "user");
  install_built_in_items(options.data / "bundles");
  answer_defaults(bridge, options);
  // `server_url` reads `own_server_`, so the server must be running before its address is given as
  // an answer.
  if (options.server.empty()) own_server_ = serve_catalogue(options.data / "server-port");
  bridge.answer("_getRootUrl", server_url());
}

Phone::~Phone() { stop(); }

void Phone::start() {
  // The configuration holds bare pointers into these strings, so they are named locals that
  // outlive `zandory_start`; a temporary would be gone before the engine read it.
  const std::string persistent = options.data / "persistent";
  const std::string packaged = content_folder() / "packaged";
  const std::string server = server_url();
  const std::string camera = options.camera.empty() ? default_camera(options) : options.camera;
  ZandoryConfig config{};
  config.camera = camera.c_str();
  config.default_server = server.c_str();
  config.screen_width = screen.width;
  config.screen_height = screen.height;
  config.persistent_folder = persistent.c_str();
  config.packaged_folder = packaged.c_str();
  config.microphone = options.microphone.c_str();
  config.verbose = options.verbose;
  config.user = this;
  if (options.log) {
    // A lambda without captures fits the C function pointer, so the phone comes back through
    // `config.user`.
    config.log = [](void* self, ZandorySeverity severity, const char* line) {
      static_cast<Phone*>(self)->options.log(severity, line);
    };
  }
  if (!options.really_sleep) config.sleep = [](void*, int32_t) { std::this_thread::yield(); };
  if (options.adjust) options.adjust(config);

  running_ = zandory_start(&config);
  if (!running_) throw std::runtime_error("the engine did not start");
  frame();
}

void Phone::stop() {
  // The exchange makes a second stop harmless, as when the destructor follows an explicit `stop`,
  // and skips an engine that did not start.
  if (std::exchange(running_, false)) zandory_stop();
}

void Phone::send(const std::string& object, const std::string& operation, const std::string& text) {
  // Marked before sending, so that a call made during `zandory_send` itself can still be waited
  // for.
  forget_earlier_calls();
  zandory_send(object.c_str(), operation.c_str(), text.c_str());
}

ZandoryWishes Phone::frame(double seconds) {
  ++bridge.frame;
  screen.bind();
  const ZandoryWishes wishes = zandory_frame(seconds);
  // The mark moves even when nobody listens. If it was 40 and there are now 43 calls,
  // `after_frame` gets 40 to 42 and the next frame begins at 43.
  const auto untold = static_cast<std::ptrdiff_t>(std::exchange(first_untold_, bridge.calls.size()));
  if (after_frame) after_frame({bridge.calls.begin() + untold, bridge.calls.end()});
  return wishes;
}

void Phone::frames(int count) {
  for (int i = 0; i < count; ++i) frame();
}

std::optional<Call> Phone::wait(const std::string& function, double seconds) {
  using namespace std::chrono;
  const auto began = steady_clock::now();
  std::size_t next = first_waitable_;
  for (long waited = 0;; ++waited) {
    for (; next < bridge.calls.size(); ++next) {
      // `insert` fails for an index that an earlier wait returned, so two waits for the same
      // function give two successive calls.
      if (bridge.calls[next].function == function && taken_.insert(next).second) return bridge.calls[next];
    }
    // Ten seconds are about 600 frames, which may run much faster than real time. With zero
    // seconds the recorded calls are searched once and no frame runs.
    if (static_cast<double>(waited) * frame_seconds >= seconds) {
      if (steady_clock::now() - began >= duration<double>(seconds)) return std::nullopt;
      std::this_thread::sleep_for(milliseconds(1));  // Only a worker or the network can still bring the call.
    }
    frame();
  }
}

void Phone::tap(Point place) {
  gesture(1, 0, [=](int, float) { return place; });
}

void Phone::double_tap(Point place) {
  tap(place);
  // The second tap bypasses `gesture`, whose pause of 20 frames would part it from the first.
  for (const int down : {1, 0}) {
    zandory_touch(0, down, place.x, place.y);
    frame();
  }
  last_touch_frame_ = bridge.frame;
}

void Phone::drag(Point from, Point to) {
  gesture(1, gesture_steps, [=](int, float t) {
    return Point{std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
  });
}

void Phone::pinch(Point centre, float from, float to, float degrees) {
  gesture(2, gesture_steps, [=](int finger, float t) {
    // Half the distance to each side: from 200 to 400, halfway through, the fingers are 150 either
    // side of the centre.
    const float reach = std::lerp(from, to, t) * (finger == 0 ? -0.5f : 0.5f);
    const float angle = degrees * t * std::numbers::pi_v<float> / 180;
    return Point{centre.x + reach * std::cos(angle), centre.y + reach * std::sin(angle)};
  });
}

void Phone::gesture(int fingers, int steps, const std::function<Point(int finger, float progress)>& place) {
  while (last_touch_frame_ && bridge.frame < *last_touch_frame_ + frames_between_gestures) frame();
  forget_earlier_calls();
  // The extra last step lifts the fingers where they ended, since the progress stays at 1. With no
  // steps this is a press and a lift, two frames.
  for (int step = 0; step <= steps + 1; ++step) {
    const float progress = steps == 0 ? 0 : static_cast<float>(std::min(step, steps)) / static_cast<float>(steps);
    for (int finger = 0; finger < fingers; ++finger) {
      const Point at = place(finger, progress);
      zandory_touch(finger, step <= steps, at.x, at.y);
    }
    frame();
  }
  last_touch_frame_ = bridge.frame;
}

void Phone::forget_calls() {
  bridge.calls.clear();
  first_untold_ = 0;
  forget_earlier_calls();
}

void Phone::forget_earlier_calls() {
  first_waitable_ = bridge.calls.size();
  taken_.clear();
}

}  // namespace Zandory::Host
