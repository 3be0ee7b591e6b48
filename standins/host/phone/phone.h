#pragma once

#include <zandory/zandory.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "phone/bridge.h"
#include "phone/graphics.h"
#include "serve/content_server.h"

namespace Zandory::Host {

struct Options {
  /// Holds all that the run writes: persistent/, user/ and bundles/.
  std::filesystem::path data;
  int width = 720;
  int height = 1280;
  std::string camera;
  std::string microphone;
  /// Without one the phone serves the catalogue itself.
  std::string server;
  bool verbose = false;
  /// Off for runs on exact frames, where the engine's pauses would only waste time.
  bool really_sleep = false;
  /// Standard error when empty.
  std::function<void(ZandorySeverity, const std::string&)> log;
  /// The last word on the engine's configuration.
  std::function<void(ZandoryConfig&)> adjust;
};

/// Screen pixels from the bottom left.
struct Point {
  float x = 0;
  float y = 0;
};

/// Stands where the phone app stands: it owns the screen and the folders, answers the engine, and drives it on frames
/// of exactly 1/60 s. It needs a current GL context.
class Phone {
 public:
  static constexpr double frame_seconds = 1.0 / 60;

  /// Prepares the folders and a working answer to every query. The engine starts in `start`.
  explicit Phone(Options options);
  ~Phone();

  /// Starts the engine and runs the first frame, in which "Home" loads.
  void start();
  void stop();

  /// That of `options`, or of the phone's own server.
  std::string server_url() const { return own_server_ ? own_server_->url() : options.server; }

  const Options options;
  Bridge bridge;
  Screen screen;
  /// Told after each frame of the calls since the frame before.
  std::function<void(const std::vector<Call>&)> after_frame;

  void send(const std::string& object, const std::string& operation, const std::string& text = "");
  ZandoryWishes frame(double seconds = frame_seconds);
  void frames(int count);

  /// Runs frames until there is a call of `function`, since the last message or touch, that no earlier wait took.
  /// Gives up once both engine time and real time have run on for `seconds`.
  std::optional<Call> wait(const std::string& function, double seconds = 10);

  /// Empties the record of calls, which otherwise grows for as long as the phone runs.
  void forget_calls();

  // Each gesture runs the frames that it takes.
  void tap(Point place);
  void double_tap(Point place);
  void drag(Point from, Point to);
  /// Two fingers around `centre` go from one distance to another, turning anticlockwise by `degrees`.
  void pinch(Point centre, float from, float to, float degrees = 0);

 private:
  /// Presses, moves and lifts `fingers`; `place` says where each is as the progress goes from 0 to 1.
  void gesture(int fingers, int steps, const std::function<Point(int finger, float progress)>& place);
  void forget_earlier_calls();

  std::unique_ptr<Server::ContentServer> own_server_;
  bool running_ = false;
  std::optional<long> last_touch_frame_;
  std::size_t first_untold_ = 0;
  std::size_t first_waitable_ = 0;
  std::set<std::size_t> taken_;
};

/// Gives every query a working answer from the generated content.
void answer_defaults(Bridge& bridge, const Options& options);

/// Makes that avatar the friend, with all the generated greetings of its sex.
void answer_greetings(Bridge& bridge, const std::filesystem::path& avatar);

}  // namespace Zandory::Host
