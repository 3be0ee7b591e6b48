#pragma once

#include "platform/core/object.h"

namespace Zandory::UI::AR {

/// The AR screen: its back button, and the host's switches.
class UIRoot final : public Component {
 public:
  /// The music switch's last state.
  bool mMute = false;

  // Host messages.
  void SetVisible(const std::string& /*strVisible*/) {}
  void Mute(const std::string& /*command*/) {}
  void setTorchOn(const std::string& /*bTorchOn*/) {}
  void OnMusicValueSet(const std::string& isOn);

  void OnBack();
  void OnMusicValueChange(bool isOn) { mMute = isOn; }
  static void OnFlashlightValueChanged(bool isOn) { log_info("OnFlashlightValueChanged {}", isOn); }
  static void OnStartPlaying() { log_info("OnStartPlaying"); }
  static void OnStopPlaying() { log_info("OnStopPlaying"); }

 private:
  void awake() override;
};

}  // namespace Zandory::UI::AR
