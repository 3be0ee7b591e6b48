/*
 * Turns picks in the scenario grid into plays, and slides the grid's panel in and out. The toggles
 * share the current pick and the time of the last play, which together hold back quick changes.
 * Showing and hiding both go through `move`, which keeps the gesture block and the opening button
 * in step with the panel.
 */
#include "scenes/ar/scenario_grid.h"

#include "avatar/animation/animation_extensions.h"
#include "platform/core/clock.h"
#include "scenes/ar/character_controllers.h"
#include "scenes/ar/scenario_player.h"
#include "shell/home_native.h"

namespace Zandory::UI::AR {
namespace {

using Characters::Character;
using Zandory::AR::ScenarioPlayer;

struct Plays {
  /// When any thumbnail last began one.
  double lastPlayTime = 0;
};

}  // namespace

void ScenarioToggle::OnValueChanged(bool isOn) {
  log_info("OnValueChanged invoked, asset ID : {}, isOn : {}", iconAssetID, isOn);
  // With nothing selected, the shared pick is cleared too, which also cancels a play that is still
  // waiting.
  if (!toggle->group->selected()) {
    selectedToggle() = nullptr;
    ScenarioPlayer::instance().PlayDefault();
  }
  if (!isOn || selectedToggle().get() == this || !Character::user() || !Character::user()->ready) return;

  selectedToggle() = this;
  const auto since = static_cast<float>(engine_clock().time() - global<Plays>().lastPlayTime);
  // If the last play was at 10.0 and the pick comes at 10.2, it waits 0.3 seconds; after a longer
  // gap it waits one frame. The shared pick is compared again afterwards, since another toggle may
  // have replaced it.
  after(since <= MIN_PLAY_INTERVAL ? seconds(MIN_PLAY_INTERVAL - since) : next_frame(), [this] {
    if (selectedToggle().get() != this) return;
    global<Plays>().lastPlayTime = engine_clock().time();
    ScenarioPlayer::instance().Play(assetID);
  });
}

void ScenarioGrid::start() {
  IconContainer::start();
  mAnimation = object().first_above<Animation>();
  if (!mAnimation) log_error("Animation is missing!");
  if (!mShowClip) log_error("Show clip is missing!");
  if (!mHideClip) log_error("Hide clip is missing!");
  if (!mHideImmediateClip) log_error("Hide immediate clip is missing!");
}

void ScenarioGrid::Show() {
  move(mShowClip, true);
  HomeNative::_hideRecordBtn();
}

void ScenarioGrid::Hide() {
  move(mHideClip, false);
  HomeNative::_showRecordBtn();
}

// `shown` means the panel is coming in: gestures are blocked and the opening button disappears,
// and the reverse on the way out.
void ScenarioGrid::move(const std::shared_ptr<Clip>& clip, bool shown) const {
  Zandory::AR::CharacterController::instance().blockInput = shown;
  Resources::AnimationExtensions::Play(mAnimation, clip, 0);
  showPanel->object().set_active(!shown);
}

}  // namespace Zandory::UI::AR
