#pragma once

#include <memory>
#include <string>
#include <vector>

#include "assets/bundle_records.h"
#include "avatar/character.h"
#include "platform/render/camera.h"

namespace Zandory {

struct RenderQuibPhotoiParam {
  std::string jsonPath;
  std::string bundlePath;
  std::string savePath;
  int renderWidth = 0;
  int renderHeight = 0;

  static void fields(auto& self, auto&& field) {
    field("jsonPath", self.jsonPath);
    field("bundlePath", self.bundlePath);
    field("savePath", self.savePath);
    field("renderWidth", self.renderWidth);
    field("renderHeight", self.renderHeight);
  }
};

/// Renders a head avatar in a pose to a PNG with a transparent background, and answers the host. The avatar of the
/// first request serves for all later ones; those that arrive while it is being built are served in order.
class TovikaPhotoRender final : public Component {
 public:
  static constexpr char layer_name[] = "TovikaPhotoRender";
  static constexpr int largest_side = 4096;

  /// When not set: the descendant "CharacterRoot", and the first camera.
  Ref<Object> _characterRoot;
  Ref<Camera> _renderCamera;

  void Init();
  void StartRenderQuibPhoto(const std::string& renderParamJsonStr);
  /// At the size of the latest request.
  void RenderQuibPhoto(const std::string& jsonPath, const std::string& bundlePath, const std::string& savePath);
  /// Calls back with the avatar, or with none when it cannot be built; never, for an empty path.
  void InitCharacter(const std::string& jsonPath, Callback<Ref<Characters::Character>> callback);

  bool LoadQuibPhotoAsset(const std::string& abPath);
  void LoadQuibPhotoAnim(const QuibPhotoAsset& asset);
  void LoadQuibPhotoProp(const std::shared_ptr<Template>& prop);
  bool StartRender(const std::string& savePath);

  void StopRenderQuibPhoto();
  void DestroySelf();

 private:
  void awake() override { Init(); }

  void take_avatar(Characters::Character& character);
  void serve_waiting();
  void show(bool shown);

  Size size_{512, 512};
  Ref<Characters::Character> _character;
  Ref<Object> _quibPhotoPropGo;

  struct Waiting {
    std::string jsonPath;
    Callback<Ref<Characters::Character>> callback;
  };

  /// The avatar of the first of these is being built.
  std::vector<Waiting> waiting_;
};

/// Receives the host's requests for posed pictures, and makes the renderer for the first.
class TovikaPhotoRenderComponent final : public Component {
 public:
  std::shared_ptr<Template> renderer_template;

  // Host messages.
  void NativeRenderQuibPhoto(const std::string& renderParamJsonStr);
  void NativeStopRenderQuibPhoto();

 private:
  void awake() override;

  Ref<TovikaPhotoRender> _quibPhotoRender;
};

}  // namespace Zandory
