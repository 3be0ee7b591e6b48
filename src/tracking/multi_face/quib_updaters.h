#pragma once

#include "avatar/updaters/body_updaters.h"
#include "avatar/updaters/head_updaters.h"
#include "tracking/drivers.h"

// The updaters of the heads that follow faces.
namespace Zandory::Characters {

/// Puts expression drivers on each new eye model.
struct QuibEyeShapeUpdater final : EyeShapeUpdater {
  Ref<HeadController> headController;

  void UpdateFeature(std::shared_ptr<Asset> featureObj, Completion handleUpdateComplete) override;
};

/// A head has no body, so this only remembers the colour for the head and the eye shape.
class QuibSkinColorUpdater final : public SkinColorUpdater {
 public:
  bool UpdateColor(Zandory::Color color) override {
    _skinColor = color;
    return true;
  }

  Zandory::Color GetSkinColor() override { return _skinColor; }

 private:
  Zandory::Color _skinColor = transparent;
};

struct QuibBeardUpdater final : BeardUpdater {};
struct QuibEarringsUpdater final : EarringsUpdater {};
struct QuibEyeBrowUpdater final : EyeBrowUpdater {};
struct QuibEyeFreckleUpdater final : EyeFreckleUpdater {};
struct QuibEyeShadowUpdater final : EyeShadowUpdater {};
struct QuibEyeTattooUpdater final : EyeTattooUpdater {};
struct QuibEyeballUpdater final : EyeballUpdater {};
struct QuibEyelashUpdater final : EyelashUpdater {};
struct QuibEyelidUpdater final : EyelidUpdater {};
struct QuibEyelinerUpdater final : EyelinerUpdater {};
struct QuibFreckleUpdater final : HeadFreckleUpdater {};
struct QuibGlassUpdater final : GlassUpdater {};
struct QuibHairColorUpdater final : HairColorUpdater {};
struct QuibHairUpdater final : HairUpdater {};
struct QuibHeadUpdater final : HeadUpdater {};
struct QuibHeadWearUpdater final : HeadWearUpdater {};
struct QuibMouthUpdater final : MouthUpdater {};
struct QuibTattooUpdater final : HeadTattooUpdater {};

}  // namespace Zandory::Characters
