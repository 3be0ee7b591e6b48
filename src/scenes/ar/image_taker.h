#pragma once

#include "assets/scenarios.h"
#include "framework/singleton.h"
#include "platform/core/template.h"
#include "platform/render/render_target.h"

namespace Zandory {

/// Makes the camera on its object draw off the screen, and encodes what it drew.
class CameraRecorder final : public Component {
 public:
  int recordWidth = 0, recordHeight = 0;

  /// The background is transparent.
  void Init(int width, int height);
  /// Nothing before `Init`.
  std::optional<Bytes> GetEncodedPNG();
  /// The camera, with a white background and a new canvas.
  Camera& GetCurrentCamera() const;

 private:
  std::shared_ptr<RenderTarget> renderTexture;
  Image virtualPhoto;
};

struct ImageTask {
  int textureWidth = 0, textureHeight = 0;
  /// Within `ImageTaker::saveFolder`.
  std::string saveFileName;
  /// The picture template's name in the catalogue.
  std::string assetBundleName;
};

/// Takes pictures of the user's avatar in picture templates: each has a `GifScenario` whose camera has a
/// `CameraRecorder`. The host is told the path of each picture that was written.
class ImageTaker final : public QFrame::MonoSingleton<ImageTaker> {
 public:
  static constexpr char ASSET_TYPE[] = "image";

  std::string saveFolder;
  std::vector<ImageTask> tasks;
  /// One for each task.
  std::vector<std::shared_ptr<Template>> femaleTemplates, maleTemplates;

  /// Host message.
  void NativeStartTakingAvatar() {}

  /// With the catalogue's templates.
  Routine StartTakingPhoto();
  /// With the scene's templates, a new avatar for each, and square.
  Routine StartTakingAvatar();

 private:
  void awake() override;
  void start() override;

  void save(CameraRecorder& recorder, const ImageTask& task) const;

  std::vector<std::shared_ptr<Template>> tempTemplates;
  Ref<Object> photo_set_;
};

namespace CommonUtils::Watermark {

/// Blends `watermark` by its alpha into the lower left corner of `target`.
void Combine(const Image& watermark, Image& target);

}  // namespace CommonUtils::Watermark
}  // namespace Zandory
