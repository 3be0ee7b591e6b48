/*
 * Polled keys swap one full-screen effect on the main camera, whose drawn picture is then filtered
 * in place. The shared singleton holds the component added last, and its filters are cleared
 * before a new one goes on.
 */
#include "debug/effect_controller.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "tracking/singleton.h"

namespace Zandory {
namespace {

/// Passes what its object's camera has drawn through a shader.
class ImageEffect final : public Component {
 public:
  explicit ImageEffect(Material material) : material_(std::move(material)) {}

 private:
  void awake() override {
    object().get<Camera>()->drawn.connect(this,
                                          [this](RenderTarget& target, Rect area) { target.filter(material_, area); });
  }

  Material material_;
};

}  // namespace

void EffectController::AddEffectWithName(std::string_view strEffectName) {
  // Built before anything is cleared, so a name that throws here leaves the running effect on.
  Material material(fmt::format("Effects/{}", strEffectName));
  Singleton& shared = Singleton::GetInstance();
  shared.ClearAllFilter();
  shared.mLastFilterComponet = Camera::main()->object().add<ImageEffect>(std::move(material));
}

void EffectController::update() {
  // While the user types, F, G, H and C are plain letters.
  if (input().typing) return;
  if (input().key_pressed('F')) AddEffectWithName("Bloom");
  if (input().key_pressed('G')) AddEffectWithName("Comic");
  if (input().key_pressed('H')) AddEffectWithName("Palette");
  if (input().key_pressed('C')) Singleton::GetInstance().ClearAllFilter();
}

}  // namespace Zandory
