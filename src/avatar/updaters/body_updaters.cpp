/*
 * Applies the skin colour to the body's material, and puts garments on: the mesh goes through the
 * base updater, then one of the item's values becomes a blend shape weight on the body.
 */
#include "avatar/updaters/body_updaters.h"

namespace Zandory::Characters {

bool SkinColorUpdater::UpdateColor(Zandory::Color color) {
  if (const Ref<Renderer> renderer = mMeshRenderer()) renderer->own_material()->set_color(Color, color);
  return true;
}

Color SkinColorUpdater::GetSkinColor() {
  const Ref<Renderer> renderer = mMeshRenderer();
  return renderer ? renderer->own_material()->color(Color) : white;
}

void GarmentUpdater::UpdateFeature(std::shared_ptr<Asset> featureObj, Completion) {
  if (!featureObj) return log_error("{}::UpdateFeature featureObj is empty", name_);
  const auto clothes = asset_cast<ClothesAsset>(featureObj);
  if (!clothes) return log_error("{}::UpdateFeature clothesAsset is null", name_);
  if (!clothes->suitAsset) return log_error("{}::UpdateFeature clothesAsset suitAsset is null", name_);

  MeshUpdater::UpdateFeature(clothes->suitAsset, nullptr);
  if (!bodySkinRender) return;
  log_info("{}::UpdateFeature clothValue {} {} {}", name_, clothes->bsValue1, clothes->bsValue2, clothes->bsValue3);
  // A top named "G..." sets shape 2 from its second value, any other top sets shape 0 from its
  // first. Shoes without the "G" have no fit, and the body keeps its weights.
  if (const std::optional<Fit> fit = clothes->name.starts_with('G') ? for_g_ : otherwise_) {
    bodySkinRender->set_weight(fit->shape, static_cast<float>((*clothes).*fit->value));
  }
}

}  // namespace Zandory::Characters
