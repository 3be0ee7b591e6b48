#pragma once

#include "editor/thumbnails/icon_container.h"
#include "platform/animation/animation.h"

namespace Zandory::UI::AR {

/// A scenario's thumbnail. Picking it plays the scenario, and picking none plays the default.
class ScenarioToggle final : public ThumbnailToggle {
 public:
  /// Seconds between plays. Of the picks within that time, only the last is played.
  static constexpr float MIN_PLAY_INTERVAL = 0.5f;

 private:
  bool IsSelected() const override { return false; }
  void OnValueChanged(bool isOn) override;
};

/// The scenarios for one avatar, on a panel that an `Animation` above it moves in and out. While it is in, the AR
/// gestures are blocked.
class ScenarioGrid : public IconContainer<ScenarioToggle> {
 public:
  /// The button that opens it.
  Ref<Button> showPanel;
  std::shared_ptr<Clip> mShowClip, mHideClip, mHideImmediateClip;

  std::string thumbnailType() const override { return "scenario"; }

  // These two also hide and show the host's record button.
  void Show();
  void Hide();
  void HideImmediate() { move(mHideImmediateClip, false); }

 private:
  void start() override;

  void move(const std::shared_ptr<Clip>& clip, bool shown) const;

  Ref<Animation> mAnimation;
};

/// The same for two avatars.
class MultiScenarioGrid final : public ScenarioGrid {
 public:
  std::string thumbnailType() const override { return "multiscenario"; }
};

}  // namespace Zandory::UI::AR
