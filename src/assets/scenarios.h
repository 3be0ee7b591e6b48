#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/animation.h"
#include "platform/render/camera.h"

// The components on the animation templates of bundles. Any reference in them may be null, and any list may be short.
namespace Zandory {

/// A scene for avatars to act in.
struct Scenario : Component {
  struct CharacterAnimation {
    /// What the avatar is put under.
    Ref<Object> parent;
    std::shared_ptr<Clip> bodyClip;
    /// By eye-shape index.
    std::vector<std::shared_ptr<Clip>> eyeAnimations;
  };

  struct EyeAnimation {
    std::string eyeShapeAssetID;
    std::shared_ptr<Clip> animationClip;
  };

  /// Moves the props.
  Ref<Animation> animationPlayer;
  /// One for each avatar.
  std::vector<CharacterAnimation> animations;
};

/// Who stands where: left or right, female or male.
enum class CharaterType { Lfemale, Lmale, Rfemale, Rmale };

/// A scenario with a camera to take its picture.
struct GifScenario final : Scenario {
  Ref<Camera> recordCamera;
  CharaterType charaterType = CharaterType::Lfemale;
};

struct PhotoEmojiScenario final : Component {
  struct PhotoEmojiAnim {
    std::shared_ptr<Clip> headAnimClip;
    /// By eye-shape index.
    std::vector<std::shared_ptr<Clip>> eyeAnimClips;
  };

  PhotoEmojiAnim photoEmojiAnim;
};

struct PhotoPoseScenario final : Component {
  std::shared_ptr<Clip> bodyAnimClip;
};

}  // namespace Zandory
