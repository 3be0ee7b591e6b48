#pragma once

#include <memory>
#include <string>

#include "platform/core/callback.h"
#include "platform/render/camera.h"
#include "platform/render/render_target.h"
#include "platform/ui/graphic.h"

namespace Zandory::PhotoBooth {

/// The cameras of a booth copy, directly below its root. They draw only on demand, so nothing reaches the screen. A
/// render ends by writing its PNG, destroying the copy and telling the host.
class RenderPhotoBoothTexture final : public Component {
 public:
  static constexpr int booth_picture_side = 1024;
  static constexpr int icon_side = 200;

  /// Sees the canvas with the two images and the stickers, as a square of the screen's height.
  Ref<Camera> RenderCamera;
  /// Sees the avatars as the edited booth's camera does.
  Ref<Camera> View3DCamera;
  Ref<Camera> BgCamera, PoseRenderCamera;
  Ref<Picture> view3d_rawImage, viewBg_rawImage, BgCamera_bg_image;
  /// Raised before an avatar view is drawn by itself, for the template to bring `View3DCamera` closer.
  Signal<> framing_avatar_view;
  /// Of the screen grab, in screen heights from the bottom.
  float Offset = 0;

  std::string TextureSavePath;
  /// Runs when a render ends, well or not, before the host is told.
  Callback<> PhotoBoothRenderDown;

  /// Before the copy is rebuilt.
  void prepare(const std::string& type);
  /// "1" is the booth picture, "2" the avatar view and "3" the pose icon. A null `done` leaves the last in place.
  void RenderTextureWithType(const std::string& type, Callback<> done);

  const std::string& getSaveImagePath() const { return TextureSavePath; }
  /// Draws the background alone, as wide as the screen.
  void RenderBgViewTexture();
  /// Writes a square of the screen to `TextureSavePath`.
  Routine GetPhotoImage();
  /// Writes a smaller booth picture to a fixed file, for a developer to look at.
  void render_test_picture();

 private:
  using Target = std::shared_ptr<RenderTarget>;

  void start() override { renderWidth = renderHeight = icon_side; }
  void update() override;

  Routine render();
  Routine render_booth_picture();
  /// Makes the target on first use. Throws when the camera is missing.
  static RenderTarget& draw(const Ref<Camera>& camera, Target& target, Size size);
  RenderTarget& draw_avatar_view() { return draw(View3DCamera, view3DRenderTexture, {renderWidth, renderHeight}); }
  void show_images(Vec2 size, bool shown);
  void RenderTextureDone(const Image& texture);
  /// `path` is empty for a failure.
  void finish(const std::string& path);

  Target _renderTexture, view3DRenderTexture, viewBgRenderTexture, _poseRenderTexture;
  std::string renderType;
  int renderWidth = icon_side, renderHeight = icon_side;
  bool isRendering = false;
};

}  // namespace Zandory::PhotoBooth
