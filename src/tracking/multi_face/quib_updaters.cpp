#include "tracking/multi_face/quib_updaters.h"

namespace Zandory::Characters {

void QuibEyeShapeUpdater::UpdateFeature(std::shared_ptr<Asset> featureObj, Completion handleUpdateComplete) {
  const auto add_drivers = [=, this](bool) {
    for (const Ref<Renderer>& mesh : {mMeshRenderer(), Ref<Renderer>(EyeLashSkinRender())}) {
      if (!mesh) continue;
      StdController& driver = mesh->object().add<StdController>();
      driver.activeUnits = {1, 2, 3, 4, 5, 6, 9, 10, 13, 14};
      driver.mHeadController = headController;
      driver.SetMirrorAciveUnits();
      // The lids are the face's, or the pose's: the model's own blinking would overrule both.
      if (const Ref<Animation> blinking = eyeShapeAnimation()) blinking->set_enabled(false);
    }
    handleUpdateComplete(true);
  };
  EyeShapeUpdater::UpdateFeature(std::move(featureObj), {this, add_drivers});
}

}  // namespace Zandory::Characters
