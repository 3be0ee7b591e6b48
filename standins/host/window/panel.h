#pragma once

#include <deque>
#include <memory>
#include <string>

#include "controls/controls.h"

namespace Zandory::Host {

/// What the window shows beside the phone's screen: the scenes, the controls of the open one, and the engine's calls.
class Panel {
 public:
  /// Opens the first scene.
  explicit Panel(Phone& phone);

  void hear(const Call& call);
  void draw();

 private:
  void draw_scenes();
  void draw_calls() const;

  Phone& phone_;
  std::string scene_;
  std::unique_ptr<Controls> controls_;
  std::deque<std::string> recent_calls_;
  std::string last_call_;
  int network_ = ZANDORY_LOCAL_NETWORK;
};

}  // namespace Zandory::Host
