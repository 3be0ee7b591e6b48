#pragma once

#include <string>

#include "platform/core/global.h"
#include "platform/core/math.h"
#include "platform/core/signal.h"

namespace Zandory {

/// The values are those of `ZandoryNetwork`.
enum class Reachability { none, local, mobile };

enum class OperatingSystem { android, ios, desktop };

/// Where the engine may read and write. None ends in "/".
struct Folders {
  /// The engine's own files, kept between runs.
  std::string persistent;
  /// Read-only data shipped with the engine.
  std::string packaged;
  /// The app's installed data, which holds `packaged`.
  std::string application;
};

/// What the engine knows of the machine it runs on and of the app around it. The host fills it in and keeps it true.
struct Device {
  Folders folders;
  Size screen{720, 1280};
  std::string model;
  OperatingSystem system = OperatingSystem::desktop;
  Reachability reachability = Reachability::local;

  /// What the engine asks of the host, which reads both after each frame. A rate of 0 leaves it to the host.
  int target_frame_rate = 0;
  bool quit_requested = false;

  Signal<bool> focus_changed;
  Signal<bool> pause_changed;
  Signal<> low_memory;
  /// Raised when the engine stops, before anything is destroyed.
  Signal<> quitting;
};

inline Device& device() { return global<Device>(); }

/// The hardware's name for itself, for a host that gives none.
std::string machine_model();
/// Text that is the same on every run on this machine and differs between machines. It is not to be shown or sent as
/// it is.
std::string machine_identity();

}  // namespace Zandory
