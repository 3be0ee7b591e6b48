#pragma once

#include <memory>
#include <string>
#include <vector>

#include "avatar/animation/animation_player.h"
#include "avatar/character.h"
#include "scenes/photobooth/booth_records.h"
#include "scenes/photobooth/character_control.h"
#include "scenes/photobooth/sticker.h"

namespace Zandory {
class Camera;
}

namespace Zandory::PhotoBooth {

/// The values of a render request's "renderType".
enum class RenderType { booth_picture = 1, avatar_view = 2, pose_icon = 3 };

/// One booth: a background, one or two avatars and stickers. It is either the booth that the user edits, or a hidden
/// copy that rebuilds itself for a render. What is applied without a `resName` is neither counted nor saved.
class PhotoBoothComponent final : public Component {
 public:
  using Character = Characters::Character;
  using Clips = Characters::CharacterAnimationPlayer::Clips;
  /// Runs once, with whether it worked; after a failure, possibly within the call.
  using Completion = Callback<bool>;

  /// Shows the background of the edited booth, and of a rebuilt one.
  Ref<Picture> backGround, bgRenderImg;
  /// Has the `CharacterControl`. The child "CharacterRoot", when not set.
  Ref<Object> characterRoot;
  std::shared_ptr<Template> stickerEditTemplate;
  Ref<Object> stickerParent;
  /// That of the stickers' canvas, when not set.
  Ref<Camera> uiCamera;
  /// How a pair stands until it is given a motion; the user is on the left.
  std::shared_ptr<Clip> leftPoseClip, rightPoseClip;
  Clips _defaultMaleEyeClip, _defaultFemaleEyeClip;
  Signal<Character&> avatar_placed;

  // Host messages.
  void ChangePhotoBoothWhatWithJson(const std::string& json);
  void NativeChangeRotate(const std::string& value);
  void NativeChangeScale(const std::string& value);
  void NativeResetCharacter();
  void NativeSavePhotoData() { SavaPhotoData(); }

  /// Builds the avatars that the host names: one for an empty `otherJsonPath`, two for any other.
  void InitCharacters(const std::string& otherJsonPath, Completion completion);
  /// Resets the avatar root, and makes it the one that is saved.
  void SetCharacterRoot();
  void SetDefaultScaleValue(bool isDouble) { _defaultScaleValue = isDouble ? 0.3f : 0.2f; }
  /// Takes the clips of that avatar's eyes as the default ones of a sex.
  void SetCharacerDefaultEyeAnimClip(const Character& character, Sex sex);

  /// `resPath` is a bundle for one avatar, and for two a folder with one for each side. The completion waits for both
  /// sides, and tells of the right one.
  void SelectCharacterEmoji(const std::string& resPath, const std::string& resName, Completion completion = nullptr);
  void SelectCharacterMotion(const std::string& resPath, const std::string& resName, Completion completion = nullptr);
  void SelectBackGround(const std::string& resPath, const std::string& resName);
  /// Gives the new sticker, if there is one.
  Ref<StickerOpreation> SelectDecoration(const std::string& resPath, const std::string& resName);

  void SelectSticker(const Ref<StickerOpreation>& widget);
  void DeleteStickerGo(const Ref<Object>& sticker);

  /// Writes the booth file and tells the host its path, or "" if it could not be written.
  static void SavaPhotoData();

  /// Makes this copy show a booth file, an emoji or a motion. Parts that cannot be used are left out; it fails only
  /// when there is nothing to show or an avatar cannot be built.
  void ReBuildPhotoBooth(const std::string& renderJson, const std::string& otherJson, RenderType renderType,
                         const Completion& completion);

 private:
  /// A bundle to play on an avatar.
  struct Part {
    Ref<Character> character;
    std::string abName;
    std::string assetName;
  };
  using Loader = void (PhotoBoothComponent::*)(const Part&, Completion);

  static constexpr float _defaultRotateValue = 0.5f;

  void awake() override;
  void update() override;
  void hide_sticker_controls();

  Routine StartAssetmbleCharacter(bool other);
  void place_avatar(const Ref<Character>& character, bool other);
  void finish_avatars(bool built) { std::exchange(_handleInitComplete, nullptr)(built); }

  std::vector<Part> pair_of(const std::string& folder, bool by_sex) const;
  void play(const std::vector<Part>& parts, Loader load, int action, const std::string& resName, Completion completion);
  void LoadAndPlayCharacterEmoji(const Part& part, Completion completion);
  void LoadAndPlayCharacterPose(const Part& part, Completion completion);
  template <class Record>
  void load_and_play(const Part& part, const char* operation, const char* record_name, Completion completion);

  void rebuild_from_file(const std::string& path, const std::string& otherJson, const Completion& completion);
  void restore_root(const PhotoBoothData& data);
  void restore_sticker(const StickerData& data);
  void restore_animations(const std::vector<CharacterConfig>& entries, const Completion& completion);

  Ref<CharacterControl> _characterCtr;
  float _defaultScaleValue = 0.2f;
  float _curSlidreRoateValue = _defaultRotateValue, _curSlidreScaleValue = _defaultScaleValue;

  Ref<Character> _selfCharacter, _otherCharacter;
  Completion _handleInitComplete;
  std::vector<Ref<Character>> _loadingCharacterLst;
  int _loadCharacterCount = 0;

  Ref<StickerOpreation> _curSelectSticker;
  int _stickerCount = 0;

  Completion _handleLoadComplete;
  std::vector<std::string> _loadingPhotoAssetLst;
  int _loadPhotoAssetCount = 0;
  bool is_copy_ = false;
};

/// Makes the booth that the user edits, when it is asked to.
class StartPhotoBooth final : public Component {
 public:
  /// Shown until the avatars are there.
  Ref<Object> loadingCanvas;
  std::shared_ptr<Template> photoBoothTemplate;
  Ref<Object> lastCreatPhotoBoothObject;

  /// In place of the last one.
  void CreatEditerPhotoBooth();
};

}  // namespace Zandory::PhotoBooth
