/*
 * Registers the host's messages for the AR screen, of which only the music switch changes any
 * state here, and passes the back button on to the host.
 */
#include "scenes/ar/ui_root.h"

#include "avatar/profile/dressing.h"
#include "shell/home_native.h"

namespace Zandory::UI::AR {

void UIRoot::awake() {
  on_message("SetVisible", &UIRoot::SetVisible);
  on_message("Mute", &UIRoot::Mute);
  on_message("setTorchOn", &UIRoot::setTorchOn);
  on_message("OnMusicValueSet", &UIRoot::OnMusicValueSet);
}

void UIRoot::OnMusicValueSet(const std::string& isOn) {
  log_info("OnMusicValueSet {}", isOn);
  mMute = isOn != "0";
}

void UIRoot::OnBack() {
  // Clearing is started but not awaited; the host is asked to go back straight away.
  run(Help::ClearSelfCharater2());
  HomeNative::_hideRecordBtn();
  HomeNative::_wantToBack();
}

}  // namespace Zandory::UI::AR
