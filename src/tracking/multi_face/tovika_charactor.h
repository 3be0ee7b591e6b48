#pragma once

#include <map>
#include <memory>
#include <string>

#include "assets/bundle_records.h"
#include "tracking/drivers.h"

namespace Zandory {

class RenderToPhoto;

/// The multi-face mode: puts the user's selected avatar on the first face and, live, the next of the host's list on the
/// second. The avatars go below this object, which stands at the camera.
class TovikaCharactor final : public Component {
 public:
  /// In the photo scene only.
  Ref<RenderToPhoto> renderPhoto;

  // Host messages.
  void StartCreateTovikaAvatar();
  void NativeSelectQuibPhotoAnim(const std::string& bundlePath) { LoadQuibPhotoAsset(bundlePath); }

  /// Destroys the avatars, and builds them again 0.1 s later.
  void updateAllAvatarData();
  /// Forgets which avatar is on which face.
  void ClearCurrentReceiveC();

  /// Build the first or second avatar anew, from the host's avatar `iIndex`.
  void updateC1CharactarWithIndexAndFaceId(int iIndex, int iFaceId);
  void updateC2CharactarWithIndexAndFaceId(int iIndex, int iFaceId);
  /// After a double tap: that face gets its next avatar, or if it has none, the first one.
  void updateNewAvatarWithFaceId(int iFaceId);

  /// Places the first avatar on its face of the photo.
  void updateCurrentC();
  void HandleRenderFinish(bool bFinish);

  // The first avatar fades into a pose.
  bool LoadQuibPhotoAsset(const std::string& abPath);
  void LoadQuibPhotoAnim(const std::shared_ptr<QuibPhotoAsset>& quibPhotoAsset);
  /// Puts the prop on the first avatar, placed and sized as in a posed picture, in place of the last one.
  void LoadQuibPhotoProp(const std::shared_ptr<Template>& prop);
  /// Keeps its present weights as a pose, and gives that.
  const std::shared_ptr<QuibPhotoAsset>& GeneratorQuibPhotoiAsset();

 private:
  struct Wearer {
    Ref<HeadController> head;
    /// In the host's list.
    int index = 0;
    int face = 0;
  };

  void awake() override;
  void on_enable() override;
  void start() override;
  void update() override;
  void on_disable() override;
  void on_destroy() override;

  void build(Ref<Object>& avatar, int index, Callback<Ref<Characters::Character>> finished);
  void put_on_face(Wearer& wearer, Ref<Object>& avatar, Characters::Character& character, int index, int face);
  void move_first_to(int face);
  void forget_faces();
  void look_at_screen() const;

  Wearer first_, second_;
  Ref<Characters::Character> mCharacterCurrent;
  /// The avatar's index by face; -1 for none.
  std::map<int, int> mDictAvatar;
  Ref<TovikaTouchHandler> tovikaTouchHandler;
  std::shared_ptr<QuibPhotoAsset> _defaultPhotoAsset;
  Ref<Object> _quibPhotoPropGo;
  RunningRoutine restart_;
  RunningRoutine fade_;
};

}  // namespace Zandory
