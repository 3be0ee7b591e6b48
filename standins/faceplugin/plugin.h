// What the C entry points share.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "background.h"
#include "items.h"
#include "results.h"
#include "tracker.h"
#include "zandory/faceplugin.h"

namespace FacePlugin {

/// Thrown inside an entry point to end it with that error.
struct Failure {
  TrkError error;
};

struct Plugin {
  /// Takes a frame of four bytes a pixel, or of one, and begins to track it on a thread of its own, so that the
  /// tracking overlaps the drawing of the engine's frame.
  void take(const cv::Mat& frame, bool is_bgra);
  /// The work of the render event: finishes the tracking of the last frame taken, and publishes its results.
  void process();
  /// Waits for the tracking under way; its failure is recorded, not thrown. Whatever touches the tracker or the
  /// picture calls this first.
  void settle();
  /// Forgets every face; new ones are looked for first as lying `turns` quarter turns anticlockwise.
  void restart(int turns);
  void fail(TrkError failure, const std::string& detail = {});
  void log(const std::string& message) const;

  std::optional<Tracker> tracker;
  TrackerSettings settings;
  int running_mode = TRK_MODE_NONE;
  int default_turns = 1;
  bool paused = false;

  Picture picture;
  bool has_new_picture = false;
  bool tracked = false;  // A frame has been tracked since its results were last published.
  /// Last of the members that its work uses, so that it is destroyed, and its thread ended, before them.
  Background tracking;
  Results results;

  bool wants_output = false;  // Drawing the output costs a copy and an upload, so it waits to be asked for.
  bool flip_x = false, flip_y = false;
  cv::Mat output;
  unsigned output_texture = 0;

  std::map<int, Item> items;
  std::vector<int> active_items;
  std::optional<std::string> waiting_package;
  int items_created = 0;
  int last_item = 0;

  TrkError error = TRK_OK;
  bool logs = false;
  TrkDebugCallback debug_callback = nullptr;
};

Plugin& plugin();

/// Runs the body of an entry point, so that no exception crosses into C. Returns 1, or 0 if it failed.
template <typename Body>
int guarded(Body&& body) {
  try {
    body();
    return 1;
  } catch (const Failure& failure) {
    plugin().fail(failure.error);
  } catch (const std::exception& exception) {
    plugin().fail(TRK_ERROR_INTERNAL, exception.what());
  }
  return 0;
}

inline void require(bool condition, TrkError error = TRK_ERROR_ARGUMENT) {
  if (!condition) throw Failure{error};
}

}  // namespace FacePlugin
