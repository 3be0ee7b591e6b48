#pragma once

#include <array>
#include <span>

#include "platform/core/global.h"
#include "platform/core/routine.h"
#include "platform/core/signal.h"
#include "platform/device/camera_feed.h"

namespace Zandory {

enum class Facing { front, rear };
/// 640x360, 1280x720 and 1920x1080.
enum class ResolutionPreset { lowest, medium, highest };
/// The values are frames a second.
enum class FrameratePreset { slow = 15, standard = 30, smooth = 60 };

Size size_of(ResolutionPreset preset);
/// "Front" or "Rear".
const char* name_of(Facing facing);

/// One of the device's cameras. A change takes effect when it is next started or selected.
struct DeviceCamera {
  Facing facing;
  std::string name;
  Size preview_resolution = size_of(ResolutionPreset::medium);
  Size photo_resolution = size_of(ResolutionPreset::highest);
  FrameratePreset framerate = FrameratePreset::standard;
};

/// The device's cameras, as a phone held upright delivers them: landscape frames, not mirrored, in which the top of
/// the scene lies left for the front camera and right for the rear one. Here both look at `source`.
class CameraService {
 public:
  /// Set by the host: a picture, a video or a capture device. Empty for a device without cameras.
  std::string source;
  /// Set by the host: the user's answer when asked.
  bool permitted = true;
  /// Logs each start, pause and release.
  bool verbose = false;

  /// Asks the user; `permitted` then holds the answer. A refusal is logged.
  Routine request_permission() const;

  /// None when there is no source, or it cannot be read, which is logged.
  std::span<DeviceCamera> cameras();
  DeviceCamera* camera(Facing facing);

  /// The one in use, or null. Choosing another while the preview plays carries on with that one.
  DeviceCamera* selected() const { return selected_; }
  void select(DeviceCamera* camera);
  bool faces_front() const { return selected_ && selected_->facing == Facing::front; }

  /// The quarter turns, clockwise, that bring the rear camera's frames upright.
  int orientation() const { return 3; }
  /// Mirrors the scene in the frames left to right, and top to bottom.
  void set_mirroring(bool x, bool y);

  void play();
  void pause();
  /// Closes the camera and selects none.
  void release();

  /// Null until the cameras have been asked for, and after `release`.
  const CameraFeed* preview() const { return feed_.get(); }
  /// Raised with the first frame after each start or change of camera.
  Signal<> preview_started;

  /// The engine calls this at the beginning of each frame.
  void update();

 private:
  std::array<DeviceCamera, 2> cameras_{{{Facing::rear, "Rear camera"}, {Facing::front, "Front camera"}}};
  DeviceCamera* selected_ = nullptr;
  std::unique_ptr<CameraFeed> feed_;
  bool unreadable_ = false;
  bool mirror_x_ = false, mirror_y_ = false;
  bool starting_ = false;
};

inline CameraService& camera_service() { return global<CameraService>(); }

}  // namespace Zandory
