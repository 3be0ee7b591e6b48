#pragma once

#include <memory>
#include <string>

#include "framework/text_map.h"
#include "scenes/photobooth/photo_booth_component.h"
#include "scenes/photobooth/render_photo_booth_texture.h"

namespace Zandory::PhotoBooth {

/// Takes the host's orders for pictures, one at a time, and has a hidden copy of the booth make each. Every order that
/// is accepted and not stopped is answered once by `_orvelRenderResult`, with two empty texts if it failed.
class RenderNeedTexture final : public Component {
 public:
  std::shared_ptr<Template> PhotoBoothTemplate;
  Ref<StartPhotoBooth> _StartPhotoBooth;

  // Host messages.
  /// Ignored while another is running.
  void NativeRenderTextue(const std::string& json);
  void StopPhotoBoothTextueRender();
  void StopIconRender();
  void RestEditerPhotoBooth();
  void RenderMyHomeGifIcon() {}

 private:
  void awake() override;
  void start() override;
  void update() override;

  void begin(const std::string& json);
  void rebuild(const TextMap& request);
  void give_up();
  void send_test_request(const char* type, const std::string& source);

  /// The copy of the running request.
  Ref<Object> go;
  Ref<RenderPhotoBoothTexture> _renderPhotoBoothTexture;
  bool isRenderDone = true;
};

}  // namespace Zandory::PhotoBooth
